/*
 * Two commands that read the school's data and change none of its bookings: one ranks possible
 * visitors of a lesson on standard output, the other writes a coverage or term report to a file.
 * Both check what the arguments alone can tell before opening a SchoolData read-only, then look up
 * names and numbers in it, and only then load the planning class that does the work. Status 2
 * means an argument is wrong or names something the school lacks; status 1 means a read or write
 * failed, or the output file already exists. One error string passes through the calls and is
 * printed once, at the return.
 */
#include "cli/PlanningAidCommands.h"
#include "data/SavedFile.h"
#include "data/TextDirection.h"

#include "cli/CommandLine.h"
#include "cli/SchoolData.h"
#include "data/TermWeeks.h"
#include "data/TimetableDatabase.h"
#include "data/TimetableQueries.h"
#include "documents/CoverageDocuments.h"
#include "documents/DocumentFile.h"
#include "documents/TermReportDocument.h"
#include "planning/CoverageReport.h"
#include "planning/TermReport.h"
#include "planning/VisitorSuggestions.h"
#include "planning/WeekGrid.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {

// Printing and returning in one expression lets a check leave the command with a single return
// statement.
int fail(const QString &text, int status)
{
    return printError(text, status);
}

// The texts of this file, under its own context for the translation.
struct PlanningAidCommandsText
{
    Q_DECLARE_TR_FUNCTIONS(PlanningAidCommands)
};

// Whether the term has a week of that name in our weeks table; a failed
// read sets error.
bool weekExists(const QString &term, const QString &week, QString *error)
{
    // False stands for a failed read as well as for a missing week, so a caller must look at error
    // before trusting the answer. Names are compared exactly, without trimming.
    QVector<TermWeek> weeks;
    if (!TermWeeks::read(term, weeks, error))
        return false;
    return std::any_of(weeks.cbegin(), weeks.cend(), [&](const TermWeek &row) { return row.name == week; });
}

} // namespace

// The checks run from cheap to costly: options, cell number, then the database, timetable, week
// and teacher, and last whether the cell is one of the teacher's lessons.
int runSuggestCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandHelp::tr("Ranks the teachers who could visit a lesson."));
    const QCommandLineOption term(termOption()), week("week", CommandHelp::tr("Week name."), "NAME"),
        teacher("teacher", CommandHelp::tr("Visited teacher."), "NAME"),
        cell("cell", CommandHelp::tr("Grid cell of the lesson (0-39)."), "N"), timetable(timetableOption()),
        noReserve(noReserveOption()), dataDir(dataDirOption());
    parser.addOptions({term, week, teacher, cell, timetable, noReserve, dataDir});
    parser.addPositionalArgument("suggest", "suggest");
    // A value here means the command ends now with that status; no value means parsing went well.
    if (const std::optional<int> status = parseArguments(parser, arguments))
        return *status;
    // The first option missing in this order is the one named, so a call without --week and --cell
    // complains of --week.
    for (const QCommandLineOption &required : {term, week, teacher, cell})
        if (!parser.isSet(required))
            return fail(PlanningAidCommandsText::tr("الخيار --%1 مطلوب").arg(required.names().first()), 2);
    // toInt() gives 0 for text such as "3a", and 0 is a valid cell, so the flag has to be tested
    // beside the range.
    bool number = false;
    const int gridCell = parser.value(cell).toInt(&number);
    if (!number || gridCell < 0 || gridCell >= WeekGrid::CellCount)
        return fail(PlanningAidCommandsText::tr("رقم الحصة غير صحيح: %1 (من 0 إلى %2)")
                        .arg(parser.value(cell))
                        .arg(WeekGrid::CellCount - 1),
                    2);

    SchoolData school;
    QString error;
    if (!school.open(parser.value(dataDir), TimetableDatabase::requiredTables(), &error, SchoolData::Access::ReadOnly))
        return fail(error, 1);
    // An empty number selects the first timetable, so an empty key means that none was found for
    // the request.
    const QString key = SchoolData::timetableKey(parser.value(timetable));
    if (key.isEmpty())
        return fail(PlanningAidCommandsText::tr("لا يوجد في المدرسة جدول بالرقم %1").arg(parser.value(timetable)), 2);
    const bool known = weekExists(parser.value(term), parser.value(week), &error);
    // Tested before known, since a failed read also leaves known false and would otherwise be
    // reported as a missing week.
    if (!error.isEmpty())
        return fail(error, 1);
    if (!known)
        return fail(PlanningAidCommandsText::tr("لا يوجد في الفصل %1 أسبوع باسم: %2")
                        .arg(parser.value(term), parser.value(week)),
                    2);
    QVector<TimetableQueries::Named> teachers;
    if (!TimetableQueries::teachers(teachers, &error))
        return fail(error, 1);
    // The teacher is handed on as a position in this list, not as a code. -1 means not found, and
    // the loop stops at the first match, so of two teachers with the same name the earlier one is
    // taken.
    int visited = -1;
    for (int i = 0; i < teachers.size() && visited < 0; ++i)
        if (teachers[i].name == parser.value(teacher))
            visited = i;
    if (visited < 0)
        return fail(PlanningAidCommandsText::tr("لا يوجد معلم بالاسم: %1").arg(parser.value(teacher)), 2);

    VisitorSuggestions suggestions;
    // The last value turns the reserve on unless --no-reserve is given.
    if (!suggestions.load({parser.value(term), parser.value(week), key, visited, !parser.isSet(noReserve)},
                          school.lookups, &error))
        return fail(error, 1);
    // A cell inside the grid can still be an hour in which this teacher has no lesson; the lessons
    // are known only after load().
    if (!suggestions.visitedLessons().contains(gridCell))
        return fail(PlanningAidCommandsText::tr("ليست الحصة %1 من حصص %2").arg(gridCell).arg(parser.value(teacher)), 2);
    // A candidate with two reasons prints three fields parted by tabs, one without reasons just
    // the name. No candidates print nothing, and the status is still 0.
    for (const VisitorSuggestions::Candidate &candidate : suggestions.candidates(gridCell))
        std::printf("%s\n", qPrintable((QStringList{candidate.name} + candidate.reasons).join('\t')));
    return 0;
}

