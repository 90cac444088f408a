// The week view: every booking of the week, whatever the teacher.
#include "TestSupport.h"

#include "data/Schema.h"

#include <QtTest>

class WeekViewTest : public QObject
{
    Q_OBJECT
private slots:
    void paintsEachKindAndSharedCells()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Fourth);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        p.showWeek();
        QVERIFY(!p.teacherView());
        QCOMPARE(p.visitedTeacher(), QString());
        // Bookings 8 and 9 share cell 11.
        QCOMPARE(p.state.grid.look(11), (CellLook{"مشتركه", Colors::WeekShared, Colors::Black, false, true}));
        QCOMPARE(p.state.grid.look(14).text, QStringLiteral("توجد زيارة"));
        QCOMPARE(p.state.grid.look(14).background, Colors::VisitorsPink);
        // Cell 0 held a lesson of the teacher shown before: empty, still clickable.
        QCOMPARE(p.state.grid.look(0), (CellLook{"", Colors::WindowBackground, Colors::Black, false, true}));
        QVERIFY(!p.state.commands.previousBooking);
        QVERIFY(!p.state.commands.nextBooking);

        // A week change repaints the week view: a follow-up, and a visit
        // booked for the second visitor only.
        p.chooseWeek(Weeks::Third);
        QCOMPARE(p.state.grid.look(1).text, QStringLiteral("متابعة ادارية"));
        QCOMPARE(p.state.grid.look(1).background, Colors::FollowUpBlue);
        QCOMPARE(p.state.grid.look(29).text, QStringLiteral("توجد زيارة"));
        QCOMPARE(p.state.grid.look(11).text, QString());
        p.chooseWeek(QStringLiteral("الاسبوع الثاني"));
        QCOMPARE(p.state.grid.look(21).text, QStringLiteral("درس فى الاستراتيجية"));
        QCOMPARE(p.state.grid.look(21).background, Colors::StrategyGrey);
    }

    // The reserve-period box in the week view runs the visitor overlays over
    // the week's cells, each reading the background the last one left: a
    // booked cell where the second visitor is free turns "another week"
    // green, and on the next press "this week" blue; a shared cell loses its
    // colour either way.
    void reservePeriodsPressedInWeekView()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Fourth);
        p.showWeek();
        p.chooseTeacher(TeacherRole::SecondVisitor, Teachers::Othman);
        QCOMPARE(p.state.grid.look(11).background, Colors::WeekShared); // no repaint without a visited teacher
        p.setReservePeriodsFree(true);
        QVector<int> green;
        for (int cell = 0; cell < WeekGrid::CellCount; ++cell)
            if (p.state.grid.look(cell).background == Colors::OtherWeekGreen)
                green << cell;
        QVERIFY(green.contains(14));
        QVERIFY(p.state.grid.look(11).background != Colors::WeekShared);
        p.setReservePeriodsFree(true);
        for (int cell : green) {
            QCOMPARE(p.state.grid.look(cell).background, Colors::FreeThisWeek);
            QCOMPARE(p.state.grid.look(cell).text, QStringLiteral("توجد زيارة"));
        }
    }

    void otherTimetableDoesNotCount()
    {
        School school;
        Planner &p = school.p();
        p.chooseTimetable(QStringLiteral("جدول رمضان"));
        QCOMPARE(p.timetableKey(), QStringLiteral("00012"));
        p.chooseWeek(Weeks::Fourth);
        p.showWeek();
        for (const CellLook &cell : p.state.grid.looks())
            QCOMPARE(cell.text, QString());
    }

    void aClickedWeekCellShowsItsBookings()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Fourth);
        p.showWeek();
        p.selectCell(14);
        QCOMPARE(p.state.details.visitedTeacher, QStringLiteral("نواف حسن الثبيتي"));
        QVERIFY(!p.state.commands.nextBooking);
        QCOMPARE(enabledCellCommands(p.state.commands), QStringList());
        p.selectCell(0); // an empty cell empties the fields
        QCOMPARE(p.state.details.visitedTeacher, QString());
    }
};

QTEST_GUILESS_MAIN(WeekViewTest)
#include "test_week_view.moc"
