// The planning aids on the large school (300 teachers): visitor suggestions
// for every lesson of a visited teacher's week, and the coverage report of
// a term, with 100 000 stored bookings.
#include "BenchSupport.h"

#include "planning/CoverageReport.h"
#include "planning/Planner.h"
#include "planning/VisitorSuggestions.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    PlannedSchool school;
    if (!school.open())
        return 1;
    Planner &planner = *school.planner;
    const QStringList names = planner.state.visited.list.names;
    fillBookings(100000, names);
    planner.typeWeek("W3");

    int lessons = 0, offered = 0;
    // The first load also reads the timetable's lessons; later ones reuse them.
    double first = 0;
    const double suggestions = medianMilliseconds(21, [&] {
        QElapsedTimer timer;
        timer.start();
        VisitorSuggestions ranked;
        QString error;
        ranked.load({"1", "W3", planner.timetableKey(), 7, true}, planner.lookups, &error);
        lessons = 0;
        offered = 0;
        for (int cell : ranked.visitedLessons()) {
            offered += int(ranked.candidates(cell).size());
            ++lessons;
        }
        if (first == 0)
            first = timer.nsecsElapsed() / 1e6;
    });
    const double coverage = medianMilliseconds(7, [&] {
        CoverageReport report;
        QString error;
        report.load("1", "0001", &error);
    });
    std::printf("suggestions for all %d lessons of a teacher's week (%d candidates): %7.2f ms (target < 20) %s\n",
                lessons, offered, suggestions, verdict(suggestions < 20));
    std::printf("  the first time after start, the timetable's lessons read too:  %7.2f ms\n", first);
    std::printf("coverage report of a term, 100 000 bookings stored:             %7.2f ms (target < 1000) %s\n",
                coverage, verdict(coverage < 1000));
    return benchStatus();
}
