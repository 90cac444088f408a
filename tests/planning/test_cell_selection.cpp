// A click on a grid cell: the fields, the clash warnings, the commands it
// enables and the date of the clicked day.
#include "TestSupport.h"

#include "data/Schema.h"

#include <QSqlQuery>
#include <QtTest>
#include <functional>

namespace {
const QString Hassan = QStringLiteral("حسن ظافر الشهراني");    // visits teacher 7 at cell 26 in week 5
const QString Ibrahim = QStringLiteral("إبراهيم حسين الشمري"); // has a lesson at TBLCOL 24
const int Cell24 = 26;                                         // TBLCOL 24: Tuesday, period 3
} // namespace

// Each test clicks a cell with selectCell and looks at what the click left in the planner's state:
// the fields, the commands and the messages shown.
class CellSelectionTest : public QObject
{
    Q_OBJECT

    static void choose(Planner &p, const QString &visited, const QString &first = {}, const QString &second = {},
                       const QString &third = {})
    {
        // Sets week 5 and every teacher role, empty names included. These choices repaint the grid
        // and drop the clicked cell, so the click has to come after them.
        p.chooseWeek(Weeks::Fifth);
        p.chooseTeacher(TeacherRole::Visited, visited);
        p.chooseTeacher(TeacherRole::FirstVisitor, first);
        p.chooseTeacher(TeacherRole::SecondVisitor, second);
        p.chooseTeacher(TeacherRole::ThirdVisitor, third);
    }

    static QStringList enabledCommands(const Planner &p) { return enabledCellCommands(p.state.commands); }

private slots:
    // The six values are day, month and year of the week's first day and then of its last. Day 0
    // is Saturday and day 4 Wednesday, so 5/3 to 9/3 gives 5 + 4 = 9 for Wednesday.
    void cellDates_data()
    {
        QTest::addColumn<QVariantList>("dates");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one month, Saturday") << QVariantList{5, 3, 1447, 9, 3, 1447} << 0 << "1447/03/05";
        QTest::newRow("one month, Wednesday") << QVariantList{5, 3, 1447, 9, 3, 1447} << 4 << "1447/03/09";
        // The five days from 28 to 2 are 28, 29, 30, 1, 2, so this month has 30 days. Monday, day
        // 2, is still in it and Tuesday is the first of the next.
        QTest::newRow("28 to 2, Monday") << QVariantList{28, 4, 1447, 2, 5, 1447} << 2 << "1447/04/30";
        QTest::newRow("28 to 2, Tuesday") << QVariantList{28, 4, 1447, 2, 5, 1447} << 3 << "1447/05/01";
        QTest::newRow("28 to 2, Wednesday") << QVariantList{28, 4, 1447, 2, 5, 1447} << 4 << "1447/05/02";
        // From 27 to 2 the days are 27, 28, 29, 1, 2, so the month has 29 days. Its length follows
        // from both ends of the week and cannot be a fixed 30.
        QTest::newRow("27 to 2, Monday") << QVariantList{27, 5, 1447, 2, 6, 1447} << 2 << "1447/05/29";
        QTest::newRow("27 to 2, Tuesday") << QVariantList{27, 5, 1447, 2, 6, 1447} << 3 << "1447/06/01";
        QTest::newRow("padding") << QVariantList{3, 5, 1431, 7, 5, 1431} << 2 << "1431/05/05";
        // The days are 29, 30, 1, 2, 3, so Monday is the first of month 1 and has to take the year
        // from the end of the week as well.
        QTest::newRow("year end") << QVariantList{29, 12, 1446, 3, 1, 1447} << 2 << "1447/01/01";
        // One missing value gives an empty date, even though the day asked for would lie near a
        // known start.
        QTest::newRow("missing part") << QVariantList{5, QVariant(), 1447, 9, 3, 1447} << 1 << "";
    }
    void cellDates()
    {
        QFETCH(QVariantList, dates);
        QFETCH(int, day);
        QFETCH(QString, expected);
        School school;
        Planner &p = school.p();
        // Writes the week's dates and the day straight into the state, so the calculation is
        // tested without a stored week or a click.
        for (int i = 0; i < 6; ++i)
            p.state.weekDates[i] = dates[i];
        p.state.selectedDay = day;
        QCOMPARE(p.cellDate(), expected);
    }

