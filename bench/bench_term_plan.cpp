// The term plan on the large school (300 teachers), each plan checked by
// the tests' independent checker:
//  - twelve weeks, one visit for each teacher with two visitors (the
//    default request): every teacher covered, the largest load at its
//    bound (2), proven best in under 5 s;
//  - eighteen weeks, two visits with two visitors: the largest load at its
//    bound (4);
//  - the tight ones, the specialty required, three visitors, two visits:
//    six weeks (582 visits fit the candidates) and eight (600).
// Every plan within the default limit of 20 s.
#include "BenchSupport.h"
#include "PlanChecker.h"

#include "planning/PlanFigures.h"
#include "planning/Planner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

struct Instance
{
    const char *name;
    int weeks, visits, visitors;
    PlanProblem::Specialty specialty;
    int visitsTarget; // placed, at least
    int loadTarget;   // largest load, at most (0: none)
    double secondsTarget;
};

bool run(const Planner &planner, const QVector<WeekRecord> &rows, const Instance &instance)
{
    PlanProblem::Request request;
    request.term = "1";
    request.timetableKey = planner.timetableKey();
    request.firstWeek = rows.first().name;
    request.lastWeek = rows[instance.weeks - 1].name;
    request.visitsPerTeacher = instance.visits;
    request.visitorsPerVisit = instance.visitors;
    request.specialty = instance.specialty;
    request.administrator = Vocabulary::administrators().first();
    QElapsedTimer clock;
    clock.start();
    QString error;
    PlanProblem problem;
    if (!problem.load(request, planner.lookups, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    }
    PlanResult result;
    PlanSolver::solve(problem, 20, result);
    const double seconds = clock.elapsed() / 1000.0;
    std::printf("term plan, large school, %s\n", instance.name);
    std::printf("  candidates %lld, variables %d, constraints %d\n", qlonglong(problem.candidates().size()),
                result.variables, result.constraints);
    std::printf("  %s\n", qPrintable(PlanFigures::lines(problem, result).join("\n  ")));
    const QStringList broken = planViolations(PlanBookings::bookings(problem, result.visits, planner.lookups), request,
                                              planner.lookups.periodsPerDay);
    std::printf("  conditions broken (independent check): %lld%s\n", qlonglong(broken.size()),
                broken.isEmpty() ? "" : qPrintable("\n    " + broken.mid(0, 10).join("\n    ")));
    const bool met = broken.isEmpty() && result.visitsPlaced >= instance.visitsTarget
                     && (instance.loadTarget == 0 || result.largestLoad <= instance.loadTarget)
                     && seconds < instance.secondsTarget;
    std::printf("  %.1f s in all (target: %d visits placed or more, largest load %s, under %.0f s): %s\n", seconds,
                instance.visitsTarget, instance.loadTarget ? qPrintable(QString::number(instance.loadTarget)) : "any",
                instance.secondsTarget, verdict(met));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PlannedSchool school;
    if (!school.open())
        return 1;
    QVector<WeekRecord> rows;
    if (!addTermWeeks(rows, 18))
        return 1;
    using S = PlanProblem::Specialty;
    const Instance instances[] = {
        {"12 weeks, 1 visit x 2 visitors", 12, 1, 2, S::Preferred, 300, 2, 5},
        {"18 weeks, 2 visits x 2 visitors", 18, 2, 2, S::Preferred, 600, 4, 20},
        {"6 weeks, 2 visits x 3 visitors, specialty required", 6, 2, 3, S::Required, 582, 0, 20},
        {"8 weeks, 2 visits x 3 visitors, specialty required", 8, 2, 3, S::Required, 600, 0, 20},
    };
    // Instances named on the command line only (by their number, from 1).
    for (int i = 0; i < int(std::size(instances)); ++i)
        if ((argc < 2 || QCoreApplication::arguments().contains(QString::number(i + 1)))
            && !run(*school.planner, rows, instances[i]))
            return 1;
    return benchStatus();
}
