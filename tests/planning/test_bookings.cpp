// The booking commands: visits, strategy lessons, follow-ups and the
// administrator, with their confirmations and clash checks.
#include "TestSupport.h"

#include "data/Backups.h"
#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/Vocabulary.h"

#include <QProcess>
#include <QSqlQuery>
#include <QtTest>
#include <csignal>

namespace {
const QString Ibrahim = QStringLiteral("إبراهيم حسين الشمري");    // lesson at TBLCOL 24
const QString Abdulilah = QStringLiteral("عبدالإله أحمد القرني"); // lesson at TBLCOL 1 like Mishal
// The grid has 8 cells a day and the timetable 7 columns, so the two numbers drift apart by one
// each day: TBLCOL 24 is 3 * 7 + 3, the third period of the fourth day, which is cell 3 * 8 + 2 =
// 26.
const int Cell24 = 26;
// New bookings in these tests carry this administrator unless the test sets another text first.
const QString Principal = QStringLiteral("مدير المدرسة");
const QString Deputy = QStringLiteral("وكيل المدرسة");

// Counts the stored rows, not what the planner shows. The sample starts with 25 bookings and 43
// visitor rows, and the expected numbers below are counted from there.
int bookings()
{
    return countRows(VisitsDatabase::ConnectionName, Schema::Bookings, {});
}
int visitorRows()
{
    return countRows(VisitsDatabase::ConnectionName, Schema::BookingVisitors, {});
}

// Takes the last row of the table as the newest booking, so it is meant to be called right after
// one was added. The values are read by position and looked up with the Schema::Bk constants.
QVector<QVariant> lastBooking()
{
    DataSource source(VisitsDatabase::ConnectionName);
    source.setTable(Schema::Bookings);
    source.refresh();
    source.moveLast();
    QVector<QVariant> row;
    for (int i = 0; i < Schema::BookingColumnCount; ++i)
        row << source.field(i);
    return row;
}
} // namespace

// Each test starts from a fresh School with the sample's bookings, so what one test adds or
// deletes does not reach the next.
class BookingsTest : public QObject
{
    Q_OBJECT

    static void prepare(Planner &p, const QString &week, const QString &visited, const QString &first = {},
                        const QString &second = {}, const QString &third = {})
    {
        // Choosing a week or a teacher repaints the grid and drops the clicked cell, so a test
        // calls selectCell after this, not before. Roles left out are set to an empty name, which
        // keeps a second call on the same planner from inheriting the visitors of the first.
        p.chooseWeek(week);
        p.chooseTeacher(TeacherRole::Visited, visited);
        p.chooseTeacher(TeacherRole::FirstVisitor, first);
        p.chooseTeacher(TeacherRole::SecondVisitor, second);
        p.chooseTeacher(TeacherRole::ThirdVisitor, third);
    }

private slots:
    void visitWithFirstAndThirdVisitor()
    {
        School school;
        Planner &p = school.p();
        // Ibrahim teaches at TBLCOL 24 himself, so he is left out as second visitor. Two visitor
        // rows are added, 43 + 2 = 45, and the second column stays null instead of the third
        // visitor moving up.
        prepare(p, Weeks::Fifth, Teachers::Mishal, Teachers::Othman, Ibrahim, Teachers::Talal);
        p.selectCell(Cell24);
        QCOMPARE(p.state.details.visitors, Teachers::Othman + "\r\n" + Teachers::Talal + "\r\n");
        p.state.details.className = QStringLiteral("edited"); // stored as edited
        p.addVisit();
        QCOMPARE(bookings(), 26);
        QCOMPARE(visitorRows(), 45);
        const QVector<QVariant> row = lastBooking();
        QCOMPARE(row[Schema::BkVisitor1].toString(), Teachers::Othman);
        QVERIFY(row[Schema::BkVisitor2].isNull());
        QCOMPARE(row[Schema::BkVisitor3].toString(), Teachers::Talal);
        QCOMPARE(row[Schema::BkClass].toString(), QStringLiteral("edited"));
        // Week 5 starts on 30/3 and the cell lies on its fourth day, so the date has passed into
        // month 4.
        QCOMPARE(row[Schema::BkDate].toString(), QStringLiteral("1447/04/03"));
        QCOMPARE(row[Schema::BkCell].toInt(), Cell24);
        QCOMPARE(row[Schema::BkTimetable].toString(), QStringLiteral("0001"));
        QCOMPARE(row[Schema::BkAdministrator].toString(), Principal);
        QCOMPARE(school.ui.beeps, 1);
        QCOMPARE(p.state.grid.look(Cell24).text, QStringLiteral("المعلم لديه زوار"));
        QCOMPARE(p.state.details.visitors, QString()); // the repaint emptied the fields
        // With the command off after the repaint, a second press cannot book the same visit twice;
        // it takes a new click.
        QVERIFY(!p.state.commands.addVisit);
    }