    void freeLessonFillsTheFields()
    {
        School school;
        Planner &p = school.p();
        choose(p, Teachers::Mishal, Teachers::Othman);
        p.selectCell(Cell24);
        QCOMPARE(p.state.details.day, QStringLiteral("الثلاثاء"));
        QCOMPARE(p.state.details.date, QStringLiteral("1447/04/03")); // week 5 runs from 30/3 into month 4
        QCOMPARE(p.state.details.period, QStringLiteral("الحصة الثالثة"));
        QCOMPARE(p.state.details.className, QStringLiteral("الأول/3"));
        QCOMPARE(p.state.details.subject, QStringLiteral("الرياضيات"));
        QCOMPARE(p.state.details.visitedTeacher, Teachers::Mishal);
        QCOMPARE(p.state.details.visitors, Teachers::Othman + "\r\n");
        // A free visitor is chosen, so the click offers the visit alone. Strategy lessons and
        // follow-ups are offered when no visitor remains, as the tests below show.
        QCOMPARE(enabledCommands(p), QStringList{"addVisit"});
        QVERIFY(school.ui.messages.isEmpty());
    }

    void clashWarnsAndKeepsTheFreeVisitor()
    {
        School school;
        Planner &p = school.p();
        // Hassan is already booked for another visit at this cell and week, and Othman is free.
        // One warning comes for Hassan, and the visit stays possible with Othman alone.
        choose(p, Teachers::Mishal, Hassan, Teachers::Othman);
        p.selectCell(Cell24);
        QCOMPARE(school.ui.messages.size(), 1);
        const MessageRequest &warning = school.ui.messages[0];
        QCOMPARE(warning.title, QStringLiteral("تحذير"));
        QCOMPARE(warning.icon, MessageRequest::NoIcon);
        QCOMPARE(warning.buttons, MessageRequest::OkOnly);
        QCOMPARE(warning.text, QStringLiteral(" ( الاستاذ/ حسن ظافر الشهراني ) مشغول فى هذه الحصة فى زيارة ( الاستاذ/ "
                                              "مشعل سعود المري ) انصحك بتغير الاسبوع"));
        QCOMPARE(p.state.details.visitors, Teachers::Othman + "\r\n");
        QCOMPARE(enabledCommands(p), QStringList{"addVisit"});
    }

    // A clash check that cannot read the visitor rows says so, with the
    // engine's words, and never calls the visitor free.
    void unreadableClashCheckBooksNothing()
    {
        School school;
        Planner &p = school.p();
        choose(p, Teachers::Mishal, Teachers::Othman);
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        // Renaming the table makes the query for the visitor's other bookings fail. The old table
        // name in the message can then only come from the database engine's error text.
        QVERIFY(query.exec("ALTER TABLE zearah1 RENAME TO zearah1_gone"));
        p.selectCell(Cell24);
        QCOMPARE(school.ui.messages.size(), 1);
        QCOMPARE(school.ui.messages[0].icon, MessageRequest::Warning);
        QVERIFY(school.ui.messages[0].text.contains(Teachers::Othman));
        QVERIFY(school.ui.messages[0].text.contains(QStringLiteral("zearah1")));
        QCOMPARE(p.state.details.visitors, QString());
        // Unlike a busy visitor, a failed check leaves no command at all, not even the strategy
        // lesson and the follow-up.
        QCOMPARE(enabledCommands(p), QStringList());
    }

    void onlyMarkedVisitorBusy()
    {
        School school;
        Planner &p = school.p();
        choose(p, Teachers::Mishal, Hassan);
        p.selectCell(Cell24);
        QCOMPARE(school.ui.messages.size(), 1);
        QCOMPARE(p.state.details.visitors, QString());
        // Once the busy visitor is dropped nobody is left, so the click offers the same commands
        // as one made without a visitor.
        QCOMPARE(enabledCommands(p), (QStringList{"addStrategy", "addFollowUp"}));
    }

    void noMarkNoQuery()
    {
        School school;
        Planner &p = school.p();
        choose(p, Teachers::Mishal);
        p.selectCell(Cell24);
        QVERIFY(school.ui.messages.isEmpty());
        QCOMPARE(enabledCommands(p), (QStringList{"addStrategy", "addFollowUp"}));
    }

