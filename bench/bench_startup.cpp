// Start-up on the large school: the program's process to a painted window
// against mdbtools' own mdb-export of the same tables, and where the time
// goes inside the program.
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
    const int rounds = 5;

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

    // Whole processes against whole processes, interleaved: the program
    // from its start to a painted window (a data folder made beforehand, as
    // on every start but the first) against mdb-export of the seven tables
    // it reads.
    QTemporaryDir data;
    runProcess(QStringLiteral(TALVORIS_APP_PATH),
               {"--data-dir", data.path(), "--timetable-db", file, "--screenshot", data.filePath("first.png")});
    // A start on the file of the last start opens the snapshot kept then;
    // the first start after the file changed reads it again (cold).
    QVector<double> floorTimes, processTimes, coldTimes;
    long programPeak = 0;
    const QStringList arguments{"--data-dir", data.path(), "--screenshot", data.filePath("s.bmp")};
    for (int round = 0; round < rounds; ++round) {
        double floor = 0;
        for (const QString &table : TimetableDatabase::requiredTables())
            floor += runProcess("mdb-export", {file, table}).milliseconds;
        floorTimes << floor;
        const ProcessRun program = runProcess(QStringLiteral(TALVORIS_APP_PATH), arguments);
        processTimes << program.milliseconds;
        programPeak = std::max(programPeak, program.peakKilobytes);
        QDir(TimetableDatabase::cacheFolderIn(data.path())).removeRecursively();
        coldTimes << runProcess(QStringLiteral(TALVORIS_APP_PATH), arguments).milliseconds;
    }

    const double floor = medianOf(floorTimes), whole = medianOf(processTimes), cold = medianOf(coldTimes);
    std::printf("file: %s (medians of %d interleaved rounds)\n", qPrintable(file), rounds);
    std::printf("mdb-export of the 7 tables (7 processes): %8.1f ms\n", floor);
    std::printf("program start to painted window (process): %8.1f ms  ratio %.2f (target <= 2)  %s\n", whole,
                whole / floor, whole / floor <= 2 ? "met" : "MISSED");
    std::printf("  the first start after the file changed (read again): %.1f ms  ratio %.2f\n", cold, cold / floor);
    std::printf("  in-process: to a ready window %.1f ms; reading the file while the window is built %.1f ms;\n"
                "  lookups, lists, first week %.1f ms; first render %.1f ms\n",
                medianOf(startTimes), medianOf(loadTimes), medianOf(logicTimes), medianOf(renderTimes));
    std::printf("peak memory of the program's process: %ld MB\n", programPeak / 1024);
    return 0;
}
