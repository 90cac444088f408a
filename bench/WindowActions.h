#pragma once

// The main window's actions as a user makes them on the large school,
// painted offscreen: the planning step, then the window's render and
// repaint. Two sides (two databases) are timed in alternating rounds.
#include "BenchSupport.h"

#include "gui/MainWindow.h"

#include <QApplication>

struct WindowActions
{
    struct Action
    {
        const char *name;
        QVector<double> times[2]; // by side
    };
    Action first{"first teacher choice after start", {}}, visitor{"a visitor chosen (overlays)", {}},
        click{"a lesson cell clicked", {}}, week{"the week view", {}}, back{"back to the teacher view", {}};

    // One round on the database now open: a new planner and window, the
    // first teacher chosen, then the other actions repeated.
    void round(int side, const QStringList &names, int repeats)
    {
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
            action.times[side] << timer.nsecsElapsed() / 1e6;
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
};
