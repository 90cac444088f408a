// The timetable and teacher lists, the clear command and browsing.
#include "TestSupport.h"

#include "data/DataSource.h"
#include "data/Schema.h"

#include <QtTest>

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
        p.clickTimetableList(); // the same timetable, clicked
        QCOMPARE(p.visitedTeacher(), QString());
        QCOMPARE(p.form.text("DataCombo2"), QString());
        for (const CellRecord &cell : p.grid.cells)
            QCOMPARE(cell.text, QString());
        p.setListText("DataCombo5", QStringLiteral("جدول رمضان"));
        QCOMPARE(p.timetableKey(), QStringLiteral("00012"));
        QVERIFY(p.teacherView());
    }

    // Two teachers of one name, two timetables of one name: the entry the
    // user chose decides, and start-up warns of the shared teacher name.
    void sharedNamesChosenByPosition()
    {
        QTemporaryDir folder;
        const QString snapshot = editedSnapshot(
            folder, "sample/vbwintbl.mdb",
            {"UPDATE TECH SET TchNam = (SELECT TchNam FROM TECH WHERE TchCod = 4) WHERE TchCod = 5",
             "UPDATE SDBTBNMC SET TBLNAM = (SELECT TBLNAM FROM SDBTBNMC ORDER BY rowid LIMIT 1) "
             "WHERE rowid = (SELECT rowid FROM SDBTBNMC ORDER BY rowid LIMIT 1 OFFSET 1)"});
        QVERIFY(!snapshot.isEmpty());
        School school;
        QVERIFY(school.reloadTimetable(snapshot));
        Planner &p = school.p();
        QCOMPARE(school.ui.messages.size(), 1);
        QVERIFY(school.ui.messages[0].text.contains(Teachers::Mishal));

        const QStringList &teachers = p.form["DataCombo1"].items;
        const int second = int(teachers.lastIndexOf(Teachers::Mishal));
        QVERIFY(second > teachers.indexOf(Teachers::Mishal));
        p.chooseListEntry("DataCombo1", second);
        QCOMPARE(p.form.text("Text2"), QStringLiteral("5"));
        p.chooseListEntry("DataCombo1", int(teachers.indexOf(Teachers::Mishal)));
        QCOMPARE(p.form.text("Text2"), QStringLiteral("4"));
        p.chooseListEntry("DataCombo2", second);
        QCOMPARE(p.form.text("Text8"), QStringLiteral("5"));

        const QString firstKey = p.timetableKey();
        p.chooseListEntry("DataCombo5", 1);
        QCOMPARE(p.form.text("DataCombo5"), p.form["DataCombo5"].items[0]);
        QVERIFY(p.timetableKey() != firstKey);
        QCOMPARE(p.timetableKey(), "000" + p.form["DataCombo5"].values[1].toString());
    }

    void clearChoiceKeepsTheViewButton()
    {
        School school;
        Planner &p = school.p();
        p.showWeek();
        QVERIFY(!p.form.enabled("Command7"));
        p.clearChoice();
        QVERIFY(!p.form.enabled("Command7"));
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
