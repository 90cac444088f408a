#include "planning/PlanSolver.h"

#include "data/InstalledPaths.h"
#include "planning/SolverProtocol.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <memory>
#include <tuple>

namespace {

// One row of the model while it is gathered.
struct Row
{
    QVector<int> columns;
    QVector<double> coefficients;
    char sense = 'L';
    double rhs = 0;

    void add(int column, double coefficient)
    {
        columns << column;
        coefficients << coefficient;
    }
};

// A first plan, taken greedily in the candidates' order: it gives the
// solver a solution to improve from the start, so that even a short time
// limit ends with a plan.
QVector<PlanVisit> greedy(const PlanProblem &problem)
{
    const PlanProblem::Request &request = problem.request();
    QVector<PlanVisit> visits;
    std::set<std::tuple<int, int, int>> inCell; // teacher, week, cell
    QHash<QPair<int, int>, int> madeInWeek;
    QSet<QPair<int, int>> visitedInWeek;
    QHash<int, int> placed;
    QHash<int, int> load; // visits made in the term, bookings included
    for (int t = 0; t < problem.teachers().size(); ++t)
        load.insert(t, problem.teachers()[t].visitsMade);
    const QVector<PlanProblem::Slot> &candidates = problem.candidates();
    for (int s = 0; s < candidates.size(); ++s) {
        const PlanProblem::Slot &slot = candidates[s];
        if (placed.value(slot.visited) >= problem.visitsOwed(slot.visited)
            || visitedInWeek.contains({slot.visited, slot.week}))
            continue;
        PlanVisit visit;
        visit.slot = s;
        // The least loaded first, those of the visited teacher's specialty before them.
        QVector<int> order(slot.visitors.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            if (slot.sameSpecialty[a] != slot.sameSpecialty[b] && request.specialty != PlanProblem::Specialty::Ignored)
                return bool(slot.sameSpecialty[a]);
            return load.value(slot.visitors[a]) < load.value(slot.visitors[b]);
        });
        for (int i : order) {
            const int teacher = slot.visitors[i];
            if (visit.visitors.size() == request.visitorsPerVisit)
                break;
            if (inCell.count({teacher, slot.week, slot.cell})
                || problem.visitsMadeInWeek(teacher, slot.week) + madeInWeek.value({teacher, slot.week})
                       >= request.maxVisitsPerWeek)
                continue;
            visit.visitors << teacher;
        }
        if (visit.visitors.size() < request.visitorsPerVisit)
            continue;
        std::sort(visit.visitors.begin(), visit.visitors.end(),
                  [&](int a, int b) { return slot.visitors.indexOf(a) < slot.visitors.indexOf(b); });
        for (int teacher : visit.visitors) {
            inCell.insert({teacher, slot.week, slot.cell});
            ++madeInWeek[{teacher, slot.week}];
            ++load[teacher];
        }
        visitedInWeek.insert({slot.visited, slot.week});
        ++placed[slot.visited];
        visits << visit;
    }
    return visits;
}

// The programme: a column for each candidate taken and each of its
// colleagues chosen, the largest load and the busiest week; the rows of the
// plan's conditions.
struct Model
{
    SolverModel programme;
    QVector<int> take;
    QVector<QVector<int>> choose;
    int largestLoad = -1, busiestWeek = -1;

