/*
 * Plans visits for a range of weeks and, when asked, saves the plan or books it. The options
 * become a PlanProblem::Request, PlanProblem::load() joins it with the school's data, and
 * PlanSolver fills a PlanResult whose visits are turned into one list of bookings, used for both
 * the CSV file and the booking. Without --output and --apply the plan's figures are only printed.
 * Status 2 stands for options that do not fit or a problem that cannot be loaded, 1 for failures
 * of the data, the file or the booking.
 */
#include "cli/PlanCommand.h"

#include "data/SavedFile.h"

#include "cli/CommandLine.h"
#include "cli/SchoolData.h"
#include "data/TextDirection.h"
#include "data/Vocabulary.h"
#include "planning/PlanBookings.h"
#include "planning/PlanFigures.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// The texts of this file, under its own context for the translation.
struct PlanCommandText
{
    Q_DECLARE_TR_FUNCTIONS(PlanCommand)
};

// A whole number from low to high, or nothing.
std::optional<int> number(const QString &text, int low, int high)
{
    // Spaces around the number are accepted, anything else beside it is not: from 1 to 3, " 3 "
    // gives 3, while "4", "2.5" and an empty text give nothing.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

} // namespace

int runPlanCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandHelp::tr("Solves a clash-free, balanced visit plan for a range of weeks of a term."));
    // The numeric options and --specialty carry defaults, so their values can be read below
    // without asking whether they were set. --term and --weeks have none and are tested with
    // isSet().
    const QCommandLineOption term(termOption()),
        weeks("weeks", CommandHelp::tr("First and last week names."), "FIRST..LAST"), timetable(timetableOption()),
        perTeacher("visits-per-teacher", CommandHelp::tr("Visits each teacher should receive in the term (default 1)."),
                   "K", "1"),
        visitors("visitors", CommandHelp::tr("Visitors per visit, 1 to 3 (default 2)."), "N", "2"),
        perWeek("max-per-week", CommandHelp::tr("Visits a teacher makes at most in a week (default 1)."), "V", "1"),
        specialty("specialty",
                  CommandHelp::tr("Visitors of the visited teacher's specialty: required, preferred or ignored."),
                  "RULE", "preferred"),
        noReserve(noReserveOption()),
        timeLimit("time-limit", CommandHelp::tr("Seconds the solver may take (default 20)."), "S", "20"),
        administrator("administrator", CommandHelp::tr("The observing administrator written into each booking."),
                      "NAME"),
        output("output", CommandHelp::tr("Write the plan as CSV."), "FILE"),
        apply("apply", CommandHelp::tr("Book the plan.")),
        countMissed("count-missed",
                    CommandHelp::tr("Count visits recorded missed or postponed as received (they are owed again "
                                    "otherwise).")),
        dataDir(dataDirOption());
    parser.addOptions({term, weeks, timetable, perTeacher, visitors, perWeek, specialty, noReserve, timeLimit,
                       administrator, output, apply, countMissed, dataDir});
    parser.addPositionalArgument("plan", "plan");
    if (const std::optional<int> status = parseArguments(parser, arguments))
        return *status;
    if (!parser.isSet(term) || !parser.isSet(weeks))
        return printError(PlanCommandText::tr("الخياران --term و--weeks مطلوبان"), 2);
    const QStringList range = parser.value(weeks).split(QStringLiteral(".."));
    // Exactly two names must remain: "A" gives one part, "A..B..C" three, and "A.." an empty
    // second one, and all of these are refused. Spaces around the dots do no harm, as both names
    // are trimmed.
    if (range.size() != 2 || range[0].trimmed().isEmpty() || range[1].trimmed().isEmpty())
        return printError(PlanCommandText::tr("اكتب الأسابيع هكذا: --weeks \"الاسبوع الاول..الاسبوع الخامس\""), 2);

    PlanProblem::Request request;
    request.term = parser.value(term).trimmed();
    request.firstWeek = range[0].trimmed();
    request.lastWeek = range[1].trimmed();
    // All four are read before any is judged, so that a single message can give every range. They
    // may be dereferenced only after the test that follows.
    const std::optional<int> k = number(parser.value(perTeacher), 1, 20), n = number(parser.value(visitors), 1, 3),
                             v = number(parser.value(perWeek), 1, 20),
                             seconds = number(parser.value(timeLimit), 1, 3600);
    if (!k || !n || !v || !seconds)
        return printError(
            PlanCommandText::tr("قيمة عددية غير صحيحة: --visits-per-teacher من 1 إلى 20، --visitors من 1 إلى 3، "
                                "--max-per-week من 1 إلى 20، --time-limit من 1 إلى 3600"),
            2);
    request.visitsPerTeacher = *k;
    request.visitorsPerVisit = *n;
    request.maxVisitsPerWeek = *v;
    const QString rule = parser.value(specialty);
    // "preferred" sets nothing and leaves request.specialty at its initial value; any other
    // unknown word is an error.
    if (rule == "required")
        request.specialty = PlanProblem::Specialty::Required;
    else if (rule == "ignored")
        request.specialty = PlanProblem::Specialty::Ignored;
    else if (rule != "preferred")
        return printError(PlanCommandText::tr("الخيار --specialty يأخذ required أو preferred أو ignored"), 2);
    // The option is worded the other way round from the field: giving --no-reserve sets it to
    // false.
    request.reservePeriodsFree = !parser.isSet(noReserve);
    request.missedCountAsReceived = parser.isSet(countMissed);
    // first() needs a list that is not empty; it is called only when --administrator is missing.
    request.administrator =
        parser.isSet(administrator) ? parser.value(administrator) : Vocabulary::administrators().first();

    SchoolData school;
    QString error;
    // Not opened as ReadOnly, because --apply writes bookings through the same data.
    if (!school.open(parser.value(dataDir), TimetableDatabase::requiredTables(), &error))
        return printError(error, 1);
    // The key is looked up once the data is open and must be in the request before load() gets it.
    // An empty key means there is no timetable with that number.
    request.timetableKey = SchoolData::timetableKey(parser.value(timetable));
    if (request.timetableKey.isEmpty())
        return printError(PlanCommandText::tr("لا يوجد في المدرسة جدول بالرقم %1").arg(parser.value(timetable)), 2);

    PlanProblem problem;
    if (!problem.load(request, school.lookups, &error))
        return printError(error, 2);
    PlanResult result;
    // The solver gives its answer through result alone. The figures are printed straight away, so
    // the user sees them even when saving or booking fails afterwards.
    PlanSolver::solve(problem, *seconds, result);
    std::printf("%s\n", qPrintable(PlanFigures::text(problem, result)));

    // Made once for both uses below, so the saved file and the booked visits cannot differ.
    const QVector<PlanBookings::Booking> bookings = PlanBookings::bookings(problem, result.visits, school.lookups);
    // Saved before anything is booked: when the file cannot be written, the command ends with no
    // visit booked. The other way round, a clash found by apply() leaves the CSV file in place.
    if (parser.isSet(output)) {
        QString error;
        if (!saveWholeFile(parser.value(output), PlanBookings::csv(bookings), &error))
            return printError(error, 1);
    }
    if (parser.isSet(apply)) {
        QStringList clashes;
        // Clashing bookings come back in the list, other failures in error. An empty list
        // therefore means that error holds the reason to show.
        if (!PlanBookings::apply(bookings, clashes, &error))
            return printError(clashes.isEmpty()
                                  ? PlanCommandText::tr("لم يُحجز شيء: ") + error
                                  : PlanCommandText::tr("لم يُحجز شيء؛ حجوزات تتعارض مع الخطة:\n") + clashes.join('\n'),
                              1);
        std::printf("%s\n", qPrintable(PlanCommandText::tr("عدد الزيارات المحجوزة: %1").arg(bookings.size())));
    }
    return 0;
}
