// The document exports as whole processes, against a floor program that
// writes the same document.xml bytes with plain appends and zlib: the visit
// schedule at 1 000, 10 000 and 100 000 bookings and the all-teachers
// timetables of the large school. Rounds interleave the programs; each
// figure is a median of seven, with the process's peak memory. python-docx,
// building the same content from a JSON model, is shown beside them when
// Debian's python3-docx is installed.
//
//   bench_documents [BOOKINGS...]   (only those visit schedules when given)
#include "BenchSupport.h"

#include "data/SchoolLookups.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"
#include "documents/BookingDocuments.h"

#include <QGuiApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QString Talvoris = QStringLiteral(TALVORIS_APP_PATH);
const QString Floor = QStringLiteral(DOCX_FLOOR_PATH);
constexpr int Rounds = 7;

// The model python-docx builds from; the list's pages are drawn out of
// its producer as a writer would.
QJsonObject toJson(Docx::Document document)
{
    QVector<Docx::Block> blocks = document.blocks;
    QString error;
    while (document.more) {
        const bool more = document.more(blocks, &error);
        if (!more)
            break;
    }
    QJsonArray out;
    for (const Docx::Block &block : blocks) {
        if (const auto *paragraph = std::get_if<Docx::Paragraph>(&block)) {
            out.append(QJsonObject{{"kind", "p"},
                                   {"text", paragraph->text},
                                   {"size", paragraph->size},
                                   {"font", paragraph->font},
                                   {"centred", paragraph->align == Docx::Align::Centre},
                                   {"pageBreak", paragraph->pageBreak}});
            continue;
        }
        const Docx::Table &table = std::get<Docx::Table>(block);
        QJsonArray widths, rows;
        for (int c = 1; c <= table.columnCount(); ++c)
            widths.append(table.columnWidth(c));
        for (int r = 1; r <= table.rowCount(); ++r) {
            QJsonArray cells;
            for (int c = 1; c <= table.columnCount(); ++c) {
                const Docx::Cell &cell = table.cell(r, c);
                cells.append(QJsonObject{{"text", cell.text},
                                         {"size", cell.size},
                                         {"centred", cell.centred},
                                         {"vcentre", cell.verticallyCentred},
                                         {"shaded", cell.shaded},
                                         {"borders", cell.borders}});
            }
            rows.append(cells);
        }
        out.append(QJsonObject{{"kind", "t"},
                               {"rows", table.rowCount()},
                               {"columns", table.columnCount()},
                               {"widths", widths},
                               {"cells", rows}});
    }
    const Docx::PageSetup &page = document.page;
    return {{"page", QJsonObject{{"landscape", page.landscape},
                                 {"top", page.top},
                                 {"left", page.left},
                                 {"right", page.right},
                                 {"bottom", page.bottom}}},
            {"blocks", out}};
}

// A hash of a package's document.xml, read as it streams out of unzip.
QByteArray documentXmlHash(const QString &package)
{
    QProcess unzip;
    unzip.start("unzip", {"-p", package, "word/document.xml"});
    QCryptographicHash hash(QCryptographicHash::Sha256);
    while (unzip.waitForReadyRead(-1))
        hash.addData(unzip.readAllStandardOutput());
    unzip.waitForFinished(-1);
    hash.addData(unzip.readAllStandardOutput());
    return hash.result();
}

struct Series
{
    QVector<double> times, cpuTimes;
    long peak = 0;
    void add(const ProcessRun &run)
    {
        times << run.milliseconds;
        cpuTimes << run.cpuMilliseconds;
        peak = std::max(peak, run.peakKilobytes);
    }
};