    explicit Model(const PlanProblem &problem)
    {
        const QVector<PlanProblem::Slot> &candidates = problem.candidates();
        const PlanProblem::Request &request = problem.request();
        // Weights that make the objective's order strict: no amount of a
        // later aim is worth one unit of an earlier one.
        const double required = problem.visitsRequired();
        const double places = required * request.visitorsPerVisit;
        const double loadRange = double(problem.weeks().size()) * request.maxVisitsPerWeek;
        const double wSpread = 1;
        const double wLoad = required + 1;
        const double wSame =
            request.specialty == PlanProblem::Specialty::Ignored ? 0 : wLoad * loadRange + required + 1;
        const double wVisit = (wSame + 1) * (places + 1) + wLoad * loadRange + required + 1;

        take.resize(candidates.size());
        choose.resize(candidates.size());
        for (int s = 0; s < candidates.size(); ++s) {
            take[s] = addColumn(1, wVisit);
            for (int i = 0; i < candidates[s].visitors.size(); ++i)
                choose[s] << addColumn(1, candidates[s].sameSpecialty[i] ? wSame : 0);
        }
        largestLoad = addColumn(1e6, -wLoad);
        busiestWeek = addColumn(1e6, -wSpread);

        std::vector<Row> all;
        std::map<std::pair<int, int>, Row> visitedWeek, visitorWeek;
        std::map<std::tuple<int, int, int>, Row> visitorCell;
        std::map<int, Row> visitedTerm, visitorTerm, week;
        for (int s = 0; s < candidates.size(); ++s) {
            const PlanProblem::Slot &slot = candidates[s];
            Row visitors; // exactly N colleagues in a visit that is taken
            visitors.sense = 'E';
            visitors.add(take[s], -request.visitorsPerVisit);
            for (int i = 0; i < slot.visitors.size(); ++i) {
                const int teacher = slot.visitors[i];
                visitors.add(choose[s][i], 1);
                visitorCell[{teacher, slot.week, slot.cell}].add(choose[s][i], 1);
                visitorWeek[{teacher, slot.week}].add(choose[s][i], 1);
                visitorTerm[teacher].add(choose[s][i], -1);
            }
            all.push_back(visitors);
            visitedWeek[{slot.visited, slot.week}].add(take[s], 1);
            visitedTerm[slot.visited].add(take[s], 1);
            week[slot.week].add(take[s], -1);
        }
        for (auto &[key, row] : visitedWeek) {
            row.rhs = 1;
            all.push_back(row);
        }
        for (auto &[teacher, row] : visitedTerm) {
            row.rhs = problem.visitsOwed(teacher);
            all.push_back(row);
        }
        for (auto &[key, row] : visitorCell)
            if (row.columns.size() > 1) {
                row.rhs = 1;
                all.push_back(row);
            }
        for (auto &[key, row] : visitorWeek) {
            row.rhs = request.maxVisitsPerWeek - problem.visitsMadeInWeek(key.first, key.second);
            if (row.columns.size() > row.rhs)
                all.push_back(row);
        }
        for (auto &[teacher, row] : visitorTerm) {
            row.add(largestLoad, 1);
            row.sense = 'G';
            row.rhs = problem.teachers()[teacher].visitsMade;
            all.push_back(row);
        }
        for (auto &[index, row] : week) {
            row.add(busiestWeek, 1);
            row.sense = 'G';
            all.push_back(row);
        }
        load(all);
    }

    int columns() const { return programme.columns; }
    int rows() const { return programme.rows; }

    int addColumn(double high, double value)
    {
        programme.columnLower << 0;
        programme.columnUpper << high;
        programme.objective << value;
        return programme.columns++;
    }

    // The whole matrix by columns, as CBC takes it at once: adding rows and
    // columns one at a time costs seconds on a large school.
    void load(const std::vector<Row> &all)
    {
        const int columns = programme.columns;
        programme.rows = int(all.size());
        QVector<qint64> &start = programme.start;
        start.fill(0, columns + 1);
        for (const Row &row : all)
            for (int column : row.columns)
                ++start[column + 1];
        for (int c = 0; c < columns; ++c)
            start[c + 1] += start[c];
        programme.index.resize(start[columns]);
        programme.value.resize(start[columns]);
        QVector<qint64> next(start.begin(), start.end() - 1);
        const double infinity = std::numeric_limits<double>::infinity();
        for (int r = 0; r < programme.rows; ++r) {
            const Row &row = all[r];
            for (int i = 0; i < row.columns.size(); ++i) {
                programme.index[next[row.columns[i]]] = r;
                programme.value[next[row.columns[i]]++] = row.coefficients[i];
            }
            programme.rowLower << (row.sense == 'L' ? -infinity : row.rhs);
            programme.rowUpper << (row.sense == 'G' ? infinity : row.rhs);
        }
        programme.maximise = true;
    }