// The arguments and the output path are settled first, so a wrong format or an existing file ends
// the command before any data is read.
int runReportCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandHelp::tr("Writes a report of a term: coverage (who was visited, who visited) or term (what became of "
                        "the visits, for the education office)."));
    const QCommandLineOption term(termOption()), timetable(timetableOption()),
        matrix("matrix", CommandHelp::tr("The who-visited-whom matrix instead of the per-teacher table.")),
        output("output", CommandHelp::tr("FILE.docx, FILE.pdf or FILE.csv."), "FILE"), dataDir(dataDirOption()),
        force(forceOption()),
        format("format", CommandHelp::tr("docx or pdf for a document (default: the output's extension)."), "FORMAT");
    parser.addOptions({term, timetable, matrix, output, dataDir, force, format});
    parser.addPositionalArgument("report", "report coverage|term");
    if (const std::optional<int> status = parseArguments(parser, arguments))
        return *status;
    // The command's own name counts as a positional argument, so "report term" gives two and the
    // kind is at index 1.
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2 || (positional[1] != "coverage" && positional[1] != "term"))
        return fail(PlanningAidCommandsText::tr("التقارير المتاحة: coverage, term"), 2);
    const bool termReport = positional[1] == "term";
    if (!parser.isSet(term) || !parser.isSet(output))
        return fail(PlanningAidCommandsText::tr("الخياران --term و--output مطلوبان"), 2);
    const QString path = parser.value(output);
    // An explicit --format outranks the extension: with --format pdf and --output x.csv, csv is
    // false and a PDF is written under that name.
    const bool csv = !parser.isSet(format) && path.endsWith(".csv", Qt::CaseInsensitive);
    const std::optional<DocumentFormat> documentFormat =
        parser.isSet(format) ? documentFormatNamed(parser.value(format)) : documentFormatOf(path);
    if (!documentFormat)
        return fail(PlanningAidCommandsText::tr("صيغة غير معروفة: %1 (المتاح: docx, pdf)").arg(parser.value(format)),
                    2);
    // Without --format the extension must be one of the three, in any letter case: report.PDF
    // passes, report.txt ends with status 2.
    if (!parser.isSet(format) && !csv && !path.endsWith(".docx", Qt::CaseInsensitive)
        && !path.endsWith(".pdf", Qt::CaseInsensitive))
        return fail(PlanningAidCommandsText::tr("امتداد الملف يكون .docx أو .pdf أو .csv: %1").arg(isolated(path)), 2);
    if (QFileInfo::exists(path) && !parser.isSet(force))
        return fail(PlanningAidCommandsText::tr("الملف موجود: %1\nلم يُستبدل؛ أضف الخيار --force لاستبداله.")
                        .arg(isolated(path)),
                    1);

    SchoolData school;
    QString error;
    // For a table list other than requiredTables(), open() fills only the school's name and first
    // day in the lookups; the reports below take just the name.
    if (!school.open(parser.value(dataDir), TimetableDatabase::bookingListTables(), &error,
                     SchoolData::Access::ReadOnly))
        return fail(error, 1);
    // This branch returns on every path, so --timetable and --matrix act on the coverage report
    // only.
    if (termReport) {
        TermReport report;
        if (!report.load(parser.value(term), &error))
            return fail(error, 1);
        if (csv)
            return saveWholeFile(path, report.csv(), &error) ? 0 : fail(error, 1);
        return saveDocument(TermReportDocument::build(report, school.lookups.schoolName, parser.value(term)), path,
                            *documentFormat, &error)
                   ? 0
                   : fail(error, 1);
    }
    // Counts of a term take every timetable of it, unless one is asked for.
    const QString key = parser.isSet(timetable) ? SchoolData::timetableKey(parser.value(timetable)) : QString();
    // An empty key means every timetable to the load below. With --timetable given it means an
    // unknown number instead, and must stop here, or the report would silently count them all.
    if (parser.isSet(timetable) && key.isEmpty())
        return fail(PlanningAidCommandsText::tr("لا يوجد في المدرسة جدول بالرقم %1").arg(parser.value(timetable)), 2);
    CoverageReport report;
    if (!report.load(parser.value(term), key, &error))
        return fail(error, 1);
    if (csv) {
        if (!saveWholeFile(path, parser.isSet(matrix) ? report.matrixCsv() : report.rowsCsv(), &error))
            return fail(error, 1);
        return 0;
    }
    const Docx::Document document =
        parser.isSet(matrix) ? CoverageDocuments::matrix(report, school.lookups.schoolName, parser.value(term))
                             : CoverageDocuments::table(report, school.lookups.schoolName, parser.value(term));
    if (!saveDocument(document, path, *documentFormat, &error))
        return fail(error, 1);
    return 0;
}
