/*
 * Checks either the stored bookings or, with --integrity, the database file itself. The two ways
 * part right after the arguments are parsed, and the file check never opens the school data. The
 * bookings check opens the school read-only and hands BookingCheck a callback that writes each
 * problem to standard output as a tab-separated line. Both ways end with 0 for no problems, 1 for
 * problems found and 2 when the check could not be carried out.
 */
#include "cli/CheckCommand.h"

#include "cli/CommandLine.h"
#include "cli/SchoolData.h"
#include "data/SchoolLookups.h"
#include "data/TimetableDatabase.h"
#include "data/SessionMark.h"
#include "data/SqliteFile.h"
#include "data/TextDirection.h"
#include "data/VisitsDatabase.h"
#include "cli/Program.h"
#include "planning/BookingCheck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringEncoder>
#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>
#include <cstdio>

namespace {

// The check could not run: status 2 (1 means problems found).
int cannotCheck(const QString &text)
{
    return printError(text, 2);
}

// The program's own database checked whole, page by page: 0 sound, 1
// damaged (the next start checks it again and offers a backup), 2 not
// checked.
int checkIntegrity(const QString &dataDir)
{
    if (StoreChoice::current().isSet())
        return cannotCheck(QCoreApplication::translate(
            "CheckCommand", "فحص الملف كاملا لقاعدة البيانات المحلية فقط؛ خادم PostgreSQL يفحص صفحاته بنفسه"));
    const QString folder = dataDir.isEmpty() ? defaultDataDir() : dataDir;
    const QString path = QDir(folder).absoluteFilePath(QString::fromLatin1(VisitsDatabase::FileName));
    if (!QFileInfo::exists(path))
        return cannotCheck(
            QCoreApplication::translate("CheckCommand", "لا توجد قاعدة بيانات زيارات في %1").arg(isolated(folder)));
    const SqliteFile file(path, SQLITE_OPEN_READONLY);
    QStringList found;
    // A query that fails is not yet a verdict: the error code decides below whether the file is
    // damaged or just could not be read.
    if (file.handle() && !file.column("PRAGMA integrity_check", found)) {
        // A file too damaged to be checked is damaged.
        const int code = sqlite3_errcode(file.handle()) & 0xff;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
            found = QStringList{QString::fromUtf8(sqlite3_errmsg(file.handle()))};
    }
    // No handle or no answer says nothing about the file's state, so this is status 2 and the
    // session mark is left alone.
    if (!file.handle() || found.isEmpty())
        return cannotCheck(
            QCoreApplication::translate("CheckCommand", "تعذر فحص قاعدة بيانات الزيارات: %1").arg(isolated(path)));
    // SQLite answers a sound file with the single row "ok"; otherwise the rows describe what is
    // wrong.
    if (found == QStringList{QStringLiteral("ok")}) {
        SessionMark::passed(folder);
        std::printf(
            "%s\n",
            qPrintable(
                QCoreApplication::translate("CheckCommand", "قاعدة بيانات الزيارات سليمة: %1").arg(isolated(path))));
        return 0;
    }
    SessionMark::checkNextTime(folder);
    printError(QCoreApplication::translate("CheckCommand", "قاعدة بيانات الزيارات تالفة: %1").arg(isolated(path)), 1);
    // The verdict goes to standard error and the details to standard output, so the details can be
    // redirected by themselves.
    for (const QString &line : std::as_const(found))
        std::printf("%s\n", line.toUtf8().constData());
    return 1;
}

} // namespace

int runCheckCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandHelp::tr("Checks the bookings against the timetable and the weeks."));
    const QCommandLineOption dataDir = dataDirOption();
    const QCommandLineOption term = termOption(CommandHelp::tr("Term to check (default: every term)."));
    const QCommandLineOption perWeek("max-per-week",
                                     CommandHelp::tr("Also report a teacher who visits more than N times in a "
                                                     "week (the term plan's --max-per-week; default 0: no limit)."),
                                     "N", "0");
    const QCommandLineOption integrity(
        "integrity", CommandHelp::tr("Check the program's own database file whole, page by page, instead of the "
                                     "bookings (a start does so only after the program ended without closing it)."));
    parser.addOptions({dataDir, term, perWeek, integrity});
    parser.addPositionalArgument("check", "check");
    if (const std::optional<int> status = parseArguments(parser, arguments))
        return *status;

    // Comes before the school is opened, so the file can be checked even where the timetable
    // cannot be read.
    if (parser.isSet(integrity))
        return checkIntegrity(parser.value(dataDir));

    SchoolData school;
    QString error;
    if (!school.open(parser.value(dataDir), TimetableDatabase::requiredTables(), &error, SchoolData::Access::ReadOnly))
        return cannotCheck(error);
    const SchoolLookups &lookups = school.lookups;

    bool numeric = false;
    const int cap = parser.value(perWeek).toInt(&numeric);
    // Text such as "abc" clears numeric, while "-1" parses and is refused by its sign. 0 passes
    // and means no limit.
    if (!numeric || cap < 0)
        return printError(QCoreApplication::translate("CheckCommand", "قيمة الخيار --max-per-week عدد صحيح من 0 فأكثر"),
                          2);
    // Each problem is printed as it is found: a school's years of bookings
    // are checked in little memory.
    qint64 problems = 0;
    BookingCheck check(lookups);
    check.setWeeklyCap(cap);
    check.leaveOutVisitorNames();
    // A booking's problems come together and share their first columns:
    // those are encoded once a booking.
    qint64 lastRow = -1;
    QByteArray prefix, line;
    QVector<QByteArray> encodedWords; // by the problem's wording
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    // Appends the text's UTF-8 to the line without a string of its own.
    const auto append = [&toUtf8](QByteArray &out, const QString &text) {
        // requiredSpace() is an upper bound, so the array is first grown to that size and then cut
        // back to where the encoder stopped.
        const qsizetype at = out.size();
        out.resize(at + toUtf8.requiredSpace(text.size()));
        char *end = toUtf8.appendToBuffer(out.data() + at, text);
        out.truncate(end - out.constData());
    };
    const bool checked = check.run(
        parser.value(term),
        [&](const BookingProblem &problem) {
            ++problems;
            // The empty prefix covers the first problem, whatever its row number. Later problems
            // of the same row reuse the prefix, which relies on a booking's problems arriving one
            // after another.
            if (problem.row != lastRow || prefix.isEmpty()) {
                lastRow = problem.row;
                prefix.resize(0);
                for (const QString *field :
                     {&problem.term, &problem.week, &problem.day, &problem.period, &problem.visitedTeacher}) {
                    append(prefix, *field);
                    // The tab also follows the fifth field, so the problem's text becomes the
                    // sixth column.
                    prefix += '\t';
                }
            }
            line.resize(0); // keeps its room: no allocation a line
            line += prefix;
            // Words that recur are encoded once.
            if (problem.wording >= 0) {
                // The wording number is the index, and the list grows to fit it: a first wording
                // of 4 makes five entries, four of them still null.
                if (problem.wording >= encodedWords.size())
                    encodedWords.resize(problem.wording + 1);
                // Taken after the resize, which may move the entries and would leave an earlier
                // reference dangling.
                QByteArray &encoded = encodedWords[problem.wording];
                if (encoded.isNull()) {
                    encoded = ""; // not null once encoded, empty words too
                    append(encoded, problem.what);
                }
                line += encoded;
            } else {
                // A negative wording marks a text with no number to store it under, so it is
                // encoded anew for its line.
                append(line, problem.what);
            }
            line += '\n';
            // The line is UTF-8 already and goes out as it is, whatever the locale's encoding.
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
        },
        &error);
    // Lines printed before the failure stay on the output; status 2 tells the caller that the list
    // may be incomplete.
    if (!checked)
        return cannotCheck(error);
    return problems == 0 ? 0 : 1;
}
