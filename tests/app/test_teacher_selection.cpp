// The timetable and teacher lists, the clear command and browsing.
#include "TestSupport.h"

#include "data/DataSource.h"
#include "data/Schema.h"

#include <QtTest>

// Drives a Planner directly, with no window, and compares the form texts, the enabled buttons and
// the grid cells after each step. Every test builds its own School, so a choice or booking made in
// one test cannot reach the next. The order of calls inside a test matters, since most checks ask
// what an earlier choice leaves behind after a later one.
class TeacherSelectionTest : public QObject
{
    Q_OBJECT
private slots:
    void timetableChoiceEmptiesTeachersAndGrid()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Fifth);
        p.setListText("DataCombo1", Teachers::Mishal);
        p.setListText("DataCombo2", Teachers::Othman);
        // Both teacher lists are filled first, so the empty texts below are the effect of this
        // click and not the starting state.
        p.clickTimetableList(); // the same timetable, clicked
        QCOMPARE(p.visitedTeacher(), QString());
        QCOMPARE(p.form.text("DataCombo2"), QString());
        for (const CellRecord &cell : p.grid.cells)
            QCOMPARE(cell.text, QString());
        p.setListText("DataCombo5", QStringLiteral("جدول رمضان"));
        QCOMPARE(p.timetableKey(), QStringLiteral("00012"));
        QVERIFY(p.teacherView());
    }

    void clearChoiceKeepsTheViewButton()
    {
        School school;
        Planner &p = school.p();
        p.showWeek();
        QVERIFY(!p.form.enabled("Command7"));
        p.clearChoice();
        QVERIFY(!p.form.enabled("Command7"));
        // The clear above left Command7 off and the clear below leaves it on, so clearing keeps
        // the button's state and does not set it.
        p.setListText("DataCombo1", Teachers::Mishal);
        p.clearChoice();
        QVERIFY(p.form.enabled("Command7"));
        for (const CellRecord &cell : p.grid.cells)
            QCOMPARE(cell.text, QString());
    }

    void browsesThroughThreeBookings()
    {
        School school;
        DataSource bookings(VisitsDatabase::ConnectionName);
        bookings.setTable(Schema::Bookings);
        // The rows differ only in the teacher, so all three fall in the same cell, index 2 for the
        // third period of the first day.
        for (const QString teacher : {"A", "B", "C"})
            bookings.addRow({"1", Weeks::First, "السبت", "1447/03/02", "الحصة الثالثة", "c", "s", teacher, "v", {},
                             {}, "v\r\n", "مدير المدرسة", 2, "0001"});
        Planner &p = school.p();
        p.showWeek();
        QCOMPARE(p.grid.cells[2].text, QStringLiteral("مشتركه"));
        p.selectCell(2);
        QCOMPARE(p.form.text("Text12"), QStringLiteral("A"));
        QVERIFY(!p.form.enabled("Command6_0"));
        QVERIFY(p.form.enabled("Command6_1"));
        p.nextBooking();
        QCOMPARE(p.form.text("Text12"), QStringLiteral("B"));
        QVERIFY(p.form.enabled("Command6_0") && p.form.enabled("Command6_1"));
        p.nextBooking();
        QCOMPARE(p.form.text("Text12"), QStringLiteral("C"));
        QVERIFY(p.form.enabled("Command6_0"));
        QVERIFY(!p.form.enabled("Command6_1"));
        p.nextBooking(); // past the end: nothing changes, nothing is read
        QCOMPARE(p.form.text("Text12"), QStringLiteral("C"));
        // Two steps back reach A only if the extra step above was not counted: from a position
        // past C they would end at B.
        p.previousBooking();
        p.previousBooking();
        QCOMPARE(p.form.text("Text12"), QStringLiteral("A"));
        QVERIFY(!p.form.enabled("Command6_0"));
        p.previousBooking();
        QCOMPARE(p.form.text("Text12"), QStringLiteral("A"));
        // Another handler's selection does not move the browsing.
        p.setListText("DataCombo1", Teachers::Mishal);
        p.nextBooking();
        QCOMPARE(p.form.text("Text12"), QStringLiteral("B"));
    }
};

QTEST_GUILESS_MAIN(TeacherSelectionTest)
#include "test_teacher_selection.moc"
