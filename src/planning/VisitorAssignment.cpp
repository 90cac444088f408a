#include "planning/VisitorAssignment.h"

#include <algorithm>
#include <cmath>

VisitorAssignment::VisitorAssignment(const PlanProblem &problem, int largestLoad, bool sameSpecialtyOnly)
    : m_problem(problem)
    , m_candidates(problem.candidates())
    , m_cap(largestLoad)
    , m_sameOnly(sameSpecialtyOnly)
    , m_weeks(std::max(1, int(problem.weeks().size())))
    , m_perVisit(problem.request().visitorsPerVisit)
{
    m_slotsOf.resize(problem.teachers().size());
    for (int s = 0; s < m_candidates.size(); ++s)
        m_slotsOf[m_candidates[s].visited] << s;
    const bool bySpecialty = problem.request().specialty == PlanProblem::Specialty::Required;
    QHash<QString, int> pools;
    QHash<qint64, QSet<int>> colleagues; // (pool, week)
    for (int s = 0; s < m_candidates.size(); ++s) {
        const QString pool = bySpecialty ? problem.teachers()[m_candidates[s].visited].specialty : QString();
        m_poolOf << int(pools.insert(pool, pools.value(pool, int(pools.size()))).value());
        for (const int teacher : m_candidates[s].visitors)
            colleagues[poolKey(s)].insert(teacher);
    }
    for (auto pool = colleagues.cbegin(); pool != colleagues.cend(); ++pool) {
        const int week = int(pool.key() % m_weeks);
        int room = 0;
        for (const int teacher : pool.value())
            room += std::max(0, problem.request().maxVisitsPerWeek - problem.visitsMadeInWeek(teacher, week));
        m_weekCap.insert(pool.key(), room / m_perVisit);
    }
}

qint64 VisitorAssignment::cellKey(int teacher, int slot) const
{
    // Grid cells are days by periods, far fewer than 4096.
    return weekKey(teacher, m_candidates[slot].week) * 4096 + m_candidates[slot].cell;
}

bool VisitorAssignment::mayVisit(int teacher, int slot) const
{
    const PlanProblem::Slot &candidate = m_candidates[slot];
    const int at = int(candidate.visitors.indexOf(teacher));
    return at >= 0 && (!m_sameOnly || candidate.sameSpecialty[at]) && !m_state.placed[slot].contains(teacher);
}

bool VisitorAssignment::mayAdd(int teacher, int slot) const
{
    const int week = m_candidates[slot].week;
    return mayVisit(teacher, slot) && m_state.load[teacher] < m_cap
           && m_problem.visitsMadeInWeek(teacher, week) + m_state.inWeek.value(weekKey(teacher, week))
                  < m_problem.request().maxVisitsPerWeek
           && !m_state.inCell.contains(cellKey(teacher, slot));
}

bool VisitorAssignment::mayMove(int teacher, int from, int to) const
{
    if (!m_state.placed[from].contains(teacher) || !mayVisit(teacher, to))
        return false;
    const int week = m_candidates[to].week;
    if (m_candidates[from].week != week
        && m_problem.visitsMadeInWeek(teacher, week) + m_state.inWeek.value(weekKey(teacher, week))
               >= m_problem.request().maxVisitsPerWeek)
        return false;
    return cellKey(teacher, from) == cellKey(teacher, to) || !m_state.inCell.contains(cellKey(teacher, to));
}

void VisitorAssignment::add(int teacher, int slot)
{
    m_state.placed[slot] << teacher;
    ++m_state.load[teacher];
    ++m_state.inWeek[weekKey(teacher, m_candidates[slot].week)];
    m_state.inCell.insert(cellKey(teacher, slot), slot);
    m_state.placesOf[teacher] << slot;
    --m_state.missing;
}

void VisitorAssignment::remove(int teacher, int slot)
{
    m_state.placed[slot].removeOne(teacher);
    --m_state.load[teacher];
    --m_state.inWeek[weekKey(teacher, m_candidates[slot].week)];
    m_state.inCell.remove(cellKey(teacher, slot));
    m_state.placesOf[teacher].removeOne(slot);
    ++m_state.missing;
}

void VisitorAssignment::choose(int slot)
{
    m_state.chosen[slot] = true;
    ++m_state.inPoolWeek[poolKey(slot)];
    m_state.missing += m_perVisit;
}

