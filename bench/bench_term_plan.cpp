// The term plan on the large school (300 teachers): twelve weeks, one
// visit for each teacher with two visitors, solved within the default
// limit of 20 s, checked by the tests' independent checker. Target: every
// teacher covered, no condition broken, in under 20 s.
#include "BenchSupport.h"
#include "PlanChecker.h"

#include "planning/PlanFigures.h"
#include "planning/Planner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PlannedSchool school;
    if (!school.open())
        return 1;
    const Planner &planner = *school.planner;
    QVector<WeekRecord> rows;
    if (!addTermWeeks(rows))
        return 1;
    QString error;
    PlanProblem::Request request;
    request.term = "1";
    request.timetableKey = planner.timetableKey();
    request.firstWeek = rows.first().name;
    request.lastWeek = rows.last().name;
    request.administrator = Vocabulary::administrators().first();
    QElapsedTimer clock;
    clock.start();
    PlanProblem problem;
    if (!problem.load(request, planner.lookups, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    PlanResult result;
    PlanSolver::solve(problem, 20, result);
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("term plan, large school, 12 weeks, 1 visit x 2 visitors\n");
    std::printf("  candidates %lld, variables %d, constraints %d\n", qlonglong(problem.candidates().size()),
                result.variables, result.constraints);
    std::printf("%s\n", qPrintable(PlanFigures::text(problem, result)));
    const QStringList broken = planViolations(PlanBookings::bookings(problem, result.visits, planner.lookups), request,
                                              planner.lookups.periodsPerDay);
    std::printf("  conditions broken (independent check): %lld%s\n", qlonglong(broken.size()),
                broken.isEmpty() ? "" : qPrintable("\n    " + broken.mid(0, 10).join("\n    ")));
    const bool covered = result.teachersCovered == problem.teachersToVisit() && broken.isEmpty();
    std::printf("  %.1f s in all (target < 20 s, every teacher covered): %s\n", seconds,
                covered && seconds < 20 ? "met" : "MISSED");
    return 0;
}
