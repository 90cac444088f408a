// The teacher overlays on the sample school: lessons, booking status,
// visitor marks, the reserve-period rule and the counters.
#include "TestSupport.h"

#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/Vocabulary.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

class OverlaysTest : public QObject
{
    Q_OBJECT

    // Timetable 0001, term 1, week 5, visited teacher 4.
    static void chooseMishal(School &school, const QString &week = Weeks::Fifth)
    {
        Planner &p = school.p();
        p.chooseWeek(week);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
    }

private slots:
    void visitedTeacherLessonsAndStatus()
    {
        School school;
        chooseMishal(school);
        const Planner &p = school.p();
        QCOMPARE(p.timetableKey(), QStringLiteral("0001"));
        QCOMPARE(p.state.visited.code, QStringLiteral("4"));
        // TBLCOL 17: Monday, period 3: class 101, mathematics.
        QCOMPARE(p.state.grid.look(sampleCell(17)),
                 (CellLook{"الأول/1\r\nالرياضيات", Colors::WindowBackground, Colors::Black, false, true}));
        // TBLCOL 28 holds booking 10, a visit.
        QCOMPARE(p.state.grid.look(sampleCell(28)),
                 (CellLook{"المعلم لديه زوار", Colors::VisitorsPink, Colors::Black, false, true}));
        // Reserve (3), NULL subject (35) and no row (2): no lesson.
        for (int tblcol : {3, 35, 2}) {
            QCOMPARE(p.state.grid.look(sampleCell(tblcol)).text, QString());
            QVERIFY(!p.state.grid.look(sampleCell(tblcol)).enabled);
        }
        // The eighth column is never painted.
        for (int cell : {7, 15, 23, 31, 39})
            QCOMPARE(p.state.grid.look(cell).text, QString());
        QCOMPARE(p.state.visited.termCount, QStringLiteral("2"));
        QCOMPARE(p.state.visited.weekCount, QStringLiteral("1"));
    }

