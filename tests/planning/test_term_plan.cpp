// The solved term plan on the sample school: every hard condition holds
// against the timetable and the bookings that stay, the bookings it makes
// are the rows the add command writes, and a clash found at the last
// moment writes nothing.
#include "PlanChecker.h"
#include "TestSupport.h"

#include "data/Schema.h"
#include "data/Vocabulary.h"
#include "planning/PlanBookings.h"
#include "planning/PlanFigures.h"
#include "planning/SolverRun.h"
#include "planning/WeekGrid.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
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

// The plan of a request within the time limit; false when the request is refused.
bool solved(const Planner &p, const PlanProblem::Request &request, double seconds, PlanProblem &problem,
            PlanResult &result)
{
    QString error;
    if (!problem.load(request, p.lookups, &error)) {
        qWarning() << error;
        return false;
    }
    PlanSolver::solve(problem, seconds, result);
    return true;
}

// The default plan of the sample school's first four weeks.
bool solvedSample(const Planner &p, PlanProblem &problem, PlanResult &result)
{
    return solved(p, sampleRequest(p), 20, problem, result);
}

// What the independent checker finds wrong with a plan's bookings.
QStringList violationsOf(const Planner &p, const PlanProblem &problem, const PlanResult &result)
{
    return planViolations(PlanBookings::bookings(problem, result.visits, p.lookups), problem.request(),
                          p.lookups.periodsPerDay);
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
        PlanResult result;
        QVERIFY(solved(p, request, 6, problem, result));
        QVERIFY(result.visitsPlaced > 0);
        const QStringList broken = violationsOf(p, problem, result);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    }

    // The checker is worth its name: a visitor who teaches then is caught.
    void checkerCatchesABrokenPlan()
    {
        School school;
        Planner &p = school.p();
        PlanProblem problem;
        PlanResult result;
        QVERIFY(solvedSample(p, problem, result));
        QVector<PlanBookings::Booking> bookings = PlanBookings::bookings(problem, result.visits, p.lookups);
        QVERIFY(!bookings.isEmpty());
        bookings[0].people[1] = bookings[0].people[0]; // the visited teacher as his own visitor
        const QStringList broken = planViolations(bookings, problem.request(), p.lookups.periodsPerDay);
        QVERIFY2(broken.join('\n').contains("is not free") && broken.join('\n').contains("another booking"),
                 qPrintable(broken.join('\n')));
    }

    // Instances small enough to know their best plan by hand: two allowed
    // visitors, two teachers to visit, one week.
    void knownOptima_data()
    {
        QTest::addColumn<int>("perTeacher");
        QTest::addColumn<int>("perWeek");
        QTest::addColumn<bool>("alreadyVisited"); // the first teacher has a visit that week
        QTest::addColumn<int>("placed");
        QTest::addColumn<int>("covered");
        QTest::newRow("the weekly cap binds: one visit") << 1 << 1 << false << 1 << 1;
        QTest::newRow("the cap lifted: both visited") << 1 << 2 << false << 2 << 2;
        // Two visits owed each, one week: nobody can be covered, and the
        // first teacher, visited that week already, gets nothing more.
        QTest::newRow("a booking that stays blocks the week") << 2 << 2 << true << 1 << 0;
    }
    void knownOptima()
    {
        QFETCH(int, perTeacher);
        QFETCH(int, perWeek);
        QFETCH(bool, alreadyVisited);
        QFETCH(int, placed);
        QFETCH(int, covered);
        School school;
        Planner &p = school.p();
        PlanProblem::Request request = sampleRequest(p);
        request.lastWeek = Weeks::First;
        request.maxVisitsPerWeek = perWeek;
        request.visitsPerTeacher = perTeacher;
        for (const QString &name : p.state.visited.list.names) {
            if (name != Teachers::Othman && name != Teachers::TalalG)
                request.notVisiting.insert(name);
            if (name != Teachers::Mishal && name != Teachers::Talal)
                request.notVisited.insert(name);
        }
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(query.exec(QStringLiteral(R"(DELETE FROM zearah WHERE "الفصل_الدراسي" = '1')")));
        QVERIFY(query.exec(QStringLiteral(R"(DELETE FROM zearah1 WHERE "الفصل_الدراسي" = '1')")));
        if (alreadyVisited) {
            query.prepare("INSERT INTO zearah (\"الفصل_الدراسي\", \"الاسبوع\", \"اسم_المعلم_المزار\", "
                          "\"اسم_الزائر_الاول\", \"رقم_الحصة\", \"رقم_الجدول\") VALUES ('1', ?, ?, 'x', 39, ?)");
            query.addBindValue(Weeks::First);
            query.addBindValue(Teachers::Mishal);
            query.addBindValue(p.timetableKey());
            QVERIFY(query.exec());
        }
        PlanProblem problem;
        PlanResult result;
        QVERIFY(solved(p, request, 6, problem, result));
        QVERIFY(result.provenOptimal);
        QCOMPARE(result.visitsPlaced, placed);
        QCOMPARE(result.teachersCovered, covered);
        if (alreadyVisited)
            QCOMPARE(problem.teachers()[problem.candidates()[result.visits.first().slot].visited].name,
                     Teachers::Talal);
        const QStringList broken = violationsOf(p, problem, result);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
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
        QVERIFY2(PlanBookings::apply(PlanBookings::bookings(problem, {visit}, p.lookups), clashes, &error),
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
        QVERIFY(!PlanBookings::apply(bookings, clashes, &error));
        QCOMPARE(clashes.size(), 1);
        QVERIFY2(clashes.first().contains(bookings[1].people[1]), qPrintable(clashes.first()));
        QCOMPARE(int(rowsOf("zearah").size()), bookingCount);
        QCOMPARE(int(rowsOf("zearah1").size()), visitorCount);
    }

    // Random requests (week ranges, options, bookings of earlier plans that
    // stay) on schools of three shapes: the solver answers every one (it
    // neither crashes nor hangs) and the checker finds nothing broken.
    void randomRequestsGiveSoundPlans_data()
    {
        QTest::addColumn<QString>("timetable");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("seconds");
        QTest::newRow("sample") << "sample/vbwintbl.mdb" << 12 << 4;
        QTest::newRow("periods8") << "periods8/vbwintbl.mdb" << 8 << 4;
        QTest::newRow("large") << "large/vbwintbl.mdb" << 3 << 6;
    }
    void randomRequestsGiveSoundPlans()
    {
        QFETCH(QString, timetable);
        QFETCH(int, requests);
        QFETCH(int, seconds);
        const quint32 seed = qEnvironmentVariableIsSet("TALVORIS_FUZZ_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("TALVORIS_FUZZ_SEED"))
                                 : 20261217;
        qInfo("seed %u (TALVORIS_FUZZ_SEED repeats a run)", seed);
        QRandomGenerator random(seed);
        School school(timetable);
        Planner &p = school.p();
        const QStringList weeks = p.state.week.items;
        QVERIFY(weeks.size() > 4);
        for (int n = 0; n < requests; ++n) {
            PlanProblem::Request request = sampleRequest(p);
            const int first = random.bounded(int(weeks.size()));
            const int last = std::min(int(weeks.size()) - 1, first + random.bounded(4));
            request.firstWeek = weeks[first];
            request.lastWeek = weeks[last];
            request.visitorsPerVisit = 1 + random.bounded(3);
            request.maxVisitsPerWeek = 1 + random.bounded(2);
            request.visitsPerTeacher = 1 + random.bounded(2);
            request.specialty = PlanProblem::Specialty(random.bounded(3));
            request.reservePeriodsFree = random.bounded(2) == 0;
            const QString said = QStringLiteral("request %1: %2..%3, %4 visitors, %5 a week, %6 each, rule %7")
                                     .arg(n)
                                     .arg(first)
                                     .arg(last)
                                     .arg(request.visitorsPerVisit)
                                     .arg(request.maxVisitsPerWeek)
                                     .arg(request.visitsPerTeacher)
                                     .arg(int(request.specialty));
            PlanProblem problem;
            PlanResult result;
            QVERIFY2(solved(p, request, seconds, problem, result), qPrintable(said));
            // A round stopped for its time on a busy machine is no fault of the plan.
            QVERIFY2(result.failedRounds == 0, qPrintable(said));
            const QStringList broken = violationsOf(p, problem, result);
            QVERIFY2(broken.isEmpty(), qPrintable(said + '\n' + broken.join('\n')));
            if (random.bounded(2) == 0 && !result.visits.isEmpty()) {
                QStringList clashes;
                QString error;
                QVERIFY2(
                    PlanBookings::apply(PlanBookings::bookings(problem, result.visits, p.lookups), clashes, &error),
                    qPrintable(said + error + clashes.join('\n')));
            }
        }
    }

    // Plans the solver alone stopped short of in its time, on the large
    // school (300 teachers): twelve weeks, one visit with two visitors,
    // where every teacher must make exactly two visits for the largest
    // load to reach its bound (the solver stopped at 3); six weeks, two
    // visits with three visitors of the specialty, where every teacher
    // visits every week and the solver placed 521 visits of the 582 that
    // fit (the greedy plan's count).
    void stagedPlanReachesWhatItsCandidatesAllow_data()
    {
        QTest::addColumn<int>("weeks");
        QTest::addColumn<int>("visits");
        QTest::addColumn<int>("visitors");
        QTest::addColumn<PlanProblem::Specialty>("specialty");
        QTest::addColumn<int>("placedAtLeast");
        QTest::addColumn<int>("largestLoad");
        QTest::newRow("load at its bound") << 12 << 1 << 2 << PlanProblem::Specialty::Preferred << 300 << 2;
        QTest::newRow("tight, specialty required") << 6 << 2 << 3 << PlanProblem::Specialty::Required << 570 << 6;
    }
    void stagedPlanReachesWhatItsCandidatesAllow()
    {
        QFETCH(int, weeks);
        QFETCH(int, visits);
        QFETCH(int, visitors);
        QFETCH(PlanProblem::Specialty, specialty);
        QFETCH(int, placedAtLeast);
        QFETCH(int, largestLoad);
        School school("large/vbwintbl.mdb");
        Planner &p = school.p();
        QVERIFY(p.state.week.items.size() >= weeks);
        PlanProblem::Request request = sampleRequest(p);
        request.firstWeek = p.state.week.items.first();
        request.lastWeek = p.state.week.items[weeks - 1];
        request.visitsPerTeacher = visits;
        request.visitorsPerVisit = visitors;
        request.specialty = specialty;
        PlanProblem problem;
        PlanResult result;
        QVERIFY(solved(p, request, 20, problem, result));
        const QString said = PlanFigures::text(problem, result);
        QVERIFY2(result.visitsPlaced >= placedAtLeast, qPrintable(said));
        QVERIFY2(result.largestLoad == largestLoad, qPrintable(said));
        QVERIFY2(result.loadBound == -1 || result.loadBound == largestLoad, qPrintable(said));
        // A bound is the solver's own, never the count owed when it is out
        // of reach.
        QVERIFY2(result.visitsBound >= result.visitsPlaced && result.visitsBound <= 582, qPrintable(said));
        const QStringList broken = violationsOf(p, problem, result);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    }

    // An aim the solver could not prove reached says how far it could go,
    // in its own words: the load "may be one lower" is never hidden.
    void eachAimSaysItsBound()
    {
        School school;
        Planner &p = school.p();
        PlanProblem problem;
        QString error;
        QVERIFY(problem.load(sampleRequest(p), p.lookups, &error));
        PlanResult result;
        result.visitsPlaced = 10;
        result.visitsBound = 12;
        result.sameSpecialtyPlaces = 15;
        result.sameSpecialtyBound = 15;
        result.largestLoad = 3;
        result.loadBound = 2;
        result.gap = 0.1;
        const QString said = PlanFigures::lines(problem, result).join('\n');
        QVERIFY2(said.contains(QStringLiteral("10 من %1 مطلوبة، والحد الأعلى الممكن 12").arg(problem.visitsRequired())),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("أكثر ما يزوره معلم واحد في الفصل: 3، والحد الأدنى الممكن 2")),
                 qPrintable(said));
        QVERIFY(!said.contains(QStringLiteral("15 من 20، والحد")));
    }

    // A solver that crashes, hangs or answers nonsense costs the plan its
    // optimisation, never the program: the greedy plan stands, said so.
    void failedSolverGivesTheGreedyPlan_data()
    {
        QTest::addColumn<QByteArray>("fault");
        QTest::newRow("crash") << QByteArray("abort");
        QTest::newRow("hang") << QByteArray("hang");
        QTest::newRow("nonsense") << QByteArray("garbage");
    }
    void failedSolverGivesTheGreedyPlan()
    {
        QFETCH(QByteArray, fault);
        School school;
        Planner &p = school.p();
        qputenv("TALVORIS_TEST_SOLVER_FAULT", fault);
        PlanProblem problem;
        PlanResult result;
        QElapsedTimer clock;
        clock.start();
        const bool ok = solved(p, sampleRequest(p), 2, problem, result);
        qunsetenv("TALVORIS_TEST_SOLVER_FAULT");
        QVERIFY(ok);
        QVERIFY(clock.elapsed() < 30000); // a hung solver is stopped from outside
        QVERIFY(result.solverFailed);
        QCOMPARE(result.gap, -1.0);
        QVERIFY(result.visitsPlaced > 0);
        QVERIFY(
            PlanFigures::lines(problem, result).join('\n').contains("تعذر على أداة الحل إكمال الخطة؛ هذه خطة تقريبية"));
        const QStringList broken = violationsOf(p, problem, result);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
    }

    // A market split: rows of random weights over 36 whole columns, each
    // row's slack both ways minimised. CBC neither solves nor bounds it
    // away from zero for minutes.
    static SolverModel marketSplit()
    {
        QRandomGenerator random(2026);
        const int items = 36, rows = 4;
        SolverModel model;
        model.columns = items + 2 * rows;
        model.rows = rows;
        model.maximise = false;
        for (int c = 0; c < model.columns; ++c) {
            model.start << model.index.size();
            if (c < items) {
                for (int r = 0; r < rows; ++r) {
                    model.index << r;
                    model.value << double(random.bounded(100));
                }
            } else {
                model.index << (c - items) / 2;
                model.value << ((c - items) % 2 == 0 ? 1.0 : -1.0);
            }
            model.columnLower << 0;
            model.columnUpper << (c < items ? 1 : 10000);
            model.objective << (c < items ? 0 : 1);
        }
        model.start << model.index.size();
        for (int r = 0; r < rows; ++r) {
            double sum = 0;
            for (int c = 0; c < items; ++c)
                sum += model.value[c * rows + r];
            model.rowLower << std::floor(sum / 2);
            model.rowUpper << std::floor(sum / 2);
        }
        model.parameters = {{"threads", "1"}, {"timeMode", "elapsed"}};
        return model;
    }

    // A search whose gap stands still ends when it has stood still for
    // the round's stall time, not at its limit, with the best it found.
    void stalledSearchEndsBeforeItsLimit()
    {
        SolverModel model = marketSplit();
        model.seconds = 60;
        model.stallSeconds = 2;
        SolverRun run(model, 90);
        QCOMPARE(run.wait(nullptr), SolverRun::Round::Solved);
        QVERIFY2(run.seconds() < 30, qPrintable(QString::number(run.seconds())));
        QVERIFY(run.answer().found);
        QVERIFY(!run.answer().provenOptimal);
    }

    // The plan a round starts from reaches the solver: with no search and
    // no heuristics of its own, the only plan it can answer is that one.
    void roundStartsFromTheGivenPlan()
    {
        SolverModel model = marketSplit();
        model.seconds = 20;
        model.parameters << QPair<QByteArray, QByteArray>{"maxNodes", "0"}
                         << QPair<QByteArray, QByteArray>{"heuristicsOnOff", "off"};
        model.firstSolution.fill(0, model.columns); // nothing chosen: each row's slack is its whole target
        double slack = 0;
        for (int r = 0; r < model.rows; ++r) {
            model.firstSolution[36 + 2 * r] = model.rowLower[r];
            slack += model.rowLower[r];
        }
        SolverRun run(model, 40);
        run.wait(nullptr);
        QVERIFY(run.answer().found);
        QVERIFY(run.answer().objective <= slack);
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
        QVERIFY(!problem.load(request, school.p().lookups, &error));
        QVERIFY2(error.contains(message), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TermPlanTest)
#include "test_term_plan.moc"
