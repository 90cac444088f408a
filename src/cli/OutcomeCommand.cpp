/*
 * Records how one booked visit turned out, or writes a term's visits with their outcomes as CSV.
 * runOutcomeCommand() reads the word after "outcome" and passes its still empty parser to
 * setOutcome() or listOutcomes(), which add their own options and parse the whole list again from
 * the start. Both check their arguments before they open the school's data. Status 2 stands for
 * arguments that do not fit, including a visit that is not booked, and 1 for trouble with the data
 * or the output file.
 */
#include "cli/OutcomeCommand.h"

#include "cli/CommandLine.h"
#include "cli/SchoolData.h"
#include "data/FormItems.h"
#include "data/OutcomeQueries.h"
#include "data/OutcomeWords.h"
#include "data/SavedFile.h"
#include "data/TextDirection.h"
#include "planning/OutcomeTable.h"
#include "planning/VisitDate.h"
#include "planning/WeekGrid.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

// The texts of this file, under its own context for the translation.
struct OutcomeCommandText
{
    Q_DECLARE_TR_FUNCTIONS(OutcomeCommand)
};

int fail(const QString &text, int status)
{
    return printError(text, status);
}

// Builds a new VisitOutcome from the options, joins it with the visitors' forms recorded earlier
// and writes it in one call at the end. Every check comes before that call, so a refused command
// records no outcome.
int setOutcome(QCommandLineParser &parser, const QStringList &arguments)
{
    parser.setApplicationDescription(CommandHelp::tr("Records whether a booked visit took place."));
    // termOption() is called without a default here, so isSet(term) tells whether the user really
    // named a term.
    const QCommandLineOption term(termOption()), week("week", CommandHelp::tr("Week name."), "NAME"),
        timetable(timetableOption()), cell("cell", CommandHelp::tr("Grid cell of the lesson (0-39)."), "N"),
        teacher("teacher", CommandHelp::tr("Visited teacher."), "NAME"),
        status("status", CommandHelp::tr("done, missed or postponed."), "STATUS"),
        date("date",
             CommandHelp::tr("Date the visit was made, YYYY/MM/DD as the bookings write it (default: the "
                             "booking's date)."),
             "DATE"),
        reason("reason",
               CommandHelp::tr("Why it did not take place: teacher-absent, visitor-absent, school-activity or other."),
               "REASON"),
        note("note", CommandHelp::tr("A word on the reason."), "TEXT"),
        absent("absent", CommandHelp::tr("A visitor who did not come (may be repeated)."), "NAME"),
        dataDir(dataDirOption());
    parser.addOptions({term, week, timetable, cell, teacher, status, date, reason, note, absent, dataDir});
    parser.addPositionalArgument("outcome", "outcome set");
    if (const std::optional<int> exit = parseArguments(parser, arguments))
        return *exit;
    // Stops at the first option that is missing and names it. --timetable is not among them, since
    // the first timetable is meant without it.
    for (const QCommandLineOption &required : {term, week, cell, teacher, status})
        if (!parser.isSet(required))
            return fail(OutcomeCommandText::tr("الخيار --%1 مطلوب").arg(required.names().first()), 2);
    bool number = false;
    const int gridCell = parser.value(cell).toInt(&number);
    // toInt() gives 0 for text that is no number, and 0 is a real cell, so the flag has to be
    // tested too.
    if (!number || gridCell < 0 || gridCell >= WeekGrid::CellCount)
        return fail(OutcomeCommandText::tr("رقم الحصة غير صحيح: %1 (من 0 إلى %2)")
                        .arg(parser.value(cell))
                        .arg(WeekGrid::CellCount - 1),
                    2);
    VisitOutcome outcome;
    // Planned is a status of its own but not an outcome, so it is refused even if parse() knows
    // the word.
    if (!OutcomeWords::parse(parser.value(status), outcome.status) || outcome.status == VisitStatus::Planned)
        return fail(OutcomeCommandText::tr("حالة غير معروفة: %1 (المتاح: %2)")
                        .arg(parser.value(status), OutcomeWords::statusWords().join(QStringLiteral(", "))),
                    2);
    // A reason may be left out; outcome.reason then keeps its initial value. None is refused as an
    // explicit choice.
    if (parser.isSet(reason)) {
        if (!OutcomeWords::parse(parser.value(reason), outcome.reason) || outcome.reason == MissReason::None)
            return fail(OutcomeCommandText::tr("سبب غير معروف: %1 (المتاح: %2)")
                            .arg(parser.value(reason), OutcomeWords::reasonWords().join(QStringLiteral(", "))),
                        2);
        // Tested after the status has been parsed, which it depends on: --status done with
        // --reason teacher-absent ends here with status 2.
        if (!isOwed(outcome.status))
            return fail(OutcomeCommandText::tr("السبب يُذكر للزيارة الفائتة أو المؤجلة وحدها"), 2);
    }
    if (parser.isSet(date) && !VisitDate::isValid(parser.value(date)))
        return fail(
            OutcomeCommandText::tr("تاريخ غير صحيح: %1 (يُكتب سنة/شهر/يوم، مثل 1448/03/12)").arg(parser.value(date)), 2);
    // A date belongs to a visit that was made, so with missed or postponed even a well-formed one
    // is refused.
    if (parser.isSet(date) && outcome.status != VisitStatus::Done)
        return fail(OutcomeCommandText::tr("التاريخ يُذكر للزيارة التي تمت وحدها"), 2);

    SchoolData school;
    QString error;
    if (!school.open(parser.value(dataDir), TimetableDatabase::requiredTables(), &error))
        return fail(error, 1);
    const QString key = SchoolData::timetableKey(parser.value(timetable));
    if (key.isEmpty())
        return fail(OutcomeCommandText::tr("لا يوجد في المدرسة جدول بالرقم %1").arg(parser.value(timetable)), 2);
    // Term, week, cell, timetable and teacher together name the visit. They are set by position,
    // so the order matters.
    outcome.key = {parser.value(term), parser.value(week), gridCell, key, parser.value(teacher)};
    BookedVisit visit;
    bool found = false;
    // The return value and found say different things: false means that the bookings could not be
    // read (status 1), found left false that there is no such visit (status 2).
    if (!OutcomeQueries::bookedVisit(outcome.key, visit, found, &error))
        return fail(error, 1);
    if (!found)
        return fail(OutcomeCommandText::tr("لا توجد زيارة محجوزة للمعلم %1 في الحصة %2 من الأسبوع «%3» في الفصل %4")
                        .arg(parser.value(teacher))
                        .arg(gridCell)
                        .arg(parser.value(week), parser.value(term)),
                    2);
    // What was recorded before stays (the forms' answers); the status, its
    // date and reason and the attendance are as given now.
    VisitOutcome stored;
    if (!OutcomeQueries::read(visit, stored, &error))
        return fail(error, 1);
    const QStringList absentees = parser.values(absent);
    // Names must match a booked visitor exactly. This is checked for every status, although
    // absentees make a difference only for a visit that was done.
    for (const QString &name : absentees)
        if (!visit.visitors.contains(name))
            return fail(OutcomeCommandText::tr("ليس %1 من زائري هذه الزيارة (زائروها: %2)")
                            .arg(name, visit.visitors.join(OutcomeCommandText::tr("، "))),
                        2);
    // Only the forms are taken over from the stored outcome. Date, reason and note are not, so
    // those left out of this call do not carry over.
    outcome.visitors = stored.visitors;
    for (VisitorForm &form : outcome.visitors)
        form.attended = outcome.status == VisitStatus::Done && !absentees.contains(form.visitor);
    // A date typed by the user is normalised, while the booking's own is used as it stands. For
    // other statuses doneDate keeps its initial value.
    if (outcome.status == VisitStatus::Done)
        outcome.doneDate = parser.isSet(date) ? VisitDate::normalised(parser.value(date)) : visit.date;
    outcome.reasonNote = parser.value(note);
    if (!OutcomeQueries::write(outcome, &error))
        return fail(error, 1);
    return 0;
}

