/*
 * Generates, imports and exports the weeks of the terms from the command line. The arguments are
 * checked completely before the database is opened, so a mistyped command touches no data. Then
 * one of three functions works on the whole list of weeks in memory: generate and import change it
 * and save it back whole, export filters it and writes a CSV file. Where existing weeks are to be
 * replaced, the backup is made after the new list is ready and before it is saved. The status is 0
 * when done, 1 when the work fails and 2 for bad arguments.
 */
#include "cli/WeeksCommand.h"

#include "data/ErrorText.h"
#include "cli/CommandLine.h"
#include "data/TextDirection.h"

#include "cli/Program.h"
#include "data/ArabicCount.h"
#include "data/Backups.h"
#include "data/SchoolSettings.h"
#include "data/VisitsDatabase.h"
#include "data/WeekGenerator.h"
#include "data/WeekRules.h"
#include "data/WeeksCsv.h"
#include "data/WeeksStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>
#include <QDir>
#include <QFile>
#include <clocale>
#include <cstdio>

namespace {

// Returns 1 so that a caller can print and leave in one statement. The text goes through "%s", so
// a percent sign in a file name is not read as a format.
int failWith(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 1;
}

// Arguments the command cannot take: status 2, as every command gives.
int badArguments(const QString &text)
{
    // Only the printing is wanted here; the status 1 that failWith returns is dropped for 2.
    failWith(text);
    return 2;
}

void say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
}

// Opens the database as a start of the program would, legacy import
// included: a database made here first must not skip that import later.
bool openVisits(VisitsDatabase &visits, const QString &dataDir, QString *error)
{
    // Starts below zero so that nothing is reported unless openWithLegacy sets it. A count of 0 is
    // still reported.
    int importedRows = -1;
    if (!visits.openWithLegacy(dataDir, importedRows)) {
        setError(error, visits.errorMessage());
        return false;
    }
    if (importedRows >= 0)
        say(QCoreApplication::translate("WeeksCommand", "تم استيراد %1 من البيانات القديمة (%2).")
                .arg(countOf(importedRows, Counted::records()))
                .arg(isolated(QDir(dataDir).filePath(VisitsDatabase::LegacyFileName))));
    return true;
}

// Builds the request, places its weeks in the loaded list, then saves. Until store.save nothing is
// written to the weeks, so each earlier return leaves them as they were.
int generate(WeeksStore &store, SchoolWeek::FirstDay firstDay, const QString &term, const QString &start,
             const QString &count, const QString &skip, WeekGenerator::ExistingWeeks how)
{
    WeekGenerator::Request request;
    // Set by hand because makeRequest has no parameter for it; the other values go in as the text
    // the user typed, and makeRequest turns them down if they do not fit.
    request.firstDay = firstDay;
    QString error;
    if (!WeekGenerator::makeRequest(term, start, count, skip, request, &error))
        return failWith(error);
    QVector<WeekRecord> rows;
    if (!store.load(rows))
        return failWith(store.errorMessage());
    int added = 0;
    // Changes only rows in memory. Under Refuse the two options are named after whatever error
    // comes back, since either of them may be the way on.
    if (!WeekGenerator::place(rows, request, how, added, &error))
        return failWith(error
                        + (how == WeekGenerator::ExistingWeeks::Refuse
                               ? QCoreApplication::translate("WeeksCommand", "\n(--replace أو --append)")
                               : QString()));
    if (how == WeekGenerator::ExistingWeeks::Replace) {
        // The term's weeks are replaced whole: a backup first.
        Backups backups(VisitsDatabase::dataFolder());
        // Comes after place, so a request that is turned down leaves no needless backup, and a
        // backup that fails stops the command before the save.
        if (!backups.make(QStringLiteral("weeks-generate")))
            return failWith(backups.errorMessage() + QCoreApplication::translate("WeeksCommand", "\nلم يولد شيء."));
    }
    if (!store.save(rows))
        return failWith(store.errorMessage());
    // The first new week is found by counting back from the end: with 30 rows of which 12 were
    // added, it is row 18 and the last is row 29. This needs place to leave the new weeks at the
    // end of rows and to have added at least one.
    say(QCoreApplication::translate("WeeksCommand", "الأسابيع المضافة إلى الفصل %1: %2، من %3 إلى %4.")
            .arg(request.term)
            .arg(added)
            .arg(rows[rows.size() - added].name, rows.last().name));
    return 0;
}

