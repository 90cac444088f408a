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
        p.setListText("DataCombo1", Teachers::Mishal);
        p.showWeek();
        QVERIFY(!p.teacherView());
        QCOMPARE(p.visitedTeacher(), QString());
        // Bookings 8 and 9 share cell 11.
        QCOMPARE(p.grid.cells[11], (CellRecord{"مشتركه", Colors::WeekShared, Colors::Black, false, true}));
        QCOMPARE(p.grid.cells[14].text, QStringLiteral("توجد زيارة"));
        QCOMPARE(p.grid.cells[14].background, Colors::VisitorsPink);
        // Cell 0 held a lesson of the teacher shown before: empty, still clickable.
        QCOMPARE(p.grid.cells[0], (CellRecord{"", Colors::WindowBackground, Colors::Black, false, true}));
        QVERIFY(!p.form.enabled("Command6_0"));
        QVERIFY(!p.form.enabled("Command6_1"));

        // A week change repaints the week view: a follow-up, and a visit
        // booked for the second visitor only.
        p.chooseWeek(Weeks::Third);
        QCOMPARE(p.grid.cells[1].text, QStringLiteral("متابعة ادارية"));
        QCOMPARE(p.grid.cells[1].background, Colors::FollowUpBlue);
        QCOMPARE(p.grid.cells[29].text, QStringLiteral("توجد زيارة"));
        QCOMPARE(p.grid.cells[11].text, QString());
        p.chooseWeek(QStringLiteral("الاسبوع الثاني"));
        QCOMPARE(p.grid.cells[21].text, QStringLiteral("درس فى الاستراتيجية"));
        QCOMPARE(p.grid.cells[21].background, Colors::StrategyGrey);
    }

    void otherTimetableDoesNotCount()
    {
        School school;
        Planner &p = school.p();
        p.setListText("DataCombo5", QStringLiteral("جدول رمضان"));
        QCOMPARE(p.timetableKey(), QStringLiteral("00012"));
        p.chooseWeek(Weeks::Fourth);
        p.showWeek();
        for (const CellRecord &cell : p.grid.cells)
            QCOMPARE(cell.text, QString());
    }

    void aClickedWeekCellShowsItsBookings()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Fourth);
        p.showWeek();
        p.selectCell(14);
        QCOMPARE(p.form.text("Text12"), QStringLiteral("نواف حسن الثبيتي"));
        QVERIFY(!p.form.enabled("Command6_1"));
        for (const QString &command : {"Command2", "Command4", "Command16", "Command17", "Command19", "Command20", "Command22"})
            QVERIFY(!p.form.enabled(command));
        p.selectCell(0); // an empty cell empties the fields
        QCOMPARE(p.form.text("Text12"), QString());
    }
};

QTEST_GUILESS_MAIN(WeekViewTest)
#include "test_week_view.moc"