// Reads the visits and saves them as one CSV file, without changing the school's data.
int listOutcomes(QCommandLineParser &parser, const QStringList &arguments)
{
    parser.setApplicationDescription(CommandHelp::tr("Writes the term's visits and their outcomes as CSV."));
    const QCommandLineOption term(termOption()), week("week", CommandHelp::tr("Only this week."), "NAME"),
        output("output", CommandHelp::tr("FILE.csv."), "FILE"),
        ratings("with-ratings", CommandHelp::tr("Add the visitors' answers, strengths and recommendations.")),
        force(forceOption()), dataDir(dataDirOption());
    parser.addOptions({term, week, output, ratings, force, dataDir});
    parser.addPositionalArgument("outcome", "outcome list");
    if (const std::optional<int> exit = parseArguments(parser, arguments))
        return *exit;
    if (!parser.isSet(term) || !parser.isSet(output))
        return fail(OutcomeCommandText::tr("الخياران --term و--output مطلوبان"), 2);
    const QString path = parser.value(output);
    // Tested before the data is opened, so a refusal costs no reading.
    if (QFileInfo::exists(path) && !parser.isSet(force))
        return fail(
            OutcomeCommandText::tr("الملف موجود: %1\nلم يُستبدل؛ أضف الخيار --force لاستبداله.").arg(isolated(path)), 1);
    SchoolData school;
    QString error;
    if (!school.open(parser.value(dataDir), TimetableDatabase::bookingListTables(), &error,
                     SchoolData::Access::ReadOnly))
        return fail(error, 1);
    QVector<RecordedVisit> visits;
    QVector<FormItem> items;
    // The form items are read only with --with-ratings and otherwise stay empty. The same flag
    // goes to the query and to csv(), so that the columns fit what was loaded.
    if (!OutcomeQueries::visits(parser.value(term), parser.value(week), parser.isSet(ratings), visits, &error)
        || (parser.isSet(ratings) && !FormItems::read(items, &error)))
        return fail(error, 1);
    if (!saveWholeFile(path, OutcomeTable::csv(visits, items, parser.isSet(ratings)), &error))
        return fail(error, 1);
    return 0;
}

} // namespace

int runOutcomeCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Entry 0 is the program and entry 1 the word "outcome". The action must follow directly: in
    // "outcome --term 1 set" the word read here is --term, which is no action.
    const QString action = arguments.size() > 2 ? arguments[2] : QString();
    if (action == QLatin1String("set"))
        return setOutcome(parser, arguments);
    if (action == QLatin1String("list"))
        return listOutcomes(parser, arguments);
    // No parser has run yet at this point, so help is looked for by hand. "outcome set --help"
    // does not come this far, as setOutcome() answers it with its own options.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        std::fputs(qPrintable(CommandHelp::tr("Usage: talvoris outcome set|list [options] (each with --help)\n")),
                   stdout);
        return 0;
    }
    return fail(OutcomeCommandText::tr("الأمر: talvoris outcome set أو talvoris outcome list"), 2);
}