// Puts the weeks of the file in place of those the store has for the same terms; the other terms
// keep theirs. The file is read first, so one that cannot be read ends the command before the
// store is loaded.
int import(WeeksStore &store, const QString &file)
{
    QVector<WeekRecord> imported;
    QString error;
    if (!WeeksCsv::readFile(file, imported, &error))
        return failWith(
            QCoreApplication::translate("WeeksCommand", "%1: %2\nلم يستورد شيء.").arg(isolated(file), error));
    QVector<WeekRecord> rows;
    if (!store.load(rows))
        return failWith(store.errorMessage());
    // The file stands for the whole of each term it names.
    QSet<QString> fileTerms;
    // Terms are compared by key on both sides, not by their text, so two spellings with the same
    // key count as one term.
    for (const WeekRecord &week : imported)
        fileTerms.insert(WeekRules::termKey(week.term));
    // With 18 stored weeks of one term and 17 of another, a file with 16 weeks of the first leaves
    // 17 here and 33 after the append. A list with no weeks would name no term and remove nothing.
    rows.removeIf([&](const WeekRecord &row) { return fileTerms.contains(WeekRules::termKey(row.term)); });
    rows += imported;
    // The terms the file names are replaced whole: a backup first.
    Backups backups(VisitsDatabase::dataFolder());
    // The merged list is ready by now but not saved, so stopping here leaves the stored weeks
    // unchanged.
    if (!backups.make(QStringLiteral("weeks-import")))
        return failWith(backups.errorMessage() + QCoreApplication::translate("WeeksCommand", "\nلم يستورد شيء."));
    if (!store.save(rows))
        return failWith(store.errorMessage() + QCoreApplication::translate("WeeksCommand", "\nلم يستورد شيء."));
    say(QCoreApplication::translate("WeeksCommand", "الأسابيع المستوردة من %1: %2.")
            .arg(isolated(file))
            .arg(imported.size()));
    return 0;
}

// An empty term means the weeks of all terms. The store is only read, so no backup is needed.
int exportTo(WeeksStore &store, const QString &file, const QString &term)
{
    // fieldError gives the reason as text, and an empty text means the term is acceptable. A
    // malformed term is thus told apart from a valid one that has no weeks.
    if (!term.isEmpty() && !WeekRules::fieldError(WeekField::Term, term).isEmpty())
        return failWith(WeekRules::fieldError(WeekField::Term, term));
    QVector<WeekRecord> rows;
    if (!store.load(rows))
        return failWith(store.errorMessage());
    // A term without weeks is no error: the file is written from an empty list and the summary
    // says 0.
    if (!term.isEmpty())
        rows.removeIf([&](const WeekRecord &row) { return !WeekRules::sameTerm(row.term, term); });
    QString error;
    if (!WeeksCsv::writeFile(file, rows, &error))
        return failWith(error);
    say(QCoreApplication::translate("WeeksCommand", "الأسابيع المصدرة إلى %1: %2.")
            .arg(isolated(file))
            .arg(rows.size()));
    return 0;
}

} // namespace