    // A booking whose period number is NULL belongs to no cell.
    void bookingWithoutCellIsPaintedNowhere()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        const QVector<CellLook> before = p.state.grid.looks();
        QVERIFY(p.state.grid.look(0).enabled);
        DataSource bookings(VisitsDatabase::ConnectionName);
        bookings.setTable(Schema::Bookings);
        QVERIFY(bookings.addRow({"1",
                                 Weeks::Fifth,
                                 {},
                                 {},
                                 {},
                                 {},
                                 {},
                                 Teachers::Mishal,
                                 {},
                                 {},
                                 {},
                                 Vocabulary::StrategyMarker,
                                 {},
                                 QVariant(),
                                 "0001"}));
        p.chooseWeek(Weeks::Fifth);
        QCOMPARE(p.state.grid.looks(), before);
        p.showWeek();
        QCOMPARE(p.state.grid.look(0).text, QString());
    }

    void strategyAndFollowUpStatus()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Sixth);
        p.chooseTeacher(TeacherRole::Visited, QStringLiteral("خالد محسن اللحياني")); // booking 23: follow-up, cell 6
        QCOMPARE(p.state.grid.look(6).text, QStringLiteral("المعلم لديه متابعة ادارية"));
        QCOMPARE(p.state.grid.look(6).background, Colors::FollowUpBlue);
        p.chooseWeek(Weeks::Fifth);
        p.chooseTeacher(TeacherRole::Visited, QStringLiteral("صالح زايد الأحمدي")); // booking 15: strategy, cell 6
        QCOMPARE(p.state.grid.look(6).text, QStringLiteral("المعلم لديه استراتيجية"));
        QCOMPARE(p.state.grid.look(6).background, Colors::StrategyGrey);
        // His only booking is that strategy lesson, which is not counted.
        QCOMPARE(p.state.visited.termCount, QStringLiteral("0"));
    }

    void countersLeaveOutVisitsWithoutFirstVisitor()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Third);
        // Teacher 23 has bookings 4 (second visitor only), 8 and 18.
        p.chooseTeacher(TeacherRole::Visited, QStringLiteral("عبدالمجيد صالح السبيعي"));
        QCOMPARE(p.state.visited.termCount, QStringLiteral("2"));
        QCOMPARE(p.state.visited.weekCount, QStringLiteral("0"));
        // Visitors count every zearah1 row under their name.
        p.chooseTeacher(TeacherRole::SecondVisitor, QStringLiteral("معاذ حامد البلوي"));
        QCOMPARE(p.state.visitors[1].termCount, QStringLiteral("2"));
        QCOMPARE(p.state.visitors[1].weekCount, QStringLiteral("1"));
    }

    void visitorMarks()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman);  // lessons at 1, 6, 17, 23, 30
        p.chooseTeacher(TeacherRole::SecondVisitor, Teachers::TalalG); // lesson at 28 and 5
        p.chooseTeacher(TeacherRole::ThirdVisitor, Teachers::Othman);
        QVector<CellLook> cells = p.state.grid.looks();
        // Lesson 24: all three free.
        QCOMPARE(cells[sampleCell(24)].textColour, Colors::FreeRed);
        QCOMPARE(cells[sampleCell(24)].background, Colors::FreeThisWeek);
        QVERIFY(cells[sampleCell(24)].flat);
        // Lesson 17: first and third busy, second free.
        QCOMPARE(cells[sampleCell(17)].textColour, Colors::Black);
        QCOMPARE(cells[sampleCell(17)].background, Colors::FreeThisWeek);
        QVERIFY(!cells[sampleCell(17)].flat);
        // Lesson 5: first and third free, second busy.
        QCOMPARE(cells[sampleCell(5)].textColour, Colors::FreeRed);
        QCOMPARE(cells[sampleCell(5)].background, Colors::WindowBackground);
        QVERIFY(cells[sampleCell(5)].flat);
        // Booked cell 28: the second visitor is busy, the booking colour stays.
        QCOMPARE(cells[sampleCell(28)].background, Colors::VisitorsPink);
        QCOMPARE(cells[sampleCell(28)].text, QStringLiteral("المعلم لديه زوار"));
        // A visitor is never free in an empty cell.
        QCOMPARE(cells[sampleCell(2)].textColour, Colors::Black);
        QVERIFY(!cells[sampleCell(2)].flat);

        // A free second visitor on a booked cell: free in another week.
        p.chooseTeacher(TeacherRole::SecondVisitor, Teachers::Othman);
        cells = p.state.grid.looks();
        QCOMPARE(cells[sampleCell(28)].background, Colors::OtherWeekGreen);
        QCOMPARE(cells[sampleCell(28)].text, QStringLiteral("المعلم لديه زوار"));
    }

    void reservePeriodsFollowTheCheckBox()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Talal); // reserve at 11, 31, 32
        QCOMPARE(p.state.grid.look(sampleCell(11)).textColour, Colors::FreeRed);
        p.setReservePeriodsFree(false);
        QCOMPARE(p.state.grid.look(sampleCell(11)).textColour, Colors::Black);
        QCOMPARE(p.state.grid.look(sampleCell(31)).textColour, Colors::Black);
        p.setReservePeriodsFree(true);
        QCOMPARE(p.state.grid.look(sampleCell(31)).textColour, Colors::FreeRed);
    }

    void choosingTheVisitedTeacherRemovesMarks()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman);
        p.chooseTeacher(TeacherRole::SecondVisitor, Teachers::Othman);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Othman);
        QCOMPARE(p.state.visitors[0].list.text, QString());
        for (const CellLook &cell : p.state.grid.looks()) {
            QCOMPARE(cell.textColour, Colors::Black);
            QVERIFY(!cell.flat);
            QVERIFY(cell.background != Colors::FreeThisWeek && cell.background != Colors::OtherWeekGreen);
        }
    }

    void visitorWithoutVisitedTeacherPaintsNothing()
    {
        School school;
        Planner &p = school.p();
        const auto before = p.state.grid.cells;
        p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman);
        QVERIFY(p.state.grid.cells == before);
    }

    // A visitor with no lesson in a cell may still be in a booking there
    // this week: the marks stay as the lessons say, the words tell.
    void visitorAlreadyBookedInTheCell()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        QSqlQuery visitors(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(visitors.exec(QStringLiteral(R"(SELECT "اسم_المعلم_الزائر" FROM zearah1 WHERE "الاسبوع" = ')")
                              + Weeks::Fifth + QStringLiteral(R"(' AND "رقم_الحصة" = )")
                              + QString::number(sampleCell(28))));
        QVERIFY(visitors.next());
        const QString booked = visitors.value(0).toString();
        p.chooseTeacher(TeacherRole::FirstVisitor, booked);
        const CellState &cell = p.state.grid.cells[sampleCell(28)];
        QVERIFY(cell.bookedThere[0]);
        const QString words = visitorsInWords(cell, {booked, {}, {}});
        QVERIFY2(words.contains(QStringLiteral("له حجز في هذه الحصة")), qPrintable(words));
        int elsewhere = 0;
        for (int c = 0; c < WeekGrid::CellCount; ++c)
            elsewhere += p.state.grid.cells[c].bookedThere[0];
        QCOMPARE(elsewhere, 1);
    }

    // One query per teacher and week, not one per cell.
    void repaintQueriesOncePerWeek()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        p.queries.bookingReads = 0;
        p.repaintTeacherGrid();
        QCOMPARE(p.queries.bookingReads, 1);
    }
};

QTEST_GUILESS_MAIN(OverlaysTest)
#include "test_overlays.moc"
