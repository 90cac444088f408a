// The cost of a full teacher-view repaint (visited teacher and three
// visitors) and of the week view on the large school, with 1 000 and with
// 100 000 stored bookings spread over two terms.
#include "BenchSupport.h"

#include "planning/Planner.h"
#include "data/Schema.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TimetableDatabase timetable;
    if (!loadLargeSchool(timetable))
        return 1;
    double repaint[2] = {}, week[2] = {};
    const int counts[2] = {1000, 100000};
    // Each run has its own folder, database and planner, so the second starts without the first
    // one's 1 000 bookings or anything its planner had read.
    for (int run = 0; run < 2; ++run) {
        QTemporaryDir folder;
        VisitsDatabase visits;
        visits.open(folder.path());
        SilentUi ui;
        Planner planner(ui);
        // The lookups are built from the timetable loaded above and must be ready before
        // startUp(). The bookings come after it, because they use the teacher names it puts in the
        // list.
        planner.lookups.build();
        planner.startUp();
        fillBookings(counts[run], planner.state.visited.list.names);
        planner.typeWeek("W3");
        const QStringList &names = planner.state.visited.list.names;
        // Four different teachers fill all four roles, so the repaint has every overlay to draw.
        planner.chooseTeacher(TeacherRole::Visited, names[0]);
        planner.chooseTeacher(TeacherRole::FirstVisitor, names[1]);
        planner.chooseTeacher(TeacherRole::SecondVisitor, names[2]);
        planner.chooseTeacher(TeacherRole::ThirdVisitor, names[3]);
        repaint[run] = medianMilliseconds(301, [&] {
            // Clearing the grid first makes each sample draw from empty instead of over the last
            // result.
            planner.state.grid.clear();
            planner.runOverlays();
        });
        week[run] = medianMilliseconds(301, [&] { planner.showWeek(); });
    }
    // A ratio near 1 means the cost does not grow with the stored bookings: 1.10 ms against 1.00
    // ms gives 1.10. The ratios are printed only and leave the exit code at 0.
    std::printf("teacher-view repaint, 1 000 bookings:   %7.3f ms\n", repaint[0]);
    std::printf("teacher-view repaint, 100 000 bookings: %7.3f ms  ratio %.2f (target <= 1.2)\n", repaint[1],
                repaint[1] / repaint[0]);
    std::printf("week view, 1 000 bookings:                          %7.3f ms\n", week[0]);
    std::printf("week view, 100 000 bookings:                        %7.3f ms  ratio %.2f (target <= 1.2)\n", week[1],
                week[1] / week[0]);
    std::printf("frame budget: 16 ms\n");
    return 0;
}