void VisitorAssignment::drop(int slot)
{
    while (!m_state.placed[slot].isEmpty())
        remove(m_state.placed[slot].last(), slot);
    m_state.chosen[slot] = false;
    --m_state.inPoolWeek[poolKey(slot)];
    m_state.missing -= m_perVisit;
}

// One more colleague for `slot`, breadth first: a colleague who may join it
// at once, or one who moves to it from another visit that then needs one,
// and so on. Without a path, reached gets the visits the search went
// through: those whose colleagues are all spoken for.
bool VisitorAssignment::augment(int slot, QVector<int> *reached)
{
    QHash<int, QPair<int, int>> from; // visit → (the visit its colleague moves to, the colleague)
    QVector<int> queue{slot};
    for (int i = 0; i < queue.size(); ++i) {
        const int current = queue[i];
        for (const int teacher : m_candidates[current].visitors) {
            if (mayAdd(teacher, current)) {
                const State before = m_state;
                add(teacher, current);
                for (int at = current; at != slot;) {
                    const auto [to, mover] = from.value(at);
                    // A path that moves one colleague twice may not hold
                    // once the first move is made.
                    if (!mayMove(mover, at, to)) {
                        m_state = before;
                        return false;
                    }
                    remove(mover, at);
                    add(mover, to);
                    at = to;
                }
                return true;
            }
            if (!mayVisit(teacher, current))
                continue;
            for (const int other : std::as_const(m_state.placesOf[teacher]))
                if (other != slot && !from.contains(other) && mayMove(teacher, other, current)) {
                    from.insert(other, {current, teacher});
                    queue << other;
                }
        }
    }
    if (reached)
        *reached = queue;
    return false;
}

void VisitorAssignment::fillAll()
{
    for (int s = 0; s < m_candidates.size() && m_state.missing > 0; ++s)
        while (m_state.chosen[s] && m_state.placed[s].size() < m_perVisit && augment(s)) {
        }
}

// Another candidate of the same visited teacher, in a week he is not
// visited yet (counting the one of slot unless added); -1 when he has
// none.
int VisitorAssignment::alternativeFor(int slot, bool added)
{
    const int visited = m_candidates[slot].visited;
    QVector<int> weeksTaken;
    for (const int s : std::as_const(m_slotsOf[visited]))
        if (m_state.chosen[s] && (s != slot || added))
            weeksTaken << m_candidates[s].week;
    QVector<int> options;
    for (const int s : std::as_const(m_slotsOf[visited])) {
        const bool sameWeek = !added && poolKey(s) == poolKey(slot);
        if (!m_state.chosen[s] && !weeksTaken.contains(m_candidates[s].week)
            && (sameWeek || m_state.inPoolWeek.value(poolKey(s)) < m_weekCap.value(poolKey(s))))
            options << s;
    }
    if (options.isEmpty())
        return -1;
    return options[std::uniform_int_distribution<int>(0, int(options.size()) - 1)(m_random)];
}

void VisitorAssignment::start(const QVector<PlanVisit> &visits)
{
    const int teachers = int(m_problem.teachers().size());
    m_state = State{};
    m_state.placed.resize(m_candidates.size());
    m_state.chosen.fill(false, m_candidates.size());
    m_state.placesOf.resize(teachers);
    m_state.load.resize(teachers);
    for (int t = 0; t < teachers; ++t)
        m_state.load[t] = m_problem.teachers()[t].visitsMade;
    for (const PlanVisit &visit : visits)
        choose(visit.slot);
    fillAll();
}