// One document: ours against the floor (and python-docx), interleaved.
void compare(const QString &label, const QStringList &exportArguments, const QStringList &floorData,
             const QString &jsonModel, ProcessRun floorExtra, QTemporaryDir &folder, double ratioTarget,
             long memoryTargetMb, int pythonRounds = 0)
{
    const QString ours = folder.filePath("ours.docx"), floorOut = folder.filePath("floor.zip"),
                  xml = folder.filePath("document.xml");
    if (runProcess(Talvoris, exportArguments + QStringList{"--output", ours, "--force"}).status != 0) {
        std::printf("%s: the export failed\n", qPrintable(label));
        return;
    }
    runProcess("unzip", {"-p", ours, "word/document.xml"}, xml);
    const QByteArray bytes = documentXmlHash(ours);
    const bool python = !jsonModel.isEmpty() && QProcess::execute("/usr/bin/python3", {"-c", "import docx"}) == 0;
    Series oursRuns, floorRuns, pythonRuns;
    for (int round = 0; round < Rounds; ++round) {
        oursRuns.add(runProcess(Talvoris, exportArguments + QStringList{"--output", ours, "--force"}));
        ProcessRun floorRun = runProcess(Floor, QStringList{xml, floorOut} + floorData);
        floorRun.milliseconds += floorExtra.milliseconds;
        floorRun.cpuMilliseconds += floorExtra.cpuMilliseconds;
        floorRuns.add(floorRun);
        if (python && round < pythonRounds)
            pythonRuns.add(runProcess("/usr/bin/python3", {QStringLiteral(BENCH_DIR "/docx_reference.py"), jsonModel,
                                                           folder.filePath("python.docx")}));
    }
    const bool same = documentXmlHash(floorOut) == bytes && documentXmlHash(ours) == bytes;
    const double ratio = medianOf(oursRuns.times) / medianOf(floorRuns.times);
    std::printf("%s\n", qPrintable(label));
    std::printf("  ours  %9.1f ms  peak %5ld MB   floor %9.1f ms  peak %4ld MB   ratio %.2f", medianOf(oursRuns.times),
                oursRuns.peak / 1024, medianOf(floorRuns.times), floorRuns.peak / 1024, ratio);
    if (ratioTarget > 0)
        std::printf(" (target <= %.1f) %s", ratioTarget, verdict(ratio <= ratioTarget));
    std::printf("\n");
    // The writer compresses on a second thread: the time the processor
    // spends is shown beside the time a user waits.
    std::printf("  processor time: ours %.0f ms, floor %.0f ms\n", medianOf(oursRuns.cpuTimes),
                medianOf(floorRuns.cpuTimes));
    if (memoryTargetMb > 0)
        std::printf("  peak memory %ld MB (target <= %ld MB) %s\n", oursRuns.peak / 1024, memoryTargetMb,
                    verdict(oursRuns.peak / 1024 <= memoryTargetMb));
    std::printf("  document.xml %lld bytes, package %lld bytes; the floor wrote the same document.xml: %s\n",
                QFileInfo(xml).size(), QFileInfo(ours).size(), same ? "yes" : "NO");
    if (python)
        std::printf("  python-docx (whole process, same content) %9.1f ms  peak %ld MB  = %.1f times ours\n",
                    medianOf(pythonRuns.times), pythonRuns.peak / 1024,
                    medianOf(pythonRuns.times) / medianOf(oursRuns.times));
}

} // namespace

int main(int argc, char **argv)
{
    // The documents made here for python-docx measure their words.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir folder;
    // Given booking counts, only those visit schedules are measured.
    QVector<int> counts;
    for (const QString &argument : app.arguments().mid(1))
        counts << argument.toInt();
    const bool everything = counts.isEmpty();
    if (everything)
        counts = {1000, 10000, 100000};

    // The all-teachers document reads the seven timetable tables: its floor
    // reads them with mdb-export as well.
    if (everything) {
        QTemporaryDir data;
        {
            VisitsDatabase visits;
            visits.open(data.path());
            visits.replaceLocation(LargeSchool);
        }
        QVector<double> readTimes, readCpuTimes;
        for (int round = 0; round < Rounds; ++round) {
            const ProcessRun read = mdbExportFloor(LargeSchool, TimetableDatabase::requiredTables());
            readTimes << read.milliseconds;
            readCpuTimes << read.cpuMilliseconds;
        }
        compare("all teachers' timetables, large school", {"export", "teachers", "--data-dir", data.path()}, {}, {},
                {medianOf(readTimes), medianOf(readCpuTimes)}, folder, 1.5, 0);
    }

    for (int count : counts) {
        QTemporaryDir data;
        QString model;
        {
            VisitsDatabase visits;
            visits.open(data.path());
            visits.replaceLocation(LargeSchool);
            fillScheduleBookings(count);
            if (count <= 10000) {
                // The python-docx model, drawn from the same list.
                TimetableDatabase school;
                school.load(LargeSchool, {"SDBBDBDD"});
                model = folder.filePath(QStringLiteral("model-%1.json").arg(count));
                QFile json(model);
                json.open(QIODevice::WriteOnly);
                json.write(
                    QJsonDocument(toJson(BookingDocuments::visits({"1", "0001", SchoolLookups::readSchoolName(), {}})))
                        .toJson(QJsonDocument::Compact));
            }
        }
        compare(QStringLiteral("visit schedule, %L1 bookings").arg(count),
                {"export", "visits", "--term", "1", "--timetable", "1", "--data-dir", data.path()},
                {data.filePath("talvoris.sqlite"), "1", "0001"}, model, {}, folder, count == 10000 ? 1.5 : 0,
                count >= 10000 ? 64 : 0, count == 1000 ? 3 : 1); // python-docx takes minutes at 10 000
    }
    return benchStatus();
}
