// The solved term plan on the sample school: every hard condition holds
// against the timetable and the bookings that stay, the bookings it makes
// are the rows the add command writes, and a clash found at the last
// moment writes nothing.
#include "TestSupport.h"

#include "data/Schema.h"
#include "data/Vocabulary.h"
#include "planning/PlanBookings.h"
#include "planning/WeekGrid.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

namespace {

// Every row of a table, each as one text, in table order.
QStringList rowsOf(const QString &table, const QString &where = {})
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
    query.exec("SELECT * FROM " + table + (where.isEmpty() ? QString() : " WHERE " + where) + " ORDER BY rowid");
    QStringList rows;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.value(i).isNull() ? QStringLiteral("<null>") : query.value(i).toString());
        rows << values.join('|');
    }
    return rows;
}

PlanProblem::Request sampleRequest(const Planner &p)
{
    PlanProblem::Request request;
    request.term = "1";
    request.timetableKey = p.timetableKey();
    request.firstWeek = Weeks::First;
    request.lastWeek = Weeks::Fourth;
    request.administrator = Vocabulary::administrators().first();
    return request;
}

// The default plan of the sample school's first four weeks.
bool solvedSample(const Planner &p, PlanProblem &problem, PlanResult &result)
{
    QString error;
    if (!problem.load(sampleRequest(p), p.lookups, error)) {
        qWarning() << error;
        return false;
    }
    PlanSolver::solve(problem, 20, result);
    return true;
}

} // namespace

class TermPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void everyConditionHolds_data()
    {
        QTest::addColumn<PlanProblem::Specialty>("specialty");
        QTest::addColumn<int>("visitors");
        QTest::addColumn<int>("perWeek");
        QTest::newRow("two visitors, specialty preferred") << PlanProblem::Specialty::Preferred << 2 << 1;
        QTest::newRow("three visitors, specialty ignored") << PlanProblem::Specialty::Ignored << 3 << 2;
        QTest::newRow("one visitor, specialty required") << PlanProblem::Specialty::Required << 1 << 1;
    }
    void everyConditionHolds()
    {
        QFETCH(PlanProblem::Specialty, specialty);
        QFETCH(int, visitors);
        QFETCH(int, perWeek);
        School school;
        Planner &p = school.p();
        PlanProblem::Request request = sampleRequest(p);
        request.specialty = specialty;
        request.visitorsPerVisit = visitors;
        request.maxVisitsPerWeek = perWeek;
        request.visitsPerTeacher = 2;
        request.notVisiting = {Teachers::Othman};
        PlanProblem problem;
        QString error;
        QVERIFY2(problem.load(request, p.lookups, error), qPrintable(error));
        PlanResult result;
        PlanSolver::solve(problem, 6, result);
        QVERIFY(result.visitsPlaced > 0);

        // Who is where already, from the bookings that stay.
        QSet<QString> taken; // week, cell, name
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(
            query.exec(QStringLiteral(
                           R"(SELECT "الاسبوع", "رقم_الحصة", "اسم_المعلم_المزار" FROM zearah WHERE "الفصل_الدراسي" = '1'
               AND "رقم_الجدول" = '%1' UNION ALL SELECT "الاسبوع", "رقم_الحصة", "اسم_المعلم_الزائر" FROM zearah1
               WHERE "الفصل_الدراسي" = '1' AND "رقم_الجدول" = '%1')")
                           .arg(p.timetableKey())));
        while (query.next())
            taken.insert(query.value(0).toString() + '/' + query.value(1).toString() + '/' + query.value(2).toString());

        QHash<QString, int> perTeacher, visitedInWeek, madeInWeek;
        for (const PlanVisit &visit : result.visits) {
            const PlanProblem::Slot &slot = problem.candidates()[visit.slot];
            const PlanProblem::Teacher &visited = problem.teachers()[slot.visited];
            const QString week = problem.weeks()[slot.week].name;
            QVERIFY(visited.lessonAt.contains(slot.cell)); // a lesson, not a reserve period
            QCOMPARE(int(visit.visitors.size()), visitors);
            QVERIFY(++visitedInWeek[visited.name + week] == 1);
            ++perTeacher[visited.name];
            QStringList people{visited.name};
            for (int t : visit.visitors) {
                const PlanProblem::Teacher &visitor = problem.teachers()[t];
                QVERIFY(visitor.name != Teachers::Othman);
                QVERIFY(!visitor.lessonAt.contains(slot.cell)); // free in that period
                QVERIFY(++madeInWeek[visitor.name + week] + problem.visitsMadeInWeek(t, slot.week) <= perWeek);
                if (specialty == PlanProblem::Specialty::Required)
                    QCOMPARE(visitor.specialty, visited.specialty);
                people << visitor.name;
            }
            for (const QString &name : people) {
                const QString key = week + '/' + QString::number(slot.cell) + '/' + name;
                QVERIFY2(!taken.contains(key), qPrintable(key)); // once in a cell, bookings and plan together
                taken.insert(key);
            }
        }
        for (int t = 0; t < problem.teachers().size(); ++t)
            QVERIFY(perTeacher.value(problem.teachers()[t].name) <= problem.visitsOwed(t));
    }

    // A planned visit and the same visit booked by hand write the same rows.
    void bookingsAreTheAddCommandsRows()
    {
        School school;
        Planner &p = school.p();
        PlanProblem problem;
        PlanResult result;
        QString error;
        QVERIFY(solvedSample(p, problem, result));
        QVERIFY(!result.visits.isEmpty());
        const PlanVisit visit = result.visits.first();
        const PlanProblem::Slot &slot = problem.candidates()[visit.slot];
        const QStringList bookingsBefore = rowsOf("zearah"), visitorsBefore = rowsOf("zearah1");

        // By hand, as the window does it.
        p.chooseTerm("1");
        p.chooseWeek(problem.weeks()[slot.week].name);
        p.chooseTeacher(TeacherRole::Visited, problem.teachers()[slot.visited].name);
        const TeacherRole roles[] = {TeacherRole::FirstVisitor, TeacherRole::SecondVisitor, TeacherRole::ThirdVisitor};
        for (int v = 0; v < visit.visitors.size(); ++v)
            p.chooseTeacher(roles[v], problem.teachers()[visit.visitors[v]].name);
        p.setAdministrator(Vocabulary::administrators().first());
        p.selectCell(slot.cell);
        QVERIFY(p.state.commands.addVisit);
        p.addVisit();
        const QStringList byHand = rowsOf("zearah").mid(bookingsBefore.size());
        const QStringList visitorsByHand = rowsOf("zearah1").mid(visitorsBefore.size());
        QCOMPARE(byHand.size(), 1);

        // Undone, then booked from the plan.
        QSqlQuery undo(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(undo.exec(QStringLiteral("DELETE FROM zearah WHERE rowid > %1").arg(bookingsBefore.size())));
        QVERIFY(undo.exec(QStringLiteral("DELETE FROM zearah1 WHERE rowid > %1").arg(visitorsBefore.size())));
        QStringList clashes;
        QVERIFY2(PlanBookings::apply(PlanBookings::bookings(problem, {visit}, p.lookups), clashes, error),
                 qPrintable(error + clashes.join('\n')));
        QCOMPARE(rowsOf("zearah").mid(bookingsBefore.size()), byHand);
        QCOMPARE(rowsOf("zearah1").mid(visitorsBefore.size()), visitorsByHand);
    }

    // Booked meanwhile: the plan is refused whole, with the clash named.
    void clashAtTheLastMomentWritesNothing()
    {
        School school;
        Planner &p = school.p();
        PlanProblem problem;
        PlanResult result;
        QString error;
        QVERIFY(solvedSample(p, problem, result));
        QVERIFY(result.visits.size() >= 2);
        const QVector<PlanBookings::Booking> bookings = PlanBookings::bookings(problem, result.visits, p.lookups);
        // Another copy books the second visit's first visitor into its cell.
        QVector<QVariant> other = bookings[1].visitorRows.first();
        other[Schema::BkVisited] = QStringLiteral("معلم آخر");
        QSqlQuery insert(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        insert.prepare("INSERT INTO zearah1 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const QVariant &value : other)
            insert.addBindValue(value);
        QVERIFY(insert.exec());
        const int bookingCount = int(rowsOf("zearah").size()), visitorCount = int(rowsOf("zearah1").size());

        QStringList clashes;
        QVERIFY(!PlanBookings::apply(bookings, clashes, error));
        QCOMPARE(clashes.size(), 1);
        QVERIFY2(clashes.first().contains(bookings[1].people[1]), qPrintable(clashes.first()));
        QCOMPARE(int(rowsOf("zearah").size()), bookingCount);
        QCOMPARE(int(rowsOf("zearah1").size()), visitorCount);
    }

    void refusedRequests_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("visitors");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown week") << "الاسبوع المئة" << Weeks::Fourth << 2 << "لا يوجد في الفصل 1 أسبوع باسم";
        QTest::newRow("weeks reversed") << Weeks::Fourth << Weeks::First << 2 << "يأتي بعد";
        QTest::newRow("four visitors") << Weeks::First << Weeks::Fourth << 4 << "من 1 إلى 3";
    }
    void refusedRequests()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, visitors);
        QFETCH(QString, message);
        School school;
        PlanProblem::Request request = sampleRequest(school.p());
        request.firstWeek = first;
        request.lastWeek = last;
        request.visitorsPerVisit = visitors;
        PlanProblem problem;
        QString error;
        QVERIFY(!problem.load(request, school.p().lookups, error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TermPlanTest)
#include "test_term_plan.moc"