// Where colleagues are missing, one of the visits the search found blocked
// moves to another of its teacher's lessons, kept unless more places are
// left empty than before.
void VisitorAssignment::search(double seconds)
{
    QElapsedTimer clock;
    clock.start();
    State best = m_state;
    qint64 bestAt = 0;
    std::uniform_real_distribution<double> chance(0, 1);
    // A search that has found nothing better for a second has found what
    // it will: the time left is the solver's.
    while (m_state.missing > 0 && clock.elapsed() < seconds * 1000 && clock.elapsed() - bestAt < 1000) {
        QVector<int> short_;
        for (int s = 0; s < m_candidates.size(); ++s)
            if (m_state.chosen[s] && m_state.placed[s].size() < m_perVisit)
                short_ << s;
        if (short_.isEmpty())
            break; // the count of empty places says otherwise: trust the visits
        const int slot = short_[std::uniform_int_distribution<int>(0, int(short_.size()) - 1)(m_random)];
        QVector<int> reached;
        if (augment(slot, &reached))
            continue;
        const int moved = reached[std::uniform_int_distribution<int>(0, int(reached.size()) - 1)(m_random)];
        // Where visits may be left out, the place may go to a visit still
        // owed to another teacher instead, as often as to another lesson.
        const int instead = m_mayTrade && m_random() % 2 ? tradeFor(moved) : alternativeFor(moved);
        if (instead < 0)
            continue;
        const State before = m_state;
        drop(moved);
        choose(instead);
        fillAll();
        // A worse state is kept now and then, less and less often, so
        // that the search leaves a corner where every move loses a place.
        const double heat = 0.5 * (1 - clock.elapsed() / (seconds * 1000));
        if (m_state.missing > before.missing
            && chance(m_random) >= std::exp(-(m_state.missing - before.missing) / std::max(heat, 1e-3)))
            m_state = before;
        if (m_state.missing < best.missing) {
            best = m_state;
            bestAt = clock.elapsed();
        }
    }
    m_state = best;
}

QVector<PlanVisit> VisitorAssignment::visits() const
{
    QVector<PlanVisit> visits;
    for (int s = 0; s < m_candidates.size(); ++s) {
        if (!m_state.chosen[s])
            continue;
        PlanVisit visit;
        visit.slot = s;
        for (const int teacher : m_candidates[s].visitors)
            if (m_state.placed[s].contains(teacher))
                visit.visitors << teacher; // in the candidate's order, as the add command lists them
        visits << visit;
    }
    return visits;
}

// A lesson of another teacher of the same pool still owed a visit, in a
// week he is not visited yet and with room once `slot` is dropped; -1 when
// none is found.
int VisitorAssignment::tradeFor(int slot)
{
    QVector<int> options;
    for (int t = 0; t < m_slotsOf.size(); ++t) {
        if (t == m_candidates[slot].visited || m_slotsOf[t].isEmpty()
            || m_poolOf[m_slotsOf[t].first()] != m_poolOf[slot])
            continue;
        int chosen = 0;
        QVector<int> weeksTaken;
        for (const int s : std::as_const(m_slotsOf[t]))
            if (m_state.chosen[s]) {
                ++chosen;
                weeksTaken << m_candidates[s].week;
            }
        if (chosen >= m_problem.visitsOwed(t))
            continue;
        for (const int s : std::as_const(m_slotsOf[t]))
            if (!weeksTaken.contains(m_candidates[s].week)
                && (poolKey(s) == poolKey(slot) || m_state.inPoolWeek.value(poolKey(s)) < m_weekCap.value(poolKey(s))))
                options << s;
    }
    if (options.isEmpty())
        return -1;
    return options[std::uniform_int_distribution<int>(0, int(options.size()) - 1)(m_random)];
}

bool VisitorAssignment::placeAll(QVector<PlanVisit> &visits, double seconds)
{
    for (const PlanProblem::Teacher &teacher : m_problem.teachers())
        if (teacher.visitsMade > m_cap)
            return false;
    start(visits);
    search(seconds);
    if (m_state.missing > 0)
        return false;
    visits = this->visits();
    return true;
}

QVector<PlanVisit> VisitorAssignment::placeMost(const QVector<PlanVisit> &visits, double seconds)
{
    m_mayTrade = true;
    start(visits);
    // Every visit still owed gets a lesson of its teacher in a week he is
    // not visited yet, colleagues or not.
    for (int t = 0; t < m_slotsOf.size(); ++t) {
        int chosen = 0;
        for (const int s : std::as_const(m_slotsOf[t]))
            chosen += m_state.chosen[s];
        for (; chosen < m_problem.visitsOwed(t) && !m_slotsOf[t].isEmpty(); ++chosen) {
            const int slot = alternativeFor(m_slotsOf[t].first(), true);
            if (slot < 0)
                break;
            choose(slot);
        }
    }
    fillAll();
    search(seconds);
    // The visits left short go, the fewest colleagues first; each gone
    // frees colleagues who may complete another.
    for (;;) {
        int fewest = -1;
        for (int s = 0; s < m_candidates.size(); ++s)
            if (m_state.chosen[s] && m_state.placed[s].size() < m_perVisit
                && (fewest < 0 || m_state.placed[s].size() < m_state.placed[fewest].size()))
                fewest = s;
        if (fewest < 0)
            break;
        drop(fewest);
        fillAll();
    }
    return this->visits();
}
