#pragma once

#include "planning/PlanProblem.h"

#include <QString>
#include <QVector>

#include <atomic>

// The term plan as a mixed-integer programme, solved with COIN-OR CBC.
// Variables: each candidate slot taken or not, and each of its colleagues
// chosen or not. The aims rank, in this order: visits owed that are
// placed, visitor places of the visited teacher's specialty, the smallest
// largest number of visits one teacher makes in the term, then visits
// spread over the weeks (the smallest largest number in one week). They
// are solved in turn, each with the ones before it held at what they
// reached, and each says how far it could go. Two searches of our own
// help the solver where it is slow: colleagues placed by augmenting paths
// (VisitorAssignment) fill a tight school's visits and meet a tight load
// in milliseconds; and when colleagues must share the visited teacher's
// specialty, each specialty is a plan of its own, solved apart.
struct PlanResult
{
    QVector<PlanVisit> visits;
    bool provenOptimal = false; // the solver proved nothing better exists
    double gap = 0;             // relative distance to the best bound; -1 when the greedy plan stands
    double seconds = 0;
    int visitsPlaced = 0;
    int teachersCovered = 0; // teachers whose owed visits are all placed
    int sameSpecialtyPlaces = 0;
    int largestLoad = 0; // most visits one teacher makes in the term, bookings included
    // The most the solver could prove reachable, each with the aims before
    // it held (-1: not known; the plan's own figure when proven best).
    int visitsBound = -1, sameSpecialtyBound = -1;
    int loadBound = -1; // the least largest load possible
    int variables = 0, constraints = 0;
    int failedRounds = 0;      // solver rounds that crashed or refused
    int stoppedRounds = 0;     // solver rounds stopped well past their time
    bool solverFailed = false; // the solver failed and the greedy plan stands
};

namespace PlanSolver {

// Always ends with a plan (the empty plan is always allowed): the solver's
// best within the time limit or, when it found none, failed or was
// cancelled, a greedy one (result.gap -1). The solver runs in a process of
// its own, stopped when cancelled becomes true.
void solve(const PlanProblem &problem, double timeLimitSeconds, PlanResult &result,
           const std::atomic<bool> *cancelled = nullptr);

// The figures of a plan (the result's counts) from its visits.
void count(const PlanProblem &problem, PlanResult &result);

} // namespace PlanSolver
