// The main window's actions on the large school, painted offscreen, with
// 1 000 and with 100 000 stored bookings: the rounds alternate between the
// two databases and each figure is the median of every timing of its size.
// An action is the planning step and the window's render and repaint.
#include "WindowActions.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    TimetableDatabase timetable;
    if (!loadLargeSchool(timetable))
        return 1;
    const int sizes[2] = {1000, 100000};
    QTemporaryDir folders[2];
    QStringList names;
    for (int size = 0; size < 2; ++size) {
        VisitsDatabase visits;
        visits.open(folders[size].path());
        SilentUi ui;
        Planner planner(ui);
        startPlanner(planner);
        names = planner.state.visited.list.names;
        fillBookings(sizes[size], names);
    }

    WindowActions actions;
    const int rounds = 5, repeats = 21;
    for (int round = 0; round < rounds; ++round) {
        for (int size = 0; size < 2; ++size) {
            VisitsDatabase visits;
            visits.open(folders[size].path());
            actions.round(size, names, repeats);
        }
    }
    std::printf("window actions, large school, painted offscreen (medians of %d interleaved rounds)\n", rounds);
    std::printf("%-34s %10s %10s %7s\n", "", "1 000", "100 000", "ratio");
    bool met = true;
    for (const WindowActions::Action *action :
         {&actions.first, &actions.visitor, &actions.click, &actions.week, &actions.back}) {
        const double small = medianOf(action->times[0]), large = medianOf(action->times[1]);
        const bool ok = large / small <= 1.2 && large < 16;
        met = met && ok;
        std::printf("%-34s %8.2f ms %8.2f ms %7.2f  %s\n", action->name, small, large, large / small, verdict(ok));
    }
    std::printf("targets: 100 000 within 1.2 times 1 000, every action under 16 ms: %s\n", verdict(met));
    return benchStatus();
}