    // After the clash warning the visit is booked for the free visitor
    // alone, and the one left out is named; the busy visitor is never
    // written into a second booking of the period.
    void visitAfterAClashWarningBooksTheFreeVisitors()
    {
        School school;
        Planner &p = school.p();
        const QString visited = QStringLiteral("عبدالرحمن ظافر السلمي");
        const QString busy = QStringLiteral("علي حسن الرشيدي");
        // The busy visitor takes the first role and the free one the second, so the test also
        // shows that the free one keeps his own column when the first is dropped.
        prepare(p, Weeks::Fourth, visited, busy, Teachers::Talal);
        p.selectCell(11);
        QCOMPARE(school.ui.messages.size(), 1);
        QCOMPARE(school.ui.messages[0].title, QStringLiteral("تحذير"));
        QVERIFY(school.ui.messages[0].text.contains(busy));
        QCOMPARE(p.state.details.visitors, Teachers::Talal + "\r\n");
        QVERIFY(p.state.commands.addVisit);
        const int before = bookings(), visitorsBefore = visitorRows();
        p.addVisit();
        QCOMPARE(bookings(), before + 1);
        QCOMPARE(visitorRows(), visitorsBefore + 1);
        const QVector<QVariant> row = lastBooking();
        QVERIFY(row[Schema::BkVisitor1].isNull());
        QCOMPARE(row[Schema::BkVisitor2].toString(), Teachers::Talal);
        QCOMPARE(row[Schema::BkVisitorNames].toString(), Teachers::Talal + "\r\n");
        // The first message came from the click and the second from addVisit, naming the visitor
        // left out. It must not say that he became busy moments ago, because the clash was already
        // known at the click.
        QCOMPARE(school.ui.messages.size(), 2);
        QVERIFY2(school.ui.messages[1].text.contains(busy) && !school.ui.messages[1].text.contains("قبل لحظات"),
                 qPrintable(school.ui.messages[1].text));
        QCOMPARE(school.ui.beeps, 1);
    }

    // What is typed into the names box reaches the row without tabs or
    // other control characters, each name trimmed, one a line.
    void typedNamesAreStoredClean()
    {
        School school;
        Planner &p = school.p();
        prepare(p, Weeks::Fifth, Teachers::Mishal, Teachers::Othman);
        p.selectCell(Cell24);
        // The text holds leading blanks, trailing tabs, a line of just a tab, a control character
        // after the second name and a last line of tabs. Two names must remain, each closed by
        // \r\n.
        p.setVisitorNames("  " + Teachers::Othman + "\t \r\n\t\r\n" + Teachers::Talal + "\x01\r\n\t\t\t");
        p.state.details.className = QStringLiteral("الأول/1\t");
        p.addVisit();
        const QVector<QVariant> row = lastBooking();
        QCOMPARE(row[Schema::BkVisitorNames].toString(), Teachers::Othman + "\r\n" + Teachers::Talal + "\r\n");
        QCOMPARE(row[Schema::BkClass].toString(), QStringLiteral("الأول/1"));
    }

