// A timetable whose lesson rows keep blanks around the teacher code: every
// lookup of a teacher's lessons finds them as if the code were bare.
#include "TestSupport.h"

#include "planning/BookingCheck.h"
#include "planning/CoverageReport.h"
#include "planning/PlanProblem.h"
#include "planning/VisitorSuggestions.h"

#include "documents/TimetableDocuments.h"

#include <QtTest>
#include <algorithm>

namespace {

// What a teacher's lessons decide: the visited teacher's grid, a visitor's
// free marks, the clicked cell's fields and the timetable document.
struct Seen
{
    QVector<CellLook> visitedGrid;
    QVector<CellLook> visitorGrid;
    QString clickedClass, clickedSubject, clickedVisitors;
    bool addVisitEnabled = false;
    int documentLessons = 0;
};

Seen look(Planner &p)
{
    Seen seen;
    p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
    seen.visitedGrid = p.state.grid.looks();
    p.chooseTeacher(TeacherRole::Visited, Teachers::Othman);
    p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Mishal);
    seen.visitorGrid = p.state.grid.looks();
    // TBLCOL 1: Othman teaches, and so does Mishal.
    p.selectCell(sampleCell(1));
    seen.clickedClass = p.state.details.className;
    seen.clickedSubject = p.state.details.subject;
    seen.clickedVisitors = p.state.details.visitors;
    seen.addVisitEnabled = p.state.commands.addVisit;
    const Docx::Document document =
        TimetableDocuments::teacher(p.lookups, p.timetableKey(), QStringLiteral("4"), Teachers::Mishal);
    for (const Docx::Block &block : document.blocks)
        if (const auto *table = std::get_if<Docx::Table>(&block))
            for (int r = 2; r <= table->rowCount(); ++r)
                for (int c = 2; c <= table->columnCount(); ++c)
                    seen.documentLessons += !table->cell(r, c).text.trimmed().isEmpty();
    return seen;
}

} // namespace

class BlankTeacherCodesTest : public QObject
{
    Q_OBJECT

    // Books the chosen visitors into the first lesson where "add a visit"
    // comes on; the cell, or -1.
    static int bookFirstFreeCell(Planner &p)
    {
        for (int c = 0; c < WeekGrid::CellCount; ++c) {
            p.selectCell(c);
            if (p.state.commands.addVisit) {
                p.addVisit();
                return c;
            }
        }
        return -1;
    }

    // Books visitor into the first free lesson of visited in the third
    // week; the cell, or -1.
    static int bookInTheThirdWeek(Planner &p, const QString &visited, const QString &visitor)
    {
        p.chooseWeek(Weeks::Third);
        p.chooseTeacher(TeacherRole::Visited, visited);
        p.chooseTeacher(TeacherRole::FirstVisitor, visitor);
        return bookFirstFreeCell(p);
    }

private slots:
    void lessonsFoundWhateverTheBlanks()
    {
        QTemporaryDir folder;
        // Mishal (4) with blanks on both sides, Othman (1) on one side.
        const QString snapshot = editedSnapshot(folder, "sample/vbwintbl.mdb",
                                                {"UPDATE SDBMNTBC SET TCHCOD = ' ' || TCHCOD || ' ' WHERE TCHCOD = '4'",
                                                 "UPDATE SDBMNTBC SET TCHCOD = TCHCOD || '  ' WHERE TCHCOD = '1'"});
        QVERIFY(!snapshot.isEmpty());

        School school("sample/vbwintbl.mdb", false);
        const Seen clean = look(school.p());
        QVERIFY(clean.documentLessons > 10);
        QVERIFY(clean.clickedVisitors.isEmpty()); // Mishal teaches then
        QVERIFY(!clean.clickedClass.isEmpty());

        QVERIFY(school.reloadTimetable(snapshot));
        const Seen blanks = look(school.p());
        QCOMPARE(blanks.visitedGrid, clean.visitedGrid);
        QCOMPARE(blanks.visitorGrid, clean.visitorGrid);
        QCOMPARE(blanks.clickedClass, clean.clickedClass);
        QCOMPARE(blanks.clickedSubject, clean.clickedSubject);
        QCOMPARE(blanks.clickedVisitors, clean.clickedVisitors);
        QCOMPARE(blanks.addVisitEnabled, clean.addVisitEnabled);
        QCOMPARE(blanks.documentLessons, clean.documentLessons);
    }

