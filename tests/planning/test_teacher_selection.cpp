// The timetable and teacher lists, the clear command and browsing.
#include "TestSupport.h"

#include "data/DataSource.h"
#include "data/Schema.h"

#include <QtTest>

// Drives a Planner through its choice, clear and browsing calls and compares the state it
// publishes after each step: list texts, teacher codes, counters, grid cells and command flags.
// Every slot builds its own School and takes the Planner from it, and the order of calls within a
// slot matters, since each check relies on the selections made before it. Messages the planner
// raises are read from the school's ui, and two slots change the data first, one the timetable
// snapshot and one the bookings table.
class TeacherSelectionTest : public QObject
{
    Q_OBJECT
private slots:
    void timetableChoiceEmptiesTeachersAndGrid()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Fifth);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman);
        // The key does not change here, so the emptying checked below has to come from the click
        // itself and not from a difference between old and new timetable.
        p.clickTimetableList(); // the same timetable, clicked
        QCOMPARE(p.visitedTeacher(), QString());
        QCOMPARE(p.state.visitors[0].list.text, QString());
        for (const CellLook &cell : p.state.grid.looks())
            QCOMPARE(cell.text, QString());
        p.chooseTimetable(QStringLiteral("جدول رمضان"));
        QCOMPARE(p.timetableKey(), QStringLiteral("00012"));
        QVERIFY(p.teacherView());
    }

    // Two teachers of one name, two timetables of one name: the entry the
    // user chose decides, and start-up warns of the shared teacher name.
    void sharedNamesChosenByPosition()
    {
        // QTemporaryDir deletes its directory when destroyed. Declared before school, it is
        // destroyed after it, so the directory outlasts the school that loads from it.
        QTemporaryDir folder;
        // Only the names are made equal. Teacher 5 takes the name of teacher 4 and the second
        // timetable row that of the first, while their codes stay different, so the codes can show
        // which entry was taken.
        const QString snapshot =
            editedSnapshot(folder, "sample/vbwintbl.mdb",
                           {"UPDATE TECH SET TchNam = (SELECT TchNam FROM TECH WHERE TchCod = 4) WHERE TchCod = 5",
                            "UPDATE SDBTBNMC SET TBLNAM = (SELECT TBLNAM FROM SDBTBNMC ORDER BY rowid LIMIT 1) "
                            "WHERE rowid = (SELECT rowid FROM SDBTBNMC ORDER BY rowid LIMIT 1 OFFSET 1)"});
        QVERIFY(!snapshot.isEmpty());
        School school;
        QVERIFY(school.reloadTimetable(snapshot));
        Planner &p = school.p();
        // The count covers everything since the School was built, so the shared timetable name
        // must not add a second message.
        QCOMPARE(school.ui.messages.size(), 1);
        QVERIFY(school.ui.messages[0].text.contains(Teachers::Mishal));

        const QStringList &teachers = p.state.visited.list.names;
        const int second = int(teachers.lastIndexOf(Teachers::Mishal));
        // If the name stood in the list only once, both searches would give the same index and the
        // choices below would prove nothing.
        QVERIFY(second > teachers.indexOf(Teachers::Mishal));
        p.chooseTeacherEntry(TeacherRole::Visited, second);
        QCOMPARE(p.state.visited.code, QStringLiteral("5"));
        p.chooseTeacherEntry(TeacherRole::Visited, int(teachers.indexOf(Teachers::Mishal)));
        QCOMPARE(p.state.visited.code, QStringLiteral("4"));
        // The index comes from the visited list, so this also needs the visitor list to keep the
        // same order. Teacher 4 is the visited one by now: an equal name with another code is not
        // a self-visit.
        p.chooseTeacherEntry(TeacherRole::FirstVisitor, second);
        QCOMPARE(p.state.visitors[0].code, QStringLiteral("5"));

        const QString firstKey = p.timetableKey();
        p.chooseTimetableEntry(1);
        // Both entries carry this text, so it cannot tell which was chosen; only the key below
        // can.
        QCOMPARE(p.state.timetable.text, p.state.timetable.names[0]);
        QVERIFY(p.timetableKey() != firstKey);
        // A key is "000" followed by the timetable's code, so code 12 gives "00012".
        QCOMPARE(p.timetableKey(), "000" + p.state.timetable.codes[1].toString());
    }

    // A teacher is never his own visitor; an empty list's counters say "x".
    void noSelfVisitAndEmptyCounters()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Fifth);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        p.chooseTeacher(TeacherRole::SecondVisitor, Teachers::Mishal);
        // The refused choice leaves the visitor list empty, which is why its counter reads "x" and
        // not "0".
        QCOMPARE(p.state.visitors[1].name(), QString());
        QVERIFY(school.ui.messages.last().text.contains(Teachers::Mishal));
        QCOMPARE(p.state.visitors[1].termCount, QStringLiteral("x"));
        p.chooseTeacher(TeacherRole::SecondVisitor, Teachers::Othman);
        QCOMPARE(p.state.visitors[1].termCount, QStringLiteral("1"));
        p.clearChoice();
        QCOMPARE(p.state.visited.termCount, QStringLiteral("x"));
        QCOMPARE(p.state.visitors[1].weekCount, QStringLiteral("x"));
    }

    // Clearing keeps whichever view is showing: the week view stays after showWeek, and the
    // teacher view stays once a teacher has been chosen.
    void clearChoiceKeepsTheViewButton()
    {
        School school;
        Planner &p = school.p();
        p.showWeek();
        QVERIFY(!p.teacherView());
        p.clearChoice();
        QVERIFY(!p.teacherView());
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        p.clearChoice();
        QVERIFY(p.teacherView());
        for (const CellLook &cell : p.state.grid.looks())
            QCOMPARE(cell.text, QString());
    }

    void browsesThroughThreeBookings()
    {
        School school;
        DataSource bookings(VisitsDatabase::ConnectionName);
        bookings.setTable(Schema::Bookings);
        // The three rows differ only in the visited teacher and share period number 2, so they all
        // fall into cell 2 and are browsed in the order they were added.
        for (const QString teacher : {"A", "B", "C"})
            bookings.addRow({"1",
                             Weeks::First,
                             "السبت",
                             "1447/03/02",
                             "الحصة الثالثة",
                             "c",
                             "s",
                             teacher,
                             "v",
                             {},
                             {},
                             "v\r\n",
                             "مدير المدرسة",
                             2,
                             "0001"});
        Planner &p = school.p();
        // No week is chosen first, so the planner must already stand on Weeks::First for these
        // bookings to appear.
        p.showWeek();
        QCOMPARE(p.state.grid.look(2).text, QStringLiteral("مشتركه"));
        p.selectCell(2);
        QCOMPARE(p.state.details.visitedTeacher, QStringLiteral("A"));
        QVERIFY(!p.state.commands.previousBooking);
        QVERIFY(p.state.commands.nextBooking);
        p.nextBooking();
        QCOMPARE(p.state.details.visitedTeacher, QStringLiteral("B"));
        QVERIFY(p.state.commands.previousBooking && p.state.commands.nextBooking);
        p.nextBooking();
        QCOMPARE(p.state.details.visitedTeacher, QStringLiteral("C"));
        QVERIFY(p.state.commands.previousBooking);
        QVERIFY(!p.state.commands.nextBooking);
        p.nextBooking(); // past the end: nothing changes, nothing is read
        QCOMPARE(p.state.details.visitedTeacher, QStringLiteral("C"));
        p.previousBooking();
        p.previousBooking();
        QCOMPARE(p.state.details.visitedTeacher, QStringLiteral("A"));
        QVERIFY(!p.state.commands.previousBooking);
        // Stepping back from the first booking leaves A in place and does not wrap round to C.
        p.previousBooking();
        QCOMPARE(p.state.details.visitedTeacher, QStringLiteral("A"));
        // Another handler's selection does not move the browsing.
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        // Browsing stood on A before the teacher was chosen, so one step forward must give B.
        p.nextBooking();
        QCOMPARE(p.state.details.visitedTeacher, QStringLiteral("B"));
    }
};

QTEST_GUILESS_MAIN(TeacherSelectionTest)
#include "test_teacher_selection.moc"
