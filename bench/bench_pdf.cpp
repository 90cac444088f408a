// The visit schedule as PDF, whole processes: `talvoris export visits` to a
// .pdf beside the same export to a .docx, interleaved, medians of five
// rounds (three at 100 000), with each process's peak memory; at 10 000
// and 100 000 bookings spread as a school's are, names of real length.
// Targets: at most twice the .docx's time, at most 64 MB.
#include "BenchSupport.h"

#include "data/VisitsDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QString Talvoris = QStringLiteral(TALVORIS_APP_PATH);
constexpr int Rounds = 5;

// Asks pdfinfo and reads the number after "Pages:". Without such a line, as when the tool is not
// installed, the result is -1; it is only printed and takes no part in the verdict.
int pdfPages(const QString &path)
{
    QProcess info;
    info.start("pdfinfo", {path});
    info.waitForFinished(30000);
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(Pages:\s+(\d+))").match(QString::fromUtf8(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Set after the application object, which on Unix adopts the environment's locale, so that
    // printf keeps the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir folder;
    QVector<int> counts;
    // Each argument is one booking count. A word that is not a number becomes 0.
    for (const QString &argument : app.arguments().mid(1))
        counts << argument.toInt();
    if (counts.isEmpty())
        counts = {10000, 100000};
    for (int count : std::as_const(counts)) {
        QTemporaryDir data;
        {
            // The object goes out of scope once the bookings are in, so the exporting processes do
            // not share the folder with a connection still open here.
            VisitsDatabase visits;
            visits.open(data.path());
            visits.replaceLocation(LargeSchool);
            fillSchoolBookings(count);
        }
        QVector<double> pdfTimes, docxTimes;
        long pdfPeak = 0, docxPeak = 0;
        const QString pdf = folder.filePath("visits.pdf"), docx = folder.filePath("visits.docx");
        // Exactly 10 000 bookings still get five rounds; only larger counts get three.
        for (int round = 0; round < (count > 10000 ? 3 : Rounds); ++round) {
            // --output has to stay last, since each run appends its own path right after it.
            const QStringList arguments{"export", "visits",     "--term",    "1",       "--timetable",
                                        "1",      "--data-dir", data.path(), "--force", "--output"};
            const ProcessRun asPdf = runProcess(Talvoris, arguments + QStringList{pdf});
            const ProcessRun asDocx = runProcess(Talvoris, arguments + QStringList{docx});
            // One failed export ends the whole benchmark with exit code 1, so no median is ever
            // taken over a failed run's time.
            if (asPdf.status != 0 || asDocx.status != 0) {
                std::printf("visit schedule, %d bookings: the export failed\n", count);
                return 1;
            }
            pdfTimes << asPdf.milliseconds;
            docxTimes << asDocx.milliseconds;
            pdfPeak = std::max(pdfPeak, asPdf.peakKilobytes);
            docxPeak = std::max(docxPeak, asDocx.peakKilobytes);
        }
        const double pdfMedian = medianOf(pdfTimes), docxMedian = medianOf(docxTimes);
        std::printf("visit schedule, %s bookings\n", qPrintable(QStringLiteral("%L1").arg(count)));
        std::printf("  PDF   %8.1f ms  peak %4ld MB  %d pages, %lld bytes\n", pdfMedian, pdfPeak / 1024, pdfPages(pdf),
                    QFileInfo(pdf).size());
        std::printf("  .docx %8.1f ms  peak %4ld MB\n", docxMedian, docxPeak / 1024);
        // Both conditions must hold: 900 ms against 500 ms is a ratio of 1.80 and passes on time,
        // but a peak of 70 MB would still miss.
        std::printf("  ratio %.2f (targets: <= 2 x the .docx, <= 64 MB): %s\n", pdfMedian / docxMedian,
                    verdict(pdfMedian <= 2 * docxMedian && pdfPeak / 1024 <= 64));
    }
    return benchStatus();
}
