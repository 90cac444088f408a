/*
 * Makes a manual backup of the visits database or puts one back, as the first positional argument
 * says. The arguments are checked before anything is opened, and mistakes there end with status 2,
 * while failures in the work itself end with 1. The database is opened next, which may import
 * legacy data, and only then does the Backups object work on the same folder.
 */
#include "cli/BackupCommand.h"

#include "cli/CommandLine.h"
#include "cli/Program.h"
#include "data/ArabicCount.h"
#include "data/Backups.h"
#include "data/TextDirection.h"
#include "data/VisitsDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <clocale>
#include <cstdio>

namespace {

// Returns the status as well, so that a caller can report and end in one statement.
int failWith(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

void say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
}

} // namespace

int runBackupCommand()
{

    QCommandLineParser parser;
    parser.setApplicationDescription(CommandHelp::tr("Back up the program's database, or restore it from a backup."));
    const QCommandLineOption dataDir = dataDirOption();
    parser.addOption(dataDir);
    parser.addPositionalArgument("command", CommandHelp::tr("backup, or restore FILE"));
    if (const std::optional<int> status = parseArguments(parser, QCoreApplication::arguments()))
        return *status;

    // Arguments the command cannot take end with status 2, as for every command.
    const QStringList positional = parser.positionalArguments();
    // Without arguments value(0) is an empty string, which counts as not restoring; the size check
    // below then refuses it. The command word is itself positional, so restore needs two and
    // backup one.
    const bool restoring = positional.value(0) == "restore";
    if (restoring && positional.size() != 2)
        return printError(
            QCoreApplication::translate("BackupCommand", "حدد ملف نسخة احتياطية واحدا: talvoris restore FILE"), 2);
    if (!restoring && positional.size() != 1)
        return printError(QCoreApplication::translate("BackupCommand", "الأمر backup لا يأخذ ملفا"), 2);

    // Opened as a start of the program would, legacy import included: a
    // database made here first must not skip that import later.
    const QString dataFolder = parser.isSet(dataDir) ? parser.value(dataDir) : defaultDataDir();
    VisitsDatabase visits;
    // Stays negative when nothing was imported, so an import of 0 records is still reported.
    int importedRows = -1;
    if (!visits.openWithLegacy(dataFolder, importedRows))
        return failWith(visits.errorMessage());
    if (importedRows >= 0)
        say(QCoreApplication::translate("BackupCommand", "تم استيراد %1 من البيانات القديمة (%2).")
                .arg(countOf(importedRows, Counted::records()))
                .arg(isolated(QDir(dataFolder).filePath(VisitsDatabase::LegacyFileName))));

    Backups backups(dataFolder);
    if (restoring) {
        if (!backups.restore(positional[1]))
            return failWith(backups.errorMessage());
        // A relative name is shown in full, resolved against the current folder.
        say(QCoreApplication::translate("BackupCommand", "تمت استعادة النسخة الاحتياطية: %1")
                .arg(isolated(QDir::current().absoluteFilePath(positional[1]))));
        return 0;
    }
    QString created;
    if (!backups.make(QStringLiteral("manual"), &created))
        return failWith(backups.errorMessage());
    say(created);
    return 0;
}