    // The value of every column for a plan.
    QVector<double> valuesOf(const PlanProblem &problem, const QVector<PlanVisit> &visits) const
    {
        const QVector<PlanProblem::Slot> &candidates = problem.candidates();
        QVector<double> values(columns(), 0.0);
        QHash<int, int> perWeek;
        for (const PlanVisit &visit : visits) {
            values[take[visit.slot]] = 1;
            for (int teacher : visit.visitors)
                values[choose[visit.slot][candidates[visit.slot].visitors.indexOf(teacher)]] = 1;
            values[busiestWeek] = std::max(values[busiestWeek], double(++perWeek[candidates[visit.slot].week]));
        }
        PlanResult counted;
        counted.visits = visits;
        PlanSolver::count(problem, counted);
        values[largestLoad] = counted.largestLoad;
        return values;
    }

    // The plan a solution holds.
    QVector<PlanVisit> visitsOf(const PlanProblem &problem, const QVector<double> &solution) const
    {
        const QVector<PlanProblem::Slot> &candidates = problem.candidates();
        QVector<PlanVisit> visits;
        for (int s = 0; s < candidates.size(); ++s) {
            if (solution[take[s]] < 0.5)
                continue;
            PlanVisit visit;
            visit.slot = s;
            for (int i = 0; i < candidates[s].visitors.size(); ++i)
                if (solution[choose[s][i]] > 0.5)
                    visit.visitors << candidates[s].visitors[i];
            visits << visit;
        }
        return visits;
    }
};

enum class Round { Solved, NoSolution, Failed, Stopped, Cancelled };

// One round in the solver process, waited for at most wallSeconds (past
// that it is stopped): a crash, a refusal or an answer that does not fit
// the model is a failed round.
Round runSolver(const SolverModel &model, double wallSeconds, const std::atomic<bool> *cancelled, SolverAnswer &answer)
{
    QProcess solver;
    solver.start(InstalledPaths::planSolver(), QStringList{});
    if (!solver.waitForStarted())
        return Round::Failed;
    solver.write(SolverProtocol::encode(model));
    solver.closeWriteChannel();
    QElapsedTimer clock;
    clock.start();
    while (solver.state() != QProcess::NotRunning && !solver.waitForFinished(100)) {
        const bool cancel = cancelled && cancelled->load();
        if (cancel || clock.elapsed() > qint64(wallSeconds * 1000)) {
            solver.kill();
            solver.waitForFinished();
            if (!cancel)
                qWarning("plan solver stopped after %.1f s", clock.elapsed() / 1000.0);
            return cancel ? Round::Cancelled : Round::Stopped;
        }
    }
    const bool answered = solver.exitStatus() == QProcess::NormalExit && solver.exitCode() == 0;
    if (!answered || !SolverProtocol::decode(solver.readAllStandardOutput(), answer)
        || (answer.found && answer.solution.size() != model.columns)) {
        // Logged for whoever looks into it; the user is told the plan is approximate.
        qWarning("plan solver failed (%s %d): %s", solver.exitStatus() == QProcess::NormalExit ? "exit" : "crash",
                 solver.exitCode(), solver.readAllStandardError().right(400).constData());
        return Round::Failed;
    }
    return answer.found ? Round::Solved : Round::NoSolution;
}

} // namespace

