// The visit schedule as PDF, whole processes: `talvoris export visits` to a
// .pdf beside the same export to a .docx, interleaved, medians of five
// rounds, with each process's peak memory; at 1 000 and 10 000 bookings.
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
constexpr double TargetMilliseconds = 3000; // 10 000 bookings as PDF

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
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir folder;
    for (int count : {1000, 10000}) {
        QTemporaryDir data;
        {
            VisitsDatabase visits;
            visits.open(data.path());
            visits.replaceLocation(LargeSchool);
            fillScheduleBookings(count);
        }
        QVector<double> pdfTimes, docxTimes;
        long pdfPeak = 0, docxPeak = 0;
        const QString pdf = folder.filePath("visits.pdf"), docx = folder.filePath("visits.docx");
        for (int round = 0; round < Rounds; ++round) {
            const QStringList arguments{"export",     "visits",    "--term",  "1",
                                        "--data-dir", data.path(), "--force", "--output"};
            const ProcessRun asPdf = runProcess(Talvoris, arguments + QStringList{pdf});
            const ProcessRun asDocx = runProcess(Talvoris, arguments + QStringList{docx});
            if (asPdf.status != 0 || asDocx.status != 0) {
                std::printf("visit schedule, %d bookings: the export failed\n", count);
                return 1;
            }
            pdfTimes << asPdf.milliseconds;
            docxTimes << asDocx.milliseconds;
            pdfPeak = std::max(pdfPeak, asPdf.peakKilobytes);
            docxPeak = std::max(docxPeak, asDocx.peakKilobytes);
        }
        const double pdfMedian = medianOf(pdfTimes);
        std::printf("visit schedule, %s bookings\n", qPrintable(QStringLiteral("%L1").arg(count)));
        std::printf("  PDF   %8.1f ms  peak %4ld MB  %d pages, %lld bytes", pdfMedian, pdfPeak / 1024, pdfPages(pdf),
                    QFileInfo(pdf).size());
        if (count == 10000)
            std::printf("  (target < %.0f ms) %s", TargetMilliseconds,
                        pdfMedian < TargetMilliseconds ? "met" : "MISSED");
        std::printf("\n  .docx %8.1f ms  peak %4ld MB\n", medianOf(docxTimes), docxPeak / 1024);
    }
    return 0;
}
