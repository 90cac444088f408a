// The main window's actions on the large school, painted offscreen, with
// 1 000 and with 100 000 stored bookings: the rounds alternate between the
// two databases and each figure is the median of every timing of its size.
// An action is the planning step and the window's render and repaint.
#include "BenchSupport.h"

#include "gui/MainFormInventory.h"
#include "gui/MainWindow.h"
#include "planning/Planner.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Action
{
    const char *name;
    QVector<double> times[2];
};

} // namespace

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

    Action first{"first teacher choice after start", {}}, visitor{"a visitor chosen (overlays)", {}},
        click{"a lesson cell clicked", {}}, week{"the week view", {}}, back{"back to the teacher view", {}};
    const int rounds = 5, repeats = 21;
    for (int round = 0; round < rounds; ++round) {
        for (int size = 0; size < 2; ++size) {
            VisitsDatabase visits;
            visits.open(folders[size].path());
            SilentUi ui;
            Planner planner(ui);
            startPlanner(planner);
            MainWindow window(planner, ui);
            window.render();
            window.show();
            QCoreApplication::processEvents();
            auto timed = [&](Action &action, const std::function<void()> &step) {
                QElapsedTimer timer;
                timer.start();
                step();
                window.render();
                window.repaint();
                action.times[size] << timer.nsecsElapsed() / 1e6;
            };
            planner.typeWeek("W3");
            timed(first, [&] { planner.chooseTeacher(TeacherRole::Visited, names[0]); });
            for (int i = 0; i < repeats; ++i) {
                timed(visitor, [&] { planner.chooseTeacher(TeacherRole::FirstVisitor, names[1 + i % 3]); });
                int lesson = 0;
                while (lesson < WeekGrid::CellCount && !planner.state.grid.cells[lesson].enabled)
                    ++lesson;
                timed(click, [&] { planner.selectCell(lesson % WeekGrid::CellCount); });
                timed(week, [&] { planner.showWeek(); });
                timed(back, [&] { planner.chooseTeacher(TeacherRole::Visited, names[i % 5]); });
            }
        }
    }
    std::printf("window actions, large school, painted offscreen (medians of %d interleaved rounds)\n", rounds);
    std::printf("%-34s %10s %10s %7s\n", "", "1 000", "100 000", "ratio");
    bool met = true;
    for (Action *action : {&first, &visitor, &click, &week, &back}) {
        const double small = medianOf(action->times[0]), large = medianOf(action->times[1]);
        const bool ok = large / small <= 1.2 && large < 16;
        met = met && ok;
        std::printf("%-34s %8.2f ms %8.2f ms %7.2f  %s\n", action->name, small, large, large / small,
                    ok ? "met" : "MISSED");
    }
    std::printf("targets: 100 000 within 1.2 times 1 000, every action under 16 ms: %s\n", met ? "met" : "MISSED");
    return 0;
}