namespace PlanSolver {

void count(const PlanProblem &problem, PlanResult &result)
{
    const QVector<PlanProblem::Slot> &candidates = problem.candidates();
    QVector<int> placed(problem.teachers().size(), 0);
    QVector<int> load(problem.teachers().size(), 0);
    for (int t = 0; t < load.size(); ++t)
        load[t] = problem.teachers()[t].visitsMade;
    result.visitsPlaced = int(result.visits.size());
    result.sameSpecialtyPlaces = 0;
    for (const PlanVisit &visit : result.visits) {
        const PlanProblem::Slot &slot = candidates[visit.slot];
        ++placed[slot.visited];
        for (int teacher : visit.visitors) {
            ++load[teacher];
            const int at = int(slot.visitors.indexOf(teacher));
            if (at >= 0 && slot.sameSpecialty[at])
                ++result.sameSpecialtyPlaces;
        }
    }
    result.teachersCovered = 0;
    for (int t = 0; t < placed.size(); ++t)
        if (problem.visitsOwed(t) > 0 && placed[t] >= problem.visitsOwed(t))
            ++result.teachersCovered;
    result.largestLoad = load.isEmpty() ? 0 : *std::max_element(load.begin(), load.end());
}

void solve(const PlanProblem &problem, double timeLimitSeconds, PlanResult &result, const std::atomic<bool> *cancelled)
{
    result = PlanResult{};
    QElapsedTimer clock;
    clock.start();
    if (problem.candidates().isEmpty()) {
        result.provenOptimal = true;
        count(problem, result);
        return;
    }
    Model model(problem);
    result.variables = model.columns();
    result.constraints = model.rows();
    const QVector<PlanVisit> start = greedy(problem);
    auto greedyStands = [&](bool solverFailed) {
        result.seconds = clock.elapsed() / 1000.0;
        result.visits = start;
        result.gap = -1;
        result.solverFailed = solverFailed;
        count(problem, result);
    };

    // Two rounds within the limit. The first, with CBC's preprocessing,
    // proves small schools' plans best in a second. A large school's may
    // find nothing in half the time: the second round then starts from the
    // greedy plan, without preprocessing (CBC 2.10 crashes mapping a first
    // solution back when it stops on the time limit). A round that fails
    // (the solver crashed, hung or refused) leaves the next round to try.
    // Both rounds solve the root LP without CLP's presolve: with it, CBC
    // 2.10 crashes on some schools' plans (in the presolved model that the
    // "idiot" crash start's crossover makes; turning the idiot off alone
    // does not help). They count the limit in wall time, as the user waits.
    SolverModel &programme = model.programme;
    programme.parameters = {{"threads", "1"}, {"presolve", "off"}, {"timeMode", "elapsed"}};
    // CBC stops only between its steps, past its limit: the rounds aim to
    // end at nine tenths of it, and a round still running well past that
    // is stopped from here.
    auto remaining = [&] { return 0.85 * timeLimitSeconds - clock.elapsed() / 1000.0; };
    auto round = [&](double seconds, SolverAnswer &answer) {
        programme.seconds = std::max(1.0, seconds);
        const Round ran = runSolver(programme, programme.seconds * 1.5 + 5, cancelled, answer);
        result.failedRounds += ran == Round::Failed;
        result.stoppedRounds += ran == Round::Stopped;
        return ran;
    };
    SolverAnswer answer;
    Round ran = round(remaining() / 2, answer);
    if (ran == Round::Cancelled)
        return greedyStands(false);
    if (ran != Round::Solved) {
        programme.firstSolution = model.valuesOf(problem, start);
        programme.parameters << qMakePair(QByteArray("preprocess"), QByteArray("off"));
        ran = round(remaining(), answer);
        if (ran != Round::Solved)
            return greedyStands(result.failedRounds + result.stoppedRounds > 0 && ran != Round::Cancelled);
    }
    result.seconds = clock.elapsed() / 1000.0;
    result.visits = model.visitsOf(problem, answer.solution);
    result.provenOptimal = answer.provenOptimal;
    result.gap = result.provenOptimal
                     ? 0
                     : std::abs(answer.bound - answer.objective) / std::max(1.0, std::abs(answer.objective));
    count(problem, result);
}

} // namespace PlanSolver