    // Browsing a shared cell of the week view, then deleting one of its
    // bookings as the visited teacher: the browse buttons never step to it.
    void browsingAfterADeleteSkipsTheDeletedBooking()
    {
        School school;
        Planner &p = school.p();
        // Searches the weeks for a cell that holds more than one booking, so the test is not tied
        // to a fixed week or cell of the sample. It fails at the check below if there is none.
        int shared = -1;
        for (const QString &week : p.state.week.items) {
            p.chooseWeek(week);
            p.showWeek();
            for (int c = 0; c < WeekGrid::CellCount && shared < 0; ++c)
                if (p.state.grid.cells[c].status == SlotStatus::WeekShared)
                    shared = c;
            if (shared >= 0)
                break;
        }
        QVERIFY(shared >= 0);
        p.selectCell(shared);
        QVERIFY(p.state.commands.nextBooking);
        // The visited teacher serves to tell the bookings of the cell apart, so the next one must
        // show a different name for the rest of the test to mean something.
        const QString firstShown = p.state.details.visitedTeacher;
        p.nextBooking();
        const QString second = p.state.details.visitedTeacher;
        QVERIFY(second != firstShown);
        // The second one's teacher deletes his booking.
        p.chooseTeacher(TeacherRole::Visited, second);
        p.selectCell(shared);
        // The kind of the booking found is not known beforehand, so the test uses whichever delete
        // command the click enabled.
        QVERIFY(p.state.commands.deleteVisit || p.state.commands.deleteStrategy || p.state.commands.deleteFollowUp);
        school.ui.answers << MessageAnswer::Ok;
        if (p.state.commands.deleteVisit)
            p.deleteVisit();
        else if (p.state.commands.deleteStrategy)
            p.deleteStrategy();
        else
            p.deleteFollowUp();
        // Both buttons are pressed in turn for three rounds, so a list of bookings kept from
        // before the delete would show the deleted teacher again.
        for (int step = 0; step < 3; ++step) {
            p.nextBooking();
            QVERIFY(p.state.details.visitedTeacher != second);
            p.previousBooking();
            QVERIFY(p.state.details.visitedTeacher != second);
        }
    }

    void emptiedVisitorsBoxStoresOnlyVisitorRows()
    {
        School school;
        Planner &p = school.p();
        prepare(p, Weeks::Fifth, Teachers::Mishal, Teachers::Othman);
        p.selectCell(Cell24);
        // Emptying the box after the click leaves the chosen first visitor in place. The booking
        // count stays at 25 while one visitor row is added, 43 + 1 = 44.
        p.setVisitorNames({});
        p.addVisit();
        QCOMPARE(bookings(), 25);
        QCOMPARE(visitorRows(), 44);
    }

