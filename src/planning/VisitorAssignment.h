#pragma once

#include "planning/PlanProblem.h"

#include <QElapsedTimer>
#include <QHash>
#include <QVector>

#include <random>

// Colleagues placed into a chosen set of visits under a largest load: the
// network teacher → week → lesson → visit as a flow, filled by augmenting
// paths (a colleague moves from one visit to another so that a third may
// take his place), and the visits themselves moved among their teacher's
// candidates where the colleagues cannot be found. A plan the solver finds
// slowly at a tight load, this finds in milliseconds: a school where every
// teacher must make exactly two visits is a matching, not a search.
class VisitorAssignment
{
public:
    // sameSpecialtyOnly: only colleagues of the visited teacher's specialty.
    VisitorAssignment(const PlanProblem &problem, int largestLoad, bool sameSpecialtyOnly);

    // The visits of `visits` (each with the same visited teacher kept, and
    // as many visits per teacher) with every colleague found within the
    // largest load, searched for at most `seconds`; false when not found.
    bool placeAll(QVector<PlanVisit> &visits, double seconds);

    // As many visits with every colleague as can be found in `seconds`,
    // from `visits` and the visits still owed: those of `visits` may move
    // among their teacher's candidates, and a visit left short is left out.
    QVector<PlanVisit> placeMost(const QVector<PlanVisit> &visits, double seconds);

private:
    struct State
    {
        QVector<QVector<int>> placed;   // by candidate; empty and not chosen: not in the plan
        QVector<bool> chosen;           // by candidate
        QVector<int> load;              // by teacher, bookings included
        QHash<qint64, int> inWeek;      // (teacher, week): visits made, bookings included
        QHash<qint64, int> inCell;      // (teacher, week, cell): the candidate he visits there
        QVector<QVector<int>> placesOf; // by teacher: the candidates he visits
        QHash<qint64, int> inPoolWeek;  // (pool, week): visits chosen
        int missing = 0;                // places still empty in the chosen visits
    };

    qint64 weekKey(int teacher, int week) const { return qint64(teacher) * m_weeks + week; }
    qint64 cellKey(int teacher, int slot) const;
    qint64 poolKey(int slot) const { return qint64(m_poolOf[slot]) * m_weeks + m_candidates[slot].week; }
    bool mayVisit(int teacher, int slot) const;
    bool mayAdd(int teacher, int slot) const;
    bool mayMove(int teacher, int from, int to) const;
    void add(int teacher, int slot);
    void remove(int teacher, int slot);
    void choose(int slot);
    void drop(int slot);
    bool augment(int slot, QVector<int> *reached = nullptr);
    void fillAll();
    int alternativeFor(int slot, bool added = false);
    int tradeFor(int slot);
    void start(const QVector<PlanVisit> &visits);
    void search(double seconds);
    QVector<PlanVisit> visits() const;

    const PlanProblem &m_problem;
    const QVector<PlanProblem::Slot> &m_candidates;
    int m_cap;
    bool m_sameOnly;
    bool m_mayTrade = false; // a visit may give its place to another teacher's
    int m_weeks;
    int m_perVisit;
    QVector<QVector<int>> m_slotsOf; // by visited teacher: his candidates
    // Visits of a week share its colleagues' room: candidates by the pool
    // of colleagues they draw on (the visited teacher's specialty when it
    // is required, else one pool), and the most whole visits each pool's
    // week can staff.
    QVector<int> m_poolOf;        // by candidate
    QHash<qint64, int> m_weekCap; // (pool, week)
    State m_state;
    std::mt19937 m_random{7};
};
