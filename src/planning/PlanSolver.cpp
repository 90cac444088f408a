#include "planning/PlanSolver.h"

#include "planning/SolverRun.h"
#include "planning/VisitorAssignment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <limits>
#include <deque>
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

// The aims of a plan, in the order they rank: each is solved with the
// ones before it held at what they reached.
enum Aim { Coverage, SameSpecialty, Load, Spread, AimCount };

// The programme: a column for each candidate taken and each of its
// colleagues chosen, the largest load and the busiest week; the rows of the
// plan's conditions. Each aim is an objective of its own over those
// columns (aim()), solved in turn (programmeFor()).
struct Model
{
    SolverModel programme;
    QVector<int> ownSlots;      // the candidates of the model, by index in the problem's
    QHash<int, int> positionOf; // candidate → its place in ownSlots
    QVector<int> take;          // by place in ownSlots
    QVector<QVector<int>> choose;
    int largestLoad = -1, busiestWeek = -1;
    std::vector<Row> conditions;
    QVector<double> aims[AimCount]; // each aim's objective, maximised

    // The model of the candidates `only` alone (all when empty): a plan
    // split into independent parts solves each part on its own.
    explicit Model(const PlanProblem &problem, const QVector<int> &only = {})
    {
        const QVector<PlanProblem::Slot> &candidates = problem.candidates();
        const PlanProblem::Request &request = problem.request();
        ownSlots = only;
        if (only.isEmpty()) {
            ownSlots.resize(candidates.size());
            std::iota(ownSlots.begin(), ownSlots.end(), 0);
        }
        take.resize(ownSlots.size());
        choose.resize(ownSlots.size());
        for (int p = 0; p < ownSlots.size(); ++p) {
            positionOf.insert(ownSlots[p], p);
            take[p] = addColumn(1);
            for (int i = 0; i < candidates[ownSlots[p]].visitors.size(); ++i)
                choose[p] << addColumn(1);
        }
        largestLoad = addColumn(1e6);
        busiestWeek = addColumn(1e6);
        for (QVector<double> &aim : aims)
            aim.fill(0.0, programme.columns);
        for (int p = 0; p < ownSlots.size(); ++p) {
            const PlanProblem::Slot &slot = candidates[ownSlots[p]];
            aims[Coverage][take[p]] = 1;
            for (int i = 0; i < slot.visitors.size(); ++i)
                if (slot.sameSpecialty[i] && request.specialty != PlanProblem::Specialty::Ignored)
                    aims[SameSpecialty][choose[p][i]] = 1;
        }
        aims[Load][largestLoad] = -1;
        aims[Spread][busiestWeek] = -1;

        std::vector<Row> &all = conditions;
        std::map<std::pair<int, int>, Row> visitedWeek, visitorWeek;
        std::map<std::tuple<int, int, int>, Row> visitorCell;
        std::map<int, Row> visitedTerm, visitorTerm, week;
        std::map<int, QSet<int>> visitorsIn; // by week: the colleagues of its candidates
        for (int s = 0; s < ownSlots.size(); ++s) {
            const PlanProblem::Slot &slot = candidates[ownSlots[s]];
            Row visitors; // exactly N colleagues in a visit that is taken
            visitors.sense = 'E';
            visitors.add(take[s], -request.visitorsPerVisit);
            for (int i = 0; i < slot.visitors.size(); ++i) {
                const int teacher = slot.visitors[i];
                visitors.add(choose[s][i], 1);
                visitorCell[{teacher, slot.week, slot.cell}].add(choose[s][i], 1);
                visitorWeek[{teacher, slot.week}].add(choose[s][i], 1);
                visitorTerm[teacher].add(choose[s][i], -1);
                visitorsIn[slot.week].insert(teacher);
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
        // A week holds no more visits than its colleagues' room makes
        // whole visits of: implied by the rows above for whole numbers, not
        // for fractions, and the solver's bound is only as good as this.
        for (auto &[index, row] : week) {
            int room = 0;
            for (const int teacher : std::as_const(visitorsIn[index]))
                room += std::max(0, request.maxVisitsPerWeek - problem.visitsMadeInWeek(teacher, index));
            Row whole;
            for (int c = 0; c < row.columns.size(); ++c)
                whole.add(row.columns[c], 1);
            whole.rhs = room / request.visitorsPerVisit;
            if (whole.columns.size() > whole.rhs)
                all.push_back(whole);
        }
        for (auto &[index, row] : week) {
            row.add(busiestWeek, 1);
            row.sense = 'G';
            all.push_back(row);
        }
        programmeFor(Coverage, {});
    }

    // The programme of one aim, the aims before it held at least at what
    // they reached (reached[k] for aim k).
    void programmeFor(Aim aim, const QVector<double> &reached)
    {
        std::vector<Row> rows = conditions;
        for (int k = 0; k < reached.size(); ++k) {
            Row held;
            held.sense = 'G';
            // Integer objectives: a hair below keeps rounding from refusing
            // the plan that reached it.
            held.rhs = reached[k] - 1e-6;
            for (int c = 0; c < aims[k].size(); ++c)
                if (aims[k][c] != 0)
                    held.add(c, aims[k][c]);
            if (!held.columns.isEmpty())
                rows.push_back(held);
        }
        programme.objective = aims[aim];
        load(rows);
    }

    // What a solution reaches in each aim.
    double reachedBy(Aim aim, const QVector<double> &solution) const
    {
        double sum = 0;
        for (int c = 0; c < aims[aim].size(); ++c)
            sum += aims[aim][c] * solution.value(c);
        return sum;
    }

    int columns() const { return programme.columns; }
    int rows() const { return programme.rows; }

    int addColumn(double high)
    {
        programme.columnLower << 0;
        programme.columnUpper << high;
        return programme.columns++;
    }

    // The whole matrix by columns, as CBC takes it at once: adding rows and
    // columns one at a time costs seconds on a large school.
    void load(const std::vector<Row> &all)
    {
        const int columns = programme.columns;
        programme.rows = int(all.size());
        programme.rowLower.clear();
        programme.rowUpper.clear();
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

    // The value of every column for a plan (its visits of other parts left out).
    QVector<double> valuesOf(const PlanProblem &problem, const QVector<PlanVisit> &visits) const
    {
        const QVector<PlanProblem::Slot> &candidates = problem.candidates();
        QVector<double> values(columns(), 0.0);
        QHash<int, int> perWeek;
        for (const PlanVisit &visit : visits) {
            const int p = positionOf.value(visit.slot, -1);
            if (p < 0)
                continue;
            values[take[p]] = 1;
            for (int teacher : visit.visitors)
                values[choose[p][candidates[visit.slot].visitors.indexOf(teacher)]] = 1;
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
        for (int p = 0; p < ownSlots.size(); ++p) {
            if (solution[take[p]] < 0.5)
                continue;
            PlanVisit visit;
            visit.slot = ownSlots[p];
            for (int i = 0; i < candidates[ownSlots[p]].visitors.size(); ++i)
                if (solution[choose[p][i]] > 0.5)
                    visit.visitors << candidates[ownSlots[p]].visitors[i];
            visits << visit;
        }
        return visits;
    }
};

using Round = SolverRun::Round;

// Lowers the largest load of a plan without touching what the aims before
// it reached. A place of a most loaded teacher passes along a chain of
// colleagues, each giving one place and taking one, to a colleague who
// makes at least two visits fewer: every receiver is a candidate of that
// visit, free then, with room in that week and of the same specialty
// standing as the one he replaces. Each chain shrinks the sum of the
// loads' squares, so it ends.
void rebalance(const PlanProblem &problem, QVector<PlanVisit> &visits)
{
    const PlanProblem::Request &request = problem.request();
    const QVector<PlanProblem::Slot> &candidates = problem.candidates();
    const bool specialtyCounts = request.specialty != PlanProblem::Specialty::Ignored;
    const int teachers = int(problem.teachers().size());
    QVector<int> load(teachers);
    for (int t = 0; t < teachers; ++t)
        load[t] = problem.teachers()[t].visitsMade;
    std::set<std::tuple<int, int, int>> inCell; // teacher, week, cell
    QHash<QPair<int, int>, int> madeInWeek;
    QVector<QVector<int>> placesOf(teachers); // visits each teacher is a visitor of
    for (int v = 0; v < visits.size(); ++v)
        for (int teacher : visits[v].visitors) {
            const PlanProblem::Slot &slot = candidates[visits[v].slot];
            ++load[teacher];
            inCell.insert({teacher, slot.week, slot.cell});
            ++madeInWeek[{teacher, slot.week}];
            placesOf[teacher] << v;
        }
    auto mayTake = [&](int teacher, int v, int from) {
        const PlanProblem::Slot &slot = candidates[visits[v].slot];
        const qsizetype at = slot.visitors.indexOf(teacher);
        return at >= 0 && !visits[v].visitors.contains(teacher)
               && (!specialtyCounts
                   || bool(slot.sameSpecialty[at]) == bool(slot.sameSpecialty[slot.visitors.indexOf(from)]))
               && !inCell.count({teacher, slot.week, slot.cell})
               && problem.visitsMadeInWeek(teacher, slot.week) + madeInWeek.value({teacher, slot.week})
                      < request.maxVisitsPerWeek;
    };
    auto move = [&](int v, int from, int to) {
        const PlanProblem::Slot &slot = candidates[visits[v].slot];
        visits[v].visitors[visits[v].visitors.indexOf(from)] = to;
        inCell.erase({from, slot.week, slot.cell});
        inCell.insert({to, slot.week, slot.cell});
        --madeInWeek[{from, slot.week}];
        ++madeInWeek[{to, slot.week}];
        --load[from];
        ++load[to];
        placesOf[from].removeOne(v);
        placesOf[to] << v;
    };
    for (bool moved = true; moved;) {
        moved = false;
        const int most = teachers ? *std::max_element(load.cbegin(), load.cend()) : 0;
        // Breadth first from every most loaded teacher: by[t] is the
        // (visit, giver) through which t was reached.
        QVector<QPair<int, int>> by(teachers, {-1, -1});
        QVector<bool> seen(teachers, false);
        std::deque<int> queue;
        for (int t = 0; t < teachers; ++t)
            if (load[t] == most && !placesOf[t].isEmpty()) {
                seen[t] = true;
                queue.push_back(t);
            }
        int end = -1;
        while (!queue.empty() && end < 0) {
            const int giver = queue.front();
            queue.pop_front();
            for (int v : std::as_const(placesOf[giver])) {
                for (int taker : candidates[visits[v].slot].visitors) {
                    if (seen[taker] || !mayTake(taker, v, giver))
                        continue;
                    seen[taker] = true;
                    by[taker] = {v, giver};
                    if (load[taker] + 2 <= most) {
                        end = taker;
                        break;
                    }
                    queue.push_back(taker);
                }
                if (end >= 0)
                    break;
            }
        }
        if (end < 0)
            break;
        // The chain's moves from its end back: each giver gives before it
        // takes.
        for (int taker = end; by[taker].first >= 0;) {
            const auto [v, giver] = by[taker];
            move(v, giver, taker);
            taker = giver;
        }
        moved = true;
    }
    // Visitors keep the slot's order, as the add command lists them.
    for (PlanVisit &visit : visits) {
        const PlanProblem::Slot &slot = candidates[visit.slot];
        std::sort(visit.visitors.begin(), visit.visitors.end(),
                  [&](int a, int b) { return slot.visitors.indexOf(a) < slot.visitors.indexOf(b); });
    }
}

// A largest load no plan can go below: the most any teacher already makes,
// and the term's visits (bookings and the places of the visits placed)
// shared evenly among all the teachers.
int lowestPossibleLoad(const PlanProblem &problem, int visitsPlaced)
{
    const QVector<PlanProblem::Teacher> &teachers = problem.teachers();
    if (teachers.isEmpty())
        return 0;
    qint64 total = qint64(visitsPlaced) * problem.request().visitorsPerVisit;
    int most = 0;
    for (const PlanProblem::Teacher &teacher : teachers) {
        total += teacher.visitsMade;
        most = std::max(most, teacher.visitsMade);
    }
    return std::max(most, int((total + teachers.size() - 1) / teachers.size()));
}

// The most an aim can reach whatever the plan, with the visits placed in
// `reached`; an aim not bounded so returns what no plan reaches.
double obviousBest(const PlanProblem &problem, Aim aim, const QVector<double> &reached)
{
    const int placed = int(std::lround(reached[Coverage]));
    const int weeks = int(problem.weeks().size());
    switch (aim) {
    case Coverage: return problem.visitsRequired();
    case SameSpecialty: return double(placed) * problem.request().visitorsPerVisit;
    case Spread: return weeks > 0 ? -double((placed + weeks - 1) / weeks) : 0;
    default: return std::numeric_limits<double>::infinity();
    }
}

// The candidates in parts no visit of one can share a colleague with a
// visit of another: by the visited teacher's specialty when colleagues must
// be of it. One part when they need not.
QVector<QVector<int>> independentParts(const PlanProblem &problem)
{
    if (problem.request().specialty != PlanProblem::Specialty::Required)
        return {};
    QMap<QString, QVector<int>> bySpecialty;
    const QVector<PlanProblem::Slot> &candidates = problem.candidates();
    for (int s = 0; s < candidates.size(); ++s)
        bySpecialty[problem.teachers()[candidates[s].visited].specialty] << s;
    return bySpecialty.values().toVector();
}

// The visits owed to the teachers of the candidates `part`: the most a
// part can place.
double obviousPartBest(const PlanProblem &problem, const QVector<int> &part)
{
    QSet<int> visited;
    for (const int s : part)
        visited.insert(problem.candidates()[s].visited);
    double owed = 0;
    for (const int teacher : std::as_const(visited))
        owed += problem.visitsOwed(teacher);
    return owed;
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
    QVector<PlanVisit> start = greedy(problem);
    // Where the greedy plan leaves visits out, the colleagues placed by
    // augmenting paths and the visits moved among their lessons place more,
    // often all: on a tight school the solver alone may find no better than
    // the greedy plan in its time.
    if (int(start.size()) < problem.visitsRequired()) {
        const QVector<PlanVisit> more = VisitorAssignment(problem, std::numeric_limits<int>::max(), false)
                                            .placeMost(start, 0.25 * timeLimitSeconds);
        if (more.size() > start.size())
            start = more;
    }
    auto greedyStands = [&](bool solverFailed) {
        result.seconds = clock.elapsed() / 1000.0;
        result.visits = start;
        result.gap = -1;
        result.solverFailed = solverFailed;
        count(problem, result);
    };
    auto finish = [&](const QVector<double> &solution, bool proven) {
        result.seconds = clock.elapsed() / 1000.0;
        result.visits = model.visitsOf(problem, solution);
        result.provenOptimal = proven && !result.solverFailed;
        if (result.provenOptimal)
            result.gap = 0;
        count(problem, result);
    };

    // The aims are solved in turn, each with the ones before it held at
    // what they reached: one weighted objective stopped at the limit hid
    // "the load could be one lower" behind a tiny gap on the weights.
    //
    // The first aim gets two tries. The first, with CBC's preprocessing,
    // proves small schools' plans best in a second. A large school's may
    // find nothing in its time: the second try then starts from the greedy
    // plan, without preprocessing (CBC 2.10 crashes mapping a first
    // solution back when it stops on the time limit). Every later aim
    // starts from the plan the aim before it reached, so it always has one.
    // A round that fails (the solver crashed, hung or refused) leaves the
    // plan reached so far. Every round solves the root LP without CLP's
    // presolve: with it, CBC 2.10 crashes on some schools' plans. They
    // count the limit in wall time, as the user waits.
    SolverModel &programme = model.programme;
    const QList<QPair<QByteArray, QByteArray>> parameters = {
        {"threads", "1"}, {"presolve", "off"}, {"timeMode", "elapsed"}};
    // CBC stops only between its steps, past its limit: the rounds aim to
    // end at nine tenths of it, and a round still running well past that
    // is stopped from here.
    auto remaining = [&] { return 0.85 * timeLimitSeconds - clock.elapsed() / 1000.0; };
    // A round of the solver on one model: its own limit, stopped from here
    // past it, and never past the plan's. A long round ends sooner when
    // its gap has not narrowed for half its time, and at least 10 s: the
    // rest would mostly go on a proof it will not reach. (Stopped after
    // 3 s without narrowing, the large school's tight plan ended two or
    // three visits short of what it reaches and proves in 10 s: a gap
    // can stand still for seconds and then close.)
    auto runOf = [&](SolverModel &programme, double seconds) {
        programme.seconds = std::max(1.0, seconds);
        programme.stallSeconds = std::max(10.0, 0.5 * programme.seconds);
        const double wall =
            std::min(programme.seconds * 1.5 + 5, std::max(1.0, 0.97 * timeLimitSeconds - clock.elapsed() / 1000.0));
        return std::make_unique<SolverRun>(programme, wall);
    };
    auto counted = [&](Round ran) {
        result.failedRounds += ran == Round::Failed;
        result.stoppedRounds += ran == Round::Stopped;
        return ran;
    };
    auto roundOf = [&](SolverModel &programme, double seconds, SolverAnswer &answer) {
        const std::unique_ptr<SolverRun> run = runOf(programme, seconds);
        const Round ran = counted(run->wait(cancelled));
        answer = run->answer();
        return ran;
    };
    auto round = [&](double seconds, SolverAnswer &answer) { return roundOf(programme, seconds, answer); };

    const bool sameCounts = problem.request().specialty != PlanProblem::Specialty::Ignored;
    const QVector<QVector<int>> parts = independentParts(problem);
    QVector<Aim> order{Coverage};
    if (sameCounts)
        order << SameSpecialty;
    order << Load << Spread;
    // The share of the time left that each aim may take, by aim: what one
    // proves early is left to the next. The load's cap rounds take the
    // most: the spread after them is mostly met at once.
    const double share[AimCount] = {0.4, 0.3, 0.6, 1.0};

    QVector<double> best;       // the plan reached so far, as column values
    bool solverReached = false; // an aim was reached by the solver, not by the greedy plan
    QVector<double> reached(AimCount, 0.0);
    bool allProven = true;
    result.gap = 0;
    // Takes a solution as the plan so far: its visits, with the largest
    // load and busiest week at their true values (an aim leaves the
    // columns its objective does not weigh anywhere within their bounds).
    auto take = [&](const QVector<double> &solution) {
        best = model.valuesOf(problem, model.visitsOf(problem, solution));
        for (int k = 0; k < AimCount; ++k)
            reached[k] = model.reachedBy(Aim(k), best);
    };
    // A greedy plan that places every visit owed has reached the first aim:
    // nothing can do better, and its time goes to the others.
    int firstStep = 0;
    if (int(start.size()) == problem.visitsRequired()) {
        take(model.valuesOf(problem, start));
        result.visitsBound = problem.visitsRequired();
        firstStep = 1;
    }
    // Independent parts, each solved on its own from its share of the first
    // plan, two at a time where the machine has the cores: the parts'
    // models are small enough for the solver to prove what the whole one
    // could not approach. Nearly all the time goes here: with the
    // specialty required, the aims after it are met at once (every place is
    // of it, the load is placed by augmenting paths) but for the spread.
    // False when cancelled.
    auto solveParts = [&](const QVector<QVector<int>> &parts, const QVector<PlanVisit> &first) {
        struct Part
        {
            std::unique_ptr<Model> model;
            std::unique_ptr<SolverRun> run;
            double value = 0, owed = 0;
        };
        const double until = clock.elapsed() / 1000.0 + remaining() * 0.85;
        const int lanes = std::clamp(QThread::idealThreadCount(), 1, 2);
        std::vector<Part> all(parts.size());
        double short_ = 0; // visits the first plan leaves out, in the parts still to start
        for (int p = 0; p < parts.size(); ++p) {
            all[p].model = std::make_unique<Model>(problem, parts[p]);
            all[p].model->programmeFor(Coverage, {});
            all[p].model->programme.firstSolution = all[p].model->valuesOf(problem, first);
            all[p].value = all[p].model->reachedBy(Coverage, all[p].model->programme.firstSolution);
            all[p].owed = obviousPartBest(problem, parts[p]);
            short_ += all[p].owed - all[p].value;
        }
        QVector<PlanVisit> merged;
        int bound = 0;
        // The parts furthest from what they owe first; a part its first
        // plan fills needs no round.
        QVector<int> waiting(parts.size());
        std::iota(waiting.begin(), waiting.end(), 0);
        std::stable_sort(waiting.begin(), waiting.end(),
                         [&](int a, int b) { return all[a].owed - all[a].value > all[b].owed - all[b].value; });
        QVector<int> running;
        while (!waiting.isEmpty() || !running.isEmpty()) {
            while (running.size() < lanes && !waiting.isEmpty()) {
                Part &part = all[waiting.takeFirst()];
                SolverModel &programme = part.model->programme;
                if (part.value > part.owed - 0.5) {
                    merged << part.model->visitsOf(problem, programme.firstSolution);
                    bound += int(std::lround(part.value));
                    continue;
                }
                // With two lanes, a part may take the time left but for a
                // half second for each part still waiting (the short ones
                // are proven in less); with one, the time is shared as the
                // parts are short.
                const double now = clock.elapsed() / 1000.0;
                const double seconds = lanes > 1 ? until - now - 0.5 * double(waiting.size())
                                                 : (until - now) * (part.owed - part.value) / std::max(1.0, short_);
                short_ -= part.owed - part.value;
                programme.parameters = parameters;
                programme.parameters << qMakePair(QByteArray("preprocess"), QByteArray("off"));
                part.run = runOf(programme, seconds);
                running << int(&part - all.data());
            }
            for (int i = 0; i < running.size(); ++i) {
                Part &part = all[running[i]];
                const Round ran = part.run->poll(50, cancelled);
                if (ran == Round::Running)
                    continue;
                if (counted(ran) == Round::Cancelled)
                    return false;
                running.removeAt(i--);
                const SolverAnswer &answer = part.run->answer();
                const QVector<double> &firstPlan = part.model->programme.firstSolution;
                const bool better =
                    ran == Round::Solved && part.model->reachedBy(Coverage, answer.solution) > part.value;
                const QVector<double> &plan = better ? answer.solution : firstPlan;
                merged << part.model->visitsOf(problem, plan);
                const double value = part.model->reachedBy(Coverage, plan);
                if (ran == Round::Solved)
                    bound += int(answer.provenOptimal ? value : std::floor(std::max(value, answer.bound) + 1e-6));
                else
                    bound += int(std::lround(part.owed));
            }
        }
        take(model.valuesOf(problem, merged));
        result.visitsBound = std::max(bound, int(std::lround(reached[Coverage])));
        allProven = allProven && result.visitsBound == int(std::lround(reached[Coverage]));
        solverReached = true;
        return true;
    };
    for (int step = firstStep; step < order.size(); ++step) {
        const Aim aim = order[step];
        if (aim == Load) {
            // The plan's places passed along to the least loaded first;
            // then the largest load as a cap under which a plan holding the
            // aims before is sought, tried upwards from a bound that needs
            // no solver, below the load reached. A cap proven impossible
            // raises the bound; a cap met is the answer; a cap the time
            // leaves open is passed for the next, easier one.
            QVector<PlanVisit> rebalanced = model.visitsOf(problem, best);
            rebalance(problem, rebalanced);
            take(model.valuesOf(problem, rebalanced));
            const int current = int(std::lround(-reached[Load]));
            int low = lowestPossibleLoad(problem, int(std::lround(reached[Coverage])));
            // The places of every visit as a given count: all of the
            // visited teacher's specialty when the plan so far has them so.
            const int places = int(std::lround(reached[Coverage])) * problem.request().visitorsPerVisit;
            const bool sameOnly = sameCounts && reached[SameSpecialty] > places - 0.5;
            for (int cap = low; cap < current; ++cap) {
                // Colleagues first placed by augmenting paths, the visits
                // moved among their candidates where needed: at a tight
                // cap this finds in milliseconds what the solver may not
                // find in its time.
                QVector<PlanVisit> placed = model.visitsOf(problem, best);
                if (VisitorAssignment(problem, cap, sameOnly).placeAll(placed, remaining() * share[aim] / 2)) {
                    const QVector<double> values = model.valuesOf(problem, placed);
                    if (model.reachedBy(SameSpecialty, values) > reached[SameSpecialty] - 0.5) {
                        take(values);
                        solverReached = true;
                        break;
                    }
                }
                model.programmeFor(Load, reached.mid(0, Load));
                programme.columnUpper[model.largestLoad] = cap;
                programme.parameters = parameters;
                programme.firstSolution.clear();
                SolverAnswer answer;
                const Round ran = round(remaining() * share[aim], answer);
                if (ran == Round::Cancelled)
                    return finish(best, false);
                if (ran == Round::Solved) {
                    take(answer.solution);
                    solverReached = true;
                    break;
                }
                if (ran == Round::NoSolution && answer.provenInfeasible && low == cap)
                    low = cap + 1; // proven: no plan under this cap
                else if (ran == Round::Failed)
                    break;
                // Not found in its time: the next cap is easier to meet.
            }
            programme.columnUpper[model.largestLoad] = 1e6;
            const int load = int(std::lround(-reached[Load]));
            result.loadBound = std::min(low, load);
            allProven = allProven && low >= load;
            continue;
        }
        if (aim == Coverage && parts.size() > 1) {
            if (!solveParts(parts, start))
                return greedyStands(false);
            continue;
        }
        // An aim the plan so far holds at a bound no plan can pass needs
        // no round: every place of the visited teacher's specialty, or the
        // visits shared evenly over the weeks.
        if (!best.isEmpty() && reached[aim] > obviousBest(problem, aim, reached) - 0.5) {
            if (aim == SameSpecialty)
                result.sameSpecialtyBound = int(std::lround(reached[aim]));
            continue;
        }
        model.programmeFor(aim, reached.mid(0, aim));
        programme.parameters = parameters;
        programme.firstSolution = best;
        if (!best.isEmpty())
            programme.parameters << qMakePair(QByteArray("preprocess"), QByteArray("off"));
        SolverAnswer answer;
        const double seconds = step + 1 == order.size() ? remaining() : remaining() * share[aim];
        Round ran = round(seconds, answer);
        if (ran == Round::Cancelled)
            return best.isEmpty() ? greedyStands(false) : finish(best, false);
        if (ran != Round::Solved && best.isEmpty()) {
            programme.firstSolution = model.valuesOf(problem, start);
            programme.parameters << qMakePair(QByteArray("preprocess"), QByteArray("off"));
            ran = round(remaining() * share[aim], answer);
            if (ran == Round::Cancelled)
                return greedyStands(false);
        }
        if (ran != Round::Solved) {
            const bool failed = result.failedRounds + result.stoppedRounds > 0;
            if (best.isEmpty())
                return greedyStands(failed);
            allProven = false;
            // The plan reached so far stands, later aims unsolved; when the
            // solver failed before it reached anything, that plan is the
            // greedy one, improved by hand only.
            if (!solverReached && failed) {
                result.solverFailed = true;
                result.gap = -1;
            }
            break;
        }
        take(answer.solution);
        // What this aim reached, and the most it could reach with the aims
        // before it held: a whole number, as the user reads it.
        const double value = reached[aim];
        const double bound =
            answer.provenOptimal ? value : std::floor(std::max(value, answer.bound) + 1e-6); // aims count wholes
        const bool proven = bound - value < 0.5;
        allProven = allProven && proven;
        if (!proven && result.gap == 0)
            result.gap = std::abs(bound - value) / std::max(1.0, std::abs(value));
        if (aim == Coverage)
            result.visitsBound = int(bound);
        else if (aim == SameSpecialty)
            result.sameSpecialtyBound = int(bound);
        solverReached = true;
    }
    finish(best, allProven);
}

} // namespace PlanSolver