    // The command is given by the name that enabledCellCommands returns. A tblcol of 0 means that
    // no cell is clicked, since deleting everything does not depend on one.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("tblcol");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("visited");
        QTest::newRow("visit") << "deleteVisit" << 28 << Weeks::Fifth << Teachers::Mishal;
        QTest::newRow("strategy") << "deleteStrategy" << 7 << Weeks::Fifth << QStringLiteral("صالح زايد الأحمدي");
        QTest::newRow("follow-up") << "deleteFollowUp" << 7 << Weeks::Sixth << QStringLiteral("خالد محسن اللحياني");
        QTest::newRow("everything") << "deleteAllBookings" << 0 << Weeks::Fifth << Teachers::Mishal;
    }
    void cancelChangesNothing()
    {
        QFETCH(QString, command);
        QFETCH(int, tblcol);
        QFETCH(QString, week);
        QFETCH(QString, visited);
        School school;
        Planner &p = school.p();
        prepare(p, week, visited);
        if (tblcol)
            p.selectCell(sampleCell(tblcol));
        // Checks that the click really enabled the command. Without this, a cancelled run that
        // changes nothing would prove little.
        if (command != "deleteAllBookings")
            QVERIFY(enabledCellCommands(p.state.commands).contains(command));
        // The same command runs twice, first answered with Cancel and then with OK, so the second
        // run shows that the first was stopped by the answer and not by something else.
        auto run = [&] {
            if (command == "deleteVisit")
                p.deleteVisit();
            else if (command == "deleteStrategy")
                p.deleteStrategy();
            else if (command == "deleteFollowUp")
                p.deleteFollowUp();
            else
                p.deleteAllBookings();
        };
        // One answer is queued, so it is used up by the first run and the second gets the OK that
        // the scripted user interface gives without one.
        school.ui.answers << MessageAnswer::Cancel;
        run();
        QCOMPARE(school.ui.messages.size(), 1);
        QCOMPARE(school.ui.messages[0].title, QStringLiteral("تحذير"));
        QCOMPARE(school.ui.messages[0].icon, MessageRequest::Stop);
        QCOMPARE(school.ui.messages[0].buttons, MessageRequest::OkCancel);
        QVERIFY(school.ui.messages[0].text.contains("\r\n"));
        QCOMPARE(bookings(), 25);
        QCOMPARE(visitorRows(), 43);
        QCOMPARE(school.ui.beeps, 0);
        run(); // OK does it
        QCOMPARE(school.ui.beeps, 1);
        // Less than 25 fits all four rows: the three cell commands remove a single booking and the
        // last one empties the table.
        QVERIFY(bookings() < 25);
    }

    void deletingInASharedCellKeepsTheOtherTeacher()
    {
        School school;
        Planner &p = school.p();
        // Two teachers are visited at cell 11. The planner must show and delete the booking of the
        // chosen one, which takes one booking and its one visitor row: 25 - 1 = 24 and 43 - 1 =
        // 42.
        prepare(p, Weeks::Fourth, QStringLiteral("عبدالمجيد سعود القحطاني")); // booking 9, cell 11
        p.selectCell(11);
        QCOMPARE(p.state.details.visitedTeacher, QStringLiteral("عبدالمجيد سعود القحطاني"));
        p.deleteVisit();
        QCOMPARE(bookings(), 24);
        QCOMPARE(visitorRows(), 42);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::Bookings, {{Schema::CellNumber, 11}}), 1);
        // The cell goes back to the plain lesson of this teacher, although the other teacher's
        // booking is still stored at the same cell number.
        QCOMPARE(p.state.grid.look(11).text, QStringLiteral("الثالث/2\r\nالقرآن الكريم"));
        QVERIFY(!p.state.commands.deleteVisit);
    }

    // A delete that fails half-way is rolled back; pressing again deletes
    // the booking whole, its visitor rows included.
    void failedDeleteCanBeRetried()
    {
        School school;
        Planner &p = school.p();
        prepare(p, Weeks::Fourth, QStringLiteral("عبدالمجيد سعود القحطاني")); // booking 9, cell 11
        p.selectCell(11);
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        // The trigger makes deleting a visitor row fail. ABORT undoes just the failing statement,
        // so a booking row deleted before it returns only if the whole transaction is rolled back.
        QVERIFY(query.exec("CREATE TRIGGER refuse BEFORE DELETE ON zearah1 BEGIN SELECT RAISE(ABORT, 'disk'); END"));
        p.deleteVisit();
        QCOMPARE(school.ui.messages.last().icon, MessageRequest::Warning);
        QCOMPARE(bookings(), 25);
        QCOMPARE(visitorRows(), 43);
        // The command has to stay enabled after the failure, because the retry below presses it
        // again without a new click.
        QVERIFY(p.state.commands.deleteVisit);

        QVERIFY(query.exec("DROP TRIGGER refuse"));
        p.deleteVisit();
        QCOMPARE(bookings(), 24);
        QCOMPARE(visitorRows(), 42);
    }

    // Another copy of the program on the same database: a delete removes only
    // the rows the user saw, and a click first shows what the other wrote.
    void anotherCopysChangesAreRespected()
    {
        School school;
        Planner &p = school.p();
        const QString teacher = QStringLiteral("عبدالمجيد سعود القحطاني"); // booking 9, cell 11
        prepare(p, Weeks::Fourth, teacher);
        p.selectCell(11);
        QVERIFY(p.state.commands.deleteVisit);
        {
            // The second connection stands for the other copy of the program. It lives in its own
            // block because QSqlDatabase and QSqlQuery objects must be gone before removeDatabase,
            // or Qt warns that the connection is still in use.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-copy");
            other.setDatabaseName(school.visits.filePath());
            QVERIFY(other.open());
            QSqlQuery query(other);
            // The booking deleted there and another written under its rowid.
            QVERIFY(query.exec(QStringLiteral(R"(UPDATE zearah SET "اسم_المعلم_المزار" = 'معلم آخر'
                WHERE "اسم_المعلم_المزار" = '%1' AND "رقم_الحصة" = 11)")
                                   .arg(teacher)));
            // Makes sure the change hit exactly one booking. With no row changed, the delete below
            // would simply succeed and the test would check nothing.
            QCOMPARE(query.numRowsAffected(), 1);
            other.close();
        }
        QSqlDatabase::removeDatabase("other-copy");
        // The row still has the rowid seen at the click but another visited teacher. A delete by
        // rowid alone would remove it, so the content has to be compared too; the count stays at
        // 25.
        p.deleteVisit();
        QCOMPARE(bookings(), 25);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::Bookings,
                           {{Schema::VisitedTeacher, QStringLiteral("معلم آخر")}}),
                 1);
        QVERIFY(school.ui.messages.last().text.contains(QStringLiteral("نسخة أخرى")));

        // The next click sees the cell as the other copy left it: no booking
        // of this teacher any more.
        p.selectCell(11);
        QVERIFY(!p.state.commands.deleteVisit);
        QVERIFY(p.state.grid.look(11).text != QStringLiteral("المعلم لديه زوار"));
    }

    void strategyLesson()
    {
        School school;
        Planner &p = school.p();
        prepare(p, Weeks::Fifth, Teachers::Mishal);
        p.selectCell(Cell24);
        p.addStrategy();
        const QVector<QVariant> row = lastBooking();
        // A strategy lesson has no visitor, so the marker text takes the place of the first
        // visitor and of the names. It also gets one visitor row, 43 + 1 = 44, which the delete
        // must remove again.
        QCOMPARE(row[Schema::BkVisitor1].toString(), Vocabulary::StrategyMarker);
        QVERIFY(row[Schema::BkVisitor2].isNull() && row[Schema::BkVisitor3].isNull());
        QCOMPARE(row[Schema::BkVisitorNames].toString(), Vocabulary::StrategyMarker);
        QCOMPARE(row[Schema::BkAdministrator].toString(), Principal);
        QCOMPARE(visitorRows(), 44);
        QCOMPARE(p.state.grid.look(Cell24).text, QStringLiteral("المعلم لديه استراتيجية"));
        QVERIFY(!p.state.commands.addStrategy && !p.state.commands.addFollowUp);
        // A new click is needed: adding the lesson repainted the grid and switched the commands
        // off, and the delete command comes from the stored booking.
        p.selectCell(Cell24);
        QVERIFY(p.state.commands.deleteStrategy);
        p.deleteStrategy();
        QCOMPARE(bookings(), 25);
        QCOMPARE(visitorRows(), 43);
    }

    void followUpClashOnlyInTheSamePeriod()
    {
        School school;
        Planner &p = school.p();
        // Mishal and Abdulilah both teach at TBLCOL 1, which is cell 0. Two different visited
        // teachers in one period leave the administrator as the only thing that can clash.
        prepare(p, Weeks::First, Teachers::Mishal);
        p.selectCell(0);
        p.addFollowUp();
        QCOMPARE(bookings(), 26);
        QCOMPARE(p.state.grid.look(0).text, QStringLiteral("المعلم لديه متابعة ادارية"));

        prepare(p, Weeks::First, Abdulilah);
        p.selectCell(0);
        p.addFollowUp();
        // The count stays at 26, so the refused follow-up wrote nothing. The message names the
        // administrator and the teacher he is already following.
        QCOMPARE(bookings(), 26);
        QCOMPARE(school.ui.messages.size(), 1);
        QCOMPARE(school.ui.messages[0].text, QStringLiteral(" ( مدير المدرسة ) مشغول فى هذه الحصة فى زيارة  ( الاستاذ/ "
                                                            "مشعل عيسى الرويلي ) انصحك بتغير الاسبوع"));
        QVERIFY(p.state.commands.addFollowUp); // another administrator may be tried
        // The refusal kept the clicked cell, so changing the administrator and pressing again is
        // enough: 26 + 1 = 27.
        p.state.administrator.text = Deputy;
        p.addFollowUp();
        QCOMPARE(bookings(), 27);

        // The same administrator in another week or timetable is free.
        prepare(p, QStringLiteral("الاسبوع الثاني"), Abdulilah);
        // The administrator's text outlasts the change of week, so the principal has to be put
        // back to test the one who was busy in the first week.
        p.state.administrator.text = Principal;
        p.selectCell(0);
        p.addFollowUp();
        QCOMPARE(bookings(), 28);
        QCOMPARE(school.ui.messages.size(), 1);
    }

    void reassigningTheAdministrator()
    {
        School school;
        Planner &p = school.p();
        prepare(p, Weeks::First, Teachers::Mishal);
        p.selectCell(0);
        p.addFollowUp(); // the principal follows Mishal
        // The deputy follows Abdulilah in the period where the principal follows Mishal. This is
        // the last row added, so lastBooking reads Abdulilah's booking throughout the test.
        prepare(p, Weeks::First, Abdulilah);
        p.selectCell(0);
        p.state.administrator.text = Deputy;
        p.addFollowUp();
        // The follow-up was just added and its repaint dropped the cell; clicking it again is what
        // enables reassigning.
        p.selectCell(0);
        QVERIFY(p.state.commands.reassignAdministrator);
        // To a busy administrator: refused, the box shows the stored one.
        p.state.administrator.text = Principal;
        p.reassignAdministrator();
        QCOMPARE(school.ui.messages.size(), 1);
        QCOMPARE(p.state.administrator.text, Deputy);
        QCOMPARE(lastBooking()[Schema::BkAdministrator].toString(), Deputy);
        // A refused change switches the command off as well, so the cell is clicked again before
        // the next attempt.
        QVERIFY(!p.state.commands.reassignAdministrator);
        // To a free one: stored.
        p.selectCell(0);
        p.state.administrator.text = QStringLiteral("وكيل المدرسة الثاني");
        p.reassignAdministrator();
        QCOMPARE(lastBooking()[Schema::BkAdministrator].toString(), QStringLiteral("وكيل المدرسة الثاني"));
        // Changing the visited teacher switches the command off.
        p.selectCell(0);
        QVERIFY(p.state.commands.reassignAdministrator);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        QVERIFY(!p.state.commands.reassignAdministrator);
    }

    // A booking under a week the term does not have, or on a day without a
    // date, would be shown nowhere: refused, with the reason.
    void bookingNeedsARealWeek_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("reason");
        QTest::newRow("typed term") << "x" << Weeks::Fifth << QStringLiteral("لا يوجد في الفصل الدراسي «x»");
        QTest::newRow("typed week") << "1"
                                    << "W99" << QStringLiteral("أسبوع باسم «W99»");
        QTest::newRow("week without dates") << "1"
                                            << "undated" << QStringLiteral("لا يُعرف تاريخ هذا اليوم");
    }
    void bookingNeedsARealWeek()
    {
        QFETCH(QString, term);
        QFETCH(QString, week);
        QFETCH(QString, reason);
        School school;
        QSqlQuery undated(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        // Leaves out the date columns, so the week is found in the term but no date can be worked
        // out for its days.
        QVERIFY(undated.exec("INSERT INTO week_code (week_id, term_id, week_name) VALUES (99, 1, 'undated')"));
        Planner &p = school.p();
        prepare(p, Weeks::Fifth, Teachers::Mishal, Teachers::Othman);
        // The typed texts may name nothing in the lists. Typing repaints the grid, so the teachers
        // are chosen again and the cell is clicked after it.
        p.typeTerm(term);
        p.typeWeek(week);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman);
        p.selectCell(Cell24);
        // Calls the commands directly, whether or not the click enabled them, so each of the three
        // has to refuse by itself.
        for (auto command : {&Planner::addVisit, &Planner::addStrategy, &Planner::addFollowUp}) {
            // Counting the messages before the call makes sure that this command gave a reason,
            // and not one of those before it.
            const int asked = int(school.ui.messages.size());
            (p.*command)();
            QCOMPARE(bookings(), 25);
            QVERIFY(school.ui.messages.size() > asked);
            QVERIFY2(school.ui.messages.last().text.contains(reason), qPrintable(school.ui.messages.last().text));
        }
    }

    void deleteEverything()
    {
        School school;
        Planner &p = school.p();
        prepare(p, Weeks::Fifth, Teachers::Mishal);
        // A copy of the cells, compared after the delete to show that the grid keeps its old
        // content until something repaints it.
        const auto before = p.state.grid.cells;
        // The question says how much goes, and Enter would cancel it.
        school.ui.answers = {MessageAnswer::Cancel};
        p.deleteAllBookings();
        QCOMPARE(bookings(), 25);
        const MessageRequest asked = school.ui.messages.last();
        QVERIFY(asked.cancelByDefault);
        QVERIFY2(asked.text.contains(QStringLiteral("سيُحذف 25 حجزا، من الفصول الدراسية: 1")), qPrintable(asked.text));
        p.deleteAllBookings();
        QCOMPARE(bookings(), 0);
        QCOMPARE(visitorRows(), 0);
        QVERIFY(p.state.grid.cells == before); // not repainted
        QCOMPARE(school.ui.beeps, 1);

        // The rows are in the backup taken just before.
        const QVector<Backups::BackupInfo> backups = Backups(school.folder.path()).list();
        // The command ran twice but there is one backup, so the cancelled run left none. Its count
        // of 25 shows that it was taken before the rows were deleted.
        QCOMPARE(backups.size(), 1);
        QVERIFY(backups[0].path.contains("delete-all"));
        QCOMPARE(backups[0].bookings, 25);
    }

    // Nothing is deleted without its backup.
    void deleteEverythingNeedsItsBackup()
    {
        School school;
        // A plain file with the name of the backup folder keeps that folder from being created, so
        // the backup fails and the delete must stop with a warning.
        QFile blocker(QDir(school.folder.path()).filePath("backups"));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
        blocker.close();
        school.p().deleteAllBookings();
        QCOMPARE(bookings(), 25);
        QCOMPARE(school.ui.messages.last().icon, MessageRequest::Warning);
        QVERIFY(school.ui.messages.last().text.contains(QStringLiteral("نسخة احتياطية")));
    }

    // A process killed between a booking's row and its visitor rows leaves
    // the whole booking or none of it.
    void killedMidBookingLeavesNoHalf()
    {
        // The folder belongs to this process and outlives the child, so the database the child
        // left behind can be opened and counted afterwards.
        QTemporaryDir folder;
        QProcess child;
        child.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The child is this same program. The variable makes main book a visit in the folder and
        // die instead of running the tests, so it does not start a child of its own.
        environment.insert("TALVORIS_KILL_MID_BOOKING", folder.path());
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {"killedMidBookingLeavesNoHalf"});
        QVERIFY(child.waitForFinished(60000));
        // CrashExit shows that the kill really happened. A child that got to its end would exit
        // normally and leave nothing to test.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        VisitsDatabase visits;
        QVERIFY(visits.open(folder.path()));
        // The sample's rows are there, so the import was kept, and the half-written booking is
        // gone. A lone booking row would give 26 and 43.
        QCOMPARE(bookings(), 25);
        QCOMPARE(visitorRows(), 43);
    }
};

