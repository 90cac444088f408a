// Checking every booking against the timetable: the large school with
// 100 000 bookings. Target: under 1 s.
#include "BenchSupport.h"

#include "planning/BookingCheck.h"
#include "planning/Planner.h"

#include <QCoreApplication>
#include <QTemporaryDir>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TimetableDatabase timetable;
    if (!loadLargeSchool(timetable))
        return 1;
    QTemporaryDir folder;
    VisitsDatabase visits;
    visits.open(folder.path());
    SilentUi ui;
    Planner planner(ui);
    startPlanner(planner);
    fillBookings(100000, planner.state.visited.list.names);
    QVector<BookingProblem> problems;
    QString error;
    const double milliseconds = medianMilliseconds(5, [&] { BookingCheck(planner.lookups).run({}, problems, error); });
    std::printf("booking check, 100 000 bookings: %7.1f ms  (target < 1000 ms; %lld problems found)\n", milliseconds,
                static_cast<long long>(problems.size()));
    return error.isEmpty() ? 0 : 1;
}
