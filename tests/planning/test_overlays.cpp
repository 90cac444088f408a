// The teacher overlays on the sample school: lessons, booking status,
// visitor marks, the reserve-period rule and the counters.
#include "TestSupport.h"

#include "data/DataSource.h"
#include "data/Schema.h"

#include <QtTest>

class OverlaysTest : public QObject
{
    Q_OBJECT

    // Timetable 0001, term 1, week 5, visited teacher 4.
    static void chooseMishal(School &school, const QString &week = Weeks::Fifth)
    {
        Planner &p = school.p();
        p.chooseWeek(week);
        p.setListText("DataCombo1", Teachers::Mishal);
    }

private slots:
    void visitedTeacherLessonsAndStatus()
    {
        School school;
        chooseMishal(school);
        const Planner &p = school.p();
        QCOMPARE(p.timetableKey(), QStringLiteral("0001"));
        QCOMPARE(p.form.text("Text2"), QStringLiteral("4"));
        // TBLCOL 17: Monday, period 3: class 101, mathematics.
        QCOMPARE(p.grid.cells[sampleCell(17)],
                 (CellRecord{"الأول/1\r\nالرياضيات", Colors::WindowBackground, Colors::Black, false, true}));
        // TBLCOL 28 holds booking 10, a visit.
        QCOMPARE(p.grid.cells[sampleCell(28)],
                 (CellRecord{"المعلم لديه زوار", Colors::VisitorsPink, Colors::Black, false, true}));
        // Reserve (3), NULL subject (35) and no row (2): no lesson.
        for (int tblcol : {3, 35, 2}) {
            QCOMPARE(p.grid.cells[sampleCell(tblcol)].text, QString());
            QVERIFY(!p.grid.cells[sampleCell(tblcol)].enabled);
        }
        // The eighth column is never painted.
        for (int cell : {7, 15, 23, 31, 39})
            QCOMPARE(p.grid.cells[cell].text, QString());
        QCOMPARE(p.form.text("Label27"), QStringLiteral("2"));
        QCOMPARE(p.form.text("Label28"), QStringLiteral("1"));
    }

    // A booking whose period number is NULL belongs to no cell.
    void bookingWithoutCellIsPaintedNowhere()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        const WeekGrid before = p.grid;
        QVERIFY(p.grid.cells[0].enabled);
        DataSource bookings(VisitsDatabase::ConnectionName);
        bookings.setTable(Schema::Bookings);
        QVERIFY(bookings.addRow({"1", Weeks::Fifth, {}, {}, {}, {}, {}, Teachers::Mishal, {}, {}, {},
                                 Schema::StrategyMarker, {}, QVariant(), "0001"}));
        p.chooseWeek(Weeks::Fifth);
        QCOMPARE(p.grid.cells, before.cells);
        p.showWeek();
        QCOMPARE(p.grid.cells[0].text, QString());
    }

    void strategyAndFollowUpStatus()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Sixth);
        p.setListText("DataCombo1", QStringLiteral("خالد محسن اللحياني")); // booking 23: follow-up, cell 6
        QCOMPARE(p.grid.cells[6].text, QStringLiteral("المعلم لديه متابعة ادارية"));
        QCOMPARE(p.grid.cells[6].background, Colors::FollowUpBlue);
        p.chooseWeek(Weeks::Fifth);
        p.setListText("DataCombo1", QStringLiteral("صالح زايد الأحمدي")); // booking 15: strategy, cell 6
        QCOMPARE(p.grid.cells[6].text, QStringLiteral("المعلم لديه استراتيجية"));
        QCOMPARE(p.grid.cells[6].background, Colors::StrategyGrey);
        // His only booking is that strategy lesson, which is not counted.
        QCOMPARE(p.form.text("Label27"), QStringLiteral("0"));
    }

    void countersLeaveOutVisitsWithoutFirstVisitor()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Third);
        // Teacher 23 has bookings 4 (second visitor only), 8 and 18.
        p.setListText("DataCombo1", QStringLiteral("عبدالمجيد صالح السبيعي"));
        QCOMPARE(p.form.text("Label27"), QStringLiteral("2"));
        QCOMPARE(p.form.text("Label28"), QStringLiteral("0"));
        // Visitors count every zearah1 row under their name.
        p.setListText("DataCombo3", QStringLiteral("معاذ حامد البلوي"));
        QCOMPARE(p.form.text("Label36"), QStringLiteral("2"));
        QCOMPARE(p.form.text("Label35"), QStringLiteral("1"));
    }

    void visitorMarks()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        p.setListText("DataCombo2", Teachers::Othman);  // lessons at 1, 6, 17, 23, 30
        p.setListText("DataCombo3", Teachers::TalalG);  // lesson at 28 and 5
        p.setListText("DataCombo4", Teachers::Othman);
        const auto &cells = p.grid.cells;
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
        p.setListText("DataCombo3", Teachers::Othman);
        QCOMPARE(cells[sampleCell(28)].background, Colors::OtherWeekGreen);
        QCOMPARE(cells[sampleCell(28)].text, QStringLiteral("المعلم لديه زوار"));
    }

    void reservePeriodsFollowTheCheckBox()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        p.setListText("DataCombo2", Teachers::Talal); // reserve at 11, 31, 32
        QCOMPARE(p.grid.cells[sampleCell(11)].textColour, Colors::FreeRed);
        p.clickReservePeriods(false);
        QCOMPARE(p.grid.cells[sampleCell(11)].textColour, Colors::Black);
        QCOMPARE(p.grid.cells[sampleCell(31)].textColour, Colors::Black);
        p.clickReservePeriods(true);
        QCOMPARE(p.grid.cells[sampleCell(31)].textColour, Colors::FreeRed);
    }

    void choosingTheVisitedTeacherRemovesMarks()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        p.setListText("DataCombo2", Teachers::Othman);
        p.setListText("DataCombo3", Teachers::Othman);
        p.setListText("DataCombo1", Teachers::Othman);
        QCOMPARE(p.form.text("DataCombo2"), QString());
        for (const CellRecord &cell : p.grid.cells) {
            QCOMPARE(cell.textColour, Colors::Black);
            QVERIFY(!cell.flat);
            QVERIFY(cell.background != Colors::FreeThisWeek && cell.background != Colors::OtherWeekGreen);
        }
    }

    void visitorWithoutVisitedTeacherPaintsNothing()
    {
        School school;
        Planner &p = school.p();
        const auto before = p.grid.cells;
        p.setListText("DataCombo2", Teachers::Othman);
        QVERIFY(p.grid.cells == before);
    }

    // One query per teacher and week, not one per cell.
    void repaintQueriesOncePerWeek()
    {
        School school;
        chooseMishal(school);
        Planner &p = school.p();
        p.bookingQueries = 0;
        p.runOverlays();
        QCOMPARE(p.bookingQueries, 1);
    }
};

QTEST_GUILESS_MAIN(OverlaysTest)
#include "test_overlays.moc"