// In the child: book a visit in the folder given and die in the middle.
static int killMidBooking(const QString &folderPath)
{
    // Builds by hand what the test needs, because the database has to lie in the folder the parent
    // will look at. The databases are opened before the planner's lookups are built from them.
    VisitsDatabase visits;
    visits.open(folderPath);
    visits.importLegacy(fixture("legacy/zeart.mdb"));
    TimetableDatabase timetable;
    timetable.load(fixture("sample/vbwintbl.mdb"));
    ScriptedUi ui;
    Planner p(ui);
    p.lookups.build();
    p.startUp();
    p.chooseWeek(Weeks::Fifth);
    p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
    p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman);
    p.selectCell(Cell24);
    // The hook runs after the booking row and before its visitor rows. SIGKILL cannot be caught,
    // so no destructor gets to roll back or close the database.
    p.betweenBookingRows = [] { std::raise(SIGKILL); };
    p.addVisit();
    // Reached only when the hook did not run; the normal exit then fails the parent's check.
    return 0;
}

// A main of its own replaces the usual QTEST macro because the program has two uses: running the
// tests, or acting as the child that is killed. The application object comes first, since the
// tests ask it for the path of the program to start.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray folder = qgetenv("TALVORIS_KILL_MID_BOOKING");
    if (!folder.isEmpty())
        return killMidBooking(QString::fromLocal8Bit(folder));
    BookingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_bookings.moc"