    // A teacher whose name the timetable keeps with a blank after it: the
    // visits he already makes count in the plan (its weekly cap holds).
    void planCountsTheVisitsOfANameEndingWithABlank()
    {
        QTemporaryDir folder;
        const QString snapshot =
            editedSnapshot(folder, "sample/vbwintbl.mdb", {"UPDATE TECH SET TchNam = TchNam || ' ' WHERE TchCod = 4"});
        QVERIFY(!snapshot.isEmpty());
        School school;
        QVERIFY(school.reloadTimetable(snapshot));
        Planner &p = school.p();
        const QString mishal = Teachers::Mishal + QLatin1Char(' ');
        QVERIFY(p.state.visited.list.names.contains(mishal));

        PlanProblem::Request request;
        request.term = "1";
        request.timetableKey = p.timetableKey();
        request.firstWeek = Weeks::Third;
        request.lastWeek = Weeks::Fourth;
        auto visitsMade = [&] {
            PlanProblem problem;
            QString error;
            if (!problem.load(request, p.lookups, &error))
                return -1;
            for (const PlanProblem::Teacher &teacher : problem.teachers())
                if (teacher.name.trimmed() == Teachers::Mishal)
                    return teacher.visitsMade;
            return -2;
        };
        const int before = visitsMade();
        QVERIFY(before >= 0);

        // Mishal visits Othman in the third week, booked from the window.
        QVERIFY(bookInTheThirdWeek(p, Teachers::Othman, mishal) >= 0);
        QCOMPARE(visitsMade(), before + 1);

        // A second visit of his that week, booked by hand: the check with
        // the plan's cap of one says so, whatever the blank.
        const auto overCap = [&] {
            BookingCheck check(p.lookups);
            check.setWeeklyCap(1);
            QVector<BookingProblem> problems;
            QString error;
            if (!check.run("1", problems, &error))
                return -1;
            return int(std::count_if(problems.cbegin(), problems.cend(), [](const BookingProblem &problem) {
                return problem.what.contains(Teachers::Mishal) && problem.what.contains(QStringLiteral("أكثر من"));
            }));
        };
        const int told = overCap();
        QVERIFY(told >= 0);
        QVERIFY(bookInTheThirdWeek(p, Teachers::TalalG, mishal) >= 0);
        QCOMPARE(overCap(), told + 1);
    }

    // Bookings made before the timetable program put a blank after a
    // teacher's name: the check, the coverage and the suggestions still
    // know him.
    void bookingsOfANameLaterEndingWithABlank()
    {
        School school;
        Planner &p = school.p();
        const int cell = bookInTheThirdWeek(p, Teachers::Othman, Teachers::Mishal);
        QVERIFY(cell >= 0);

        QTemporaryDir folder;
        const QString snapshot =
            editedSnapshot(folder, "sample/vbwintbl.mdb", {"UPDATE TECH SET TchNam = TchNam || ' ' WHERE TchCod = 4"});
        QVERIFY(school.reloadTimetable(snapshot));
        Planner &after = school.p();

        BookingCheck check(after.lookups);
        QVector<BookingProblem> problems;
        QString error;
        QVERIFY(check.run("1", problems, &error));
        for (const BookingProblem &problem : std::as_const(problems))
            QVERIFY2(!problem.what.contains(Teachers::Mishal + " لم يعد"), qPrintable(problem.what));

        CoverageReport coverage;
        QVERIFY(coverage.load("1", after.timetableKey(), &error));
        QSqlQuery made(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(made.exec(QStringLiteral(R"(SELECT COUNT(*) FROM zearah1 WHERE "الفصل_الدراسي" = '1'
            AND "رقم_الجدول" = '%1' AND "اسم_المعلم_الزائر" = '%2')")
                              .arg(after.timetableKey(), Teachers::Mishal))
                && made.next());
        for (const CoverageReport::Row &row : coverage.rows())
            if (row.name.trimmed() == Teachers::Mishal)
                QCOMPARE(row.visitsMade, made.value(0).toInt());

        after.chooseWeek(Weeks::Third);
        after.chooseTeacher(TeacherRole::Visited, Teachers::Othman);
        VisitorSuggestions suggestions;
        QVERIFY(suggestions.load(VisitorSuggestions::shownOn(after.state), after.lookups, &error));
        for (const VisitorSuggestions::Candidate &candidate : suggestions.candidates(cell))
            QVERIFY(candidate.name.trimmed() != Teachers::Mishal); // booked there already
    }
};

QTEST_MAIN(BlankTeacherCodesTest)
#include "test_blank_teacher_codes.moc"
