#include "cli/CheckCommand.h"

#include "cli/CommandLine.h"
#include "cli/SchoolData.h"
#include "data/SchoolLookups.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"
#include "planning/BookingCheck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// The check could not run: status 2 (1 means problems found).
int cannotCheck(const QString &text)
{
    return printError(text, 2);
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
    parser.addOptions({dataDir, term, perWeek});
    parser.addPositionalArgument("check", "check");
    if (const std::optional<int> status = parseArguments(parser, arguments))
        return *status;

    SchoolData school;
    QString error;
    if (!school.open(parser.value(dataDir), TimetableDatabase::requiredTables(), &error, SchoolData::Access::ReadOnly))
        return cannotCheck(error);
    const SchoolLookups &lookups = school.lookups;

    bool numeric = false;
    const int cap = parser.value(perWeek).toInt(&numeric);
    if (!numeric || cap < 0)
        return printError(QCoreApplication::translate("CheckCommand", "قيمة الخيار --max-per-week عدد صحيح من 0 فأكثر"),
                          2);
    QVector<BookingProblem> problems;
    BookingCheck check(lookups);
    check.setWeeklyCap(cap);
    if (!check.run(parser.value(term), problems, &error))
        return cannotCheck(error);
    for (const BookingProblem &problem : std::as_const(problems)) {
        const QStringList fields{problem.term,   problem.week,           problem.day,
                                 problem.period, problem.visitedTeacher, problem.what};
        std::printf("%s\n", fields.join('\t').toUtf8().constData());
    }
    return problems.isEmpty() ? 0 : 1;
}