// Checks go from the general to the particular: syntax, help, action, number of words, then the
// options each action needs or cannot take.
int runWeeksCommand()
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandHelp::tr("The weeks of the terms: generate, import or export."));
    parser.addHelpOption();
    const QCommandLineOption dataDir = dataDirOption();
    const QCommandLineOption term = termOption();
    const QCommandLineOption start(
        "start", CommandHelp::tr("Hijri (Umm al-Qura) date of the first week's first school day."), "YYYY/MM/DD");
    const QCommandLineOption firstDay("first-day",
                                      CommandHelp::tr("First school day of the week (default: the school's setting)."),
                                      "saturday|sunday");
    const QCommandLineOption count("count", CommandHelp::tr("Number of school weeks."), "N");
    const QCommandLineOption skip("skip", CommandHelp::tr("Holiday weeks, counted from the first week as 1."), "K,L");
    const QCommandLineOption replace("replace", CommandHelp::tr("Generate in place of the term's weeks."));
    const QCommandLineOption append("append", CommandHelp::tr("Generate after the term's last week."));
    parser.addOptions({dataDir, term, start, firstDay, count, skip, replace, append});
    parser.addPositionalArgument("weeks", "weeks");
    parser.addPositionalArgument("action", CommandHelp::tr("generate, import FILE.csv or export FILE.csv"));
    // parse() only reports, where process() would print its own message and exit with its own
    // status; this way a bad option gives status 2 like the other argument errors.
    if (!parser.parse(QCoreApplication::arguments()))
        return badArguments(parser.errorText());
    // parse() does not act on --help, so it is done by hand, before the action is checked: weeks
    // --help has no action. showHelp ends the process.
    if (parser.isSet("help"))
        parser.showHelp(0);

    const QStringList positional = parser.positionalArguments();
    // Word 0 is "weeks" itself, the action is word 1 and the file word 2. value(1) gives an empty
    // string when the action is left out, which ends in the unknown action message.
    const QString action = positional.value(1);
    const bool withFile = action == "import" || action == "export";
    if (action != "generate" && !withFile)
        return badArguments(QCoreApplication::translate(
                                "WeeksCommand", "اكتب: talvoris weeks generate|import|export (أمر غير معروف: %1)")
                                .arg(action));
    if (withFile && positional.size() != 3)
        return badArguments(
            QCoreApplication::translate("WeeksCommand", "حدد ملف CSV واحدا: talvoris weeks %1 FILE.csv").arg(action));
    if (!withFile && positional.size() != 2)
        return badArguments(QCoreApplication::translate("WeeksCommand", "الأمر generate لا يأخذ ملفا"));
    if (action == "generate") {
        // Checks only that the options were given; whether their values make sense is left to
        // makeRequest.
        for (const QCommandLineOption *required : {&term, &start, &count})
            if (!parser.isSet(*required))
                return badArguments(
                    QCoreApplication::translate("WeeksCommand", "الخيار --%1 مطلوب").arg(required->names().first()));
    }
    if (parser.isSet(replace) && parser.isSet(append))
        return badArguments(QCoreApplication::translate("WeeksCommand", "اختر --replace أو --append، لا كليهما"));
    const std::optional<SchoolWeek::FirstDay> chosenFirstDay = SchoolWeek::fromKey(parser.value(firstDay));
    // An unknown day is an error only when the option was given. Without it, chosenFirstDay has no
    // value and generate falls back on the school's setting.
    if (parser.isSet(firstDay) && (action != "generate" || !chosenFirstDay))
        return badArguments(
            QCoreApplication::translate("WeeksCommand", "الخيار --first-day للتوليد وحده، وقيمته saturday أو sunday"));
    if (action == "import" && parser.isSet(term))
        return badArguments(QCoreApplication::translate("WeeksCommand", "الاستيراد يأخذ الفصول من الملف، بلا --term"));

    // The store gets only the connection's name, so visits has to be opened first; declared before
    // the store, it also outlives it.
    VisitsDatabase visits;
    QString error;
    if (!openVisits(visits, parser.isSet(dataDir) ? parser.value(dataDir) : defaultDataDir(), &error))
        return failWith(error);
    WeeksStore store(VisitsDatabase::ConnectionName);
    if (action == "generate") {
        SchoolSettings::Values settings;
        // The setting is read only when --first-day is absent, so a command that names the day
        // does not depend on it.
        if (!chosenFirstDay && !SchoolSettings::read(settings, &error))
            return failWith(error);
        // At most one of --replace and --append is set by now; with neither, Refuse is passed.
        return generate(store, chosenFirstDay.value_or(settings.firstDay), parser.value(term), parser.value(start),
                        parser.value(count), parser.value(skip),
                        parser.isSet(replace)  ? WeekGenerator::ExistingWeeks::Replace
                        : parser.isSet(append) ? WeekGenerator::ExistingWeeks::Append
                                               : WeekGenerator::ExistingWeeks::Refuse);
    }
    if (action == "import")
        return import(store, positional[2]);
    return exportTo(store, positional[2], parser.value(term));
}
