// Start-up on the large school: the program's process to a painted window
// against mdbtools' own mdb-export of the same tables, at none to 100 000
// bookings, and where the time goes inside the program. Target: at most
// twice the export, the day's first start as every other.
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
    // it reads, at none, 10 000 and 100 000 bookings spread as a school's
    // are. A warm start finds the day's backup made; the first start of a
    // day makes it, in a thread of its own once the window is up.
    const QVector<int> counts{0, 10000, 100000};
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    for (const int count : counts) {
        folders.push_back(std::make_unique<QTemporaryDir>());
        const QString path = folders.back()->path();
        runProcess(QStringLiteral(TALVORIS_APP_PATH),
                   {"--data-dir", path, "--timetable-db", file, "--screenshot", QDir(path).filePath("first.png")});
        VisitsDatabase filled;
        if (!filled.open(path) || !fillSchoolBookings(count)) {
            std::fprintf(stderr, "could not fill %d bookings\n", count);
            return 1;
        }
    }
    auto arguments = [&](int at) {
        return QStringList{"--data-dir", folders[at]->path(), "--screenshot", folders[at]->filePath("s.bmp")};
    };
    // A start on the file of the last start opens the snapshot kept then;
    // the first start after the file changed reads it again (cold).
    QVector<double> floorTimes, coldTimes;
    QVector<QVector<double>> warmTimes(counts.size()), dailyTimes(counts.size());
    long programPeak = 0;
    for (int round = 0; round < rounds; ++round) {
        floorTimes << mdbExportFloor(file, TimetableDatabase::requiredTables()).milliseconds;
        for (int at = 0; at < counts.size(); ++at) {
            const ProcessRun warm = runProcess(QStringLiteral(TALVORIS_APP_PATH), arguments(at));
            warmTimes[at] << warm.milliseconds;
            programPeak = std::max(programPeak, warm.peakKilobytes);
            QDir(folders[at]->filePath("backups")).removeRecursively();
            dailyTimes[at] << runProcess(QStringLiteral(TALVORIS_APP_PATH), arguments(at)).milliseconds;
        }
        QDir(TimetableDatabase::cacheFolderIn(folders[0]->path())).removeRecursively();
        coldTimes << runProcess(QStringLiteral(TALVORIS_APP_PATH), arguments(0)).milliseconds;
    }

    const double floor = medianOf(floorTimes), cold = medianOf(coldTimes);
    std::printf("file: %s (medians of %d interleaved rounds)\n", qPrintable(file), rounds);
    std::printf("mdb-export of the 7 tables (one process): %8.1f ms\n", floor);
    bool met = true;
    for (int at = 0; at < counts.size(); ++at) {
        const double warm = medianOf(warmTimes[at]), daily = medianOf(dailyTimes[at]);
        met = met && warm / floor <= 2 && daily / floor <= 2;
        std::printf("%7d bookings: start to painted window %7.1f ms (ratio %.2f); the day's first start %7.1f ms "
                    "(ratio %.2f)\n",
                    counts[at], warm, warm / floor, daily, daily / floor);
    }
    const double flat = medianOf(warmTimes.last()) / medianOf(warmTimes.first());
    std::printf("targets: every ratio <= 2, and 100 000 bookings against none %.2f: %s\n", flat, verdict(met));
    std::printf("  the first start after the file changed (read again): %.1f ms  ratio %.2f\n", cold, cold / floor);
    std::printf("  in-process: to a ready window %.1f ms; reading the file while the window is built %.1f ms;\n"
                "  lookups, lists, first week %.1f ms; first render %.1f ms\n",
                medianOf(startTimes), medianOf(loadTimes), medianOf(logicTimes), medianOf(renderTimes));
    std::printf("peak memory of the program's process: %ld MB\n", programPeak / 1024);
    return benchStatus();
}