    // Anything that repaints the grid leaves no command acting on the cell
    // clicked before it, until the next click.
    void repaintDropsTheClickedCell_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("week") << 0;
        QTest::newRow("term") << 1;
        QTest::newRow("timetable") << 2;
        QTest::newRow("visited teacher") << 3;
        QTest::newRow("visitor") << 4;
        QTest::newRow("reserve periods") << 5;
        QTest::newRow("clear") << 6;
        QTest::newRow("week view") << 7;
        QTest::newRow("typed week") << 8;
    }

    void repaintDropsTheClickedCell()
    {
        QFETCH(int, change);
        School school;
        Planner &p = school.p();
        choose(p, Teachers::Mishal);
        p.selectCell(Cell24);
        // Books a follow-up and clicks it again so that two commands are enabled before the
        // change. An empty list afterwards then shows that the change switched them off.
        p.addFollowUp();
        p.selectCell(Cell24);
        QCOMPARE(enabledCommands(p), (QStringList{"deleteFollowUp", "reassignAdministrator"}));
        const std::function<void()> changes[] = {
            [&] { p.chooseWeek(Weeks::Sixth); },
            [&] { p.chooseTerm(QStringLiteral("2")); },
            [&] { p.chooseTimetable(QStringLiteral("جدول رمضان")); },
            [&] { p.chooseTeacher(TeacherRole::Visited, Teachers::Othman); },
            [&] { p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman); },
            [&] { p.setReservePeriodsFree(false); },
            [&] { p.clearChoice(); },
            [&] { p.showWeek(); },
            [&] { p.typeWeek(QStringLiteral("اسبوع مكتوب")); },
        };
        changes[change]();
        QCOMPARE(enabledCommands(p), QStringList());
    }

    // After the clear command or a click on the timetable list the cells
    // stay enabled but hold no lesson: a click enables no booking command.
    void clearedCellStoresNothing()
    {
        // The two ways of clearing run on separate Schools, so the second does not start from the
        // state the first left.
        for (bool clickTimetable : {false, true}) {
            School school;
            Planner &p = school.p();
            choose(p, Teachers::Mishal);
            clickTimetable ? p.clickTimetableList() : p.clearChoice();
            // The cell still accepts a click, so the missing commands come from the missing lesson
            // and not from a disabled cell.
            QVERIFY(p.state.grid.look(Cell24).enabled);
            p.selectCell(Cell24);
            QCOMPARE(enabledCommands(p), QStringList());
        }
    }

    void dayAndPeriodOfTheCorners()
    {
        School school;
        Planner &p = school.p();
        choose(p, Teachers::Mishal);
        // With 8 cells a day, the last cell 39 = 4 * 8 + 7 is the eighth period of day 4, and cell
        // 8 = 1 * 8 + 0 is the first period of day 1. An error of one in the division would show
        // at these edges.
        p.selectCell(39);
        QCOMPARE(p.state.selectedDay, 4);
        QCOMPARE(p.state.details.day, QStringLiteral("الاربعاء"));
        QCOMPARE(p.state.details.period, QStringLiteral("الحصة الثامنة"));
        p.selectCell(8);
        QCOMPARE(p.state.details.day, QStringLiteral("الاحد"));
        QCOMPARE(p.state.details.period, QStringLiteral("الحصة الاولي"));
    }

    void bookedCellShowsTheStoredBooking()
    {
        School school;
        Planner &p = school.p();
        choose(p, Teachers::Mishal);
        // TBLCOL 28 is the seventh period of the fourth day and so cell 3 * 8 + 6 = 30. No visitor
        // was chosen, so the two names shown must come from the stored booking.
        p.selectCell(sampleCell(28)); // booking 10
        QCOMPARE(p.state.details.date, QStringLiteral("1447/04/03"));
        QCOMPARE(p.state.details.period, QStringLiteral("الحصة السابعة"));
        QCOMPARE(p.state.details.visitors, QStringLiteral("عبدالإله أحمد القرني\r\nعبدالرحمن ظافر السلمي\r\n"));
        QCOMPARE(p.state.administrator.text, QStringLiteral("مدير المدرسة"));
        QCOMPARE(enabledCommands(p), (QStringList{"deleteVisit", "reassignAdministrator"}));
    }
};

// Needs no display, as the planner is driven directly. The moc file has to be included here
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(CellSelectionTest)
#include "test_cell_selection.moc"
