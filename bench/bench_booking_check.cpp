// Checking every booking against the timetable: the large school with
// 100 000 bookings. Target: under 1 s.
#include "BenchSupport.h"

#include "planning/BookingCheck.h"
#include "planning/Planner.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PlannedSchool school;
    if (!school.open())
        return 1;
    Planner &planner = *school.planner;
    fillBookings(100000, planner.state.visited.list.names);
    QVector<BookingProblem> problems;
    QString error;
    const double milliseconds = medianMilliseconds(5, [&] { BookingCheck(planner.lookups).run({}, problems, &error); });
    std::printf("booking check, 100 000 bookings: %7.1f ms  (target < 1000 ms; %lld problems found)\n", milliseconds,
                static_cast<long long>(problems.size()));
    return error.isEmpty() ? 0 : 1;
}
