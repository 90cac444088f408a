// Start-up on the large school: from start to a ready main window, its peak
// memory, and the floor set by mdbtools' own mdb-export of the same tables.
#include "BenchSupport.h"

#include "gui/MainWindow.h"
#include "planning/Planner.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <clocale>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : LargeSchool;
    const int rounds = 7;

    // The floor: mdb-export of every table the program reads.
    QVector<double> floorTimes;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &table : TimetableDatabase::requiredTables()) {
            QProcess exporter;
            exporter.setStandardOutputFile(QProcess::nullDevice());
            exporter.start("mdb-export", {file, table});
            exporter.waitForFinished(-1);
        }
        floorTimes << timer.nsecsElapsed() / 1e6;
    }

    // In the program: read the file, build the lookups, fill the lists, set
    // the first week and timetable, build and show the main window.
    QVector<double> startTimes, loadTimes, logicTimes, renderTimes;
    QTemporaryDir folder;
    VisitsDatabase visits;
    visits.open(folder.path());
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // As the program does: the window is built while the file is read.
        TimetableDatabase timetable;
        timetable.beginLoad(file);
        SilentUi ui;
        Planner planner(ui);
        MainWindow window(planner, ui);
        window.prepareWhileWaiting();
        if (!timetable.finishLoad()) {
            std::fprintf(stderr, "%s\n", qPrintable(timetable.errorMessage()));
            return 1;
        }
        loadTimes << timer.nsecsElapsed() / 1e6;
        planner.lookups.build();
        planner.startUp();
        logicTimes << timer.nsecsElapsed() / 1e6 - loadTimes.last();
        const double beforeRender = timer.nsecsElapsed() / 1e6;
        window.render();
        renderTimes << timer.nsecsElapsed() / 1e6 - beforeRender;
        window.show();
        QCoreApplication::processEvents();
        startTimes << timer.nsecsElapsed() / 1e6;
    }

    // The whole program as a process, up to its first painted window.
    QVector<double> processTimes;
    for (int round = 0; round < 3; ++round) {
        QTemporaryDir data;
        QElapsedTimer timer;
        timer.start();
        QProcess program;
        program.start(QStringLiteral(TALVORIS_APP_PATH),
                      {"--data-dir", data.path(), "--timetable-db", file, "--screenshot", data.filePath("s.png")});
        program.waitForFinished(-1);
        processTimes << timer.nsecsElapsed() / 1e6;
    }

    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    const double floor = medianOf(floorTimes), start = medianOf(startTimes);
    std::printf("file: %s\n", qPrintable(file));
    std::printf("mdb-export floor (7 tables):          %8.1f ms\n", floor);
    std::printf("start to ready main window (in-proc): %8.1f ms\n", start);
    std::printf("  reading the file, building window:  %8.1f ms\n", medianOf(loadTimes));
    std::printf("  of which lookups, lists, first week: %8.1f ms\n", medianOf(logicTimes));
    std::printf("  of which the first render:           %8.1f ms\n", medianOf(renderTimes));
    std::printf("ratio start / floor:                  %8.2f (target <= 1.5)\n", start / floor);
    std::printf("whole process to first window:        %8.1f ms\n", medianOf(processTimes));
    std::printf("peak memory: program %ld MB, largest child %ld MB\n", self.ru_maxrss / 1024,
                children.ru_maxrss / 1024);
    return 0;
}
