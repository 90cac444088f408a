// Visit outcomes on the large school with 10 000 bookings, outcomes with
// answers for half of them: the outcome window opened (in process, as a
// click opens it), and as whole processes interleaved with the floor that
// zips the same document.xml: a week's observation forms as .docx and as
// PDF, and the term's report. Medians of five rounds.
#include "BenchSupport.h"

#include "data/VisitsDatabase.h"
#include "gui/OutcomeWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QString Talvoris = QStringLiteral(TALVORIS_APP_PATH);
const QString Floor = QStringLiteral(DOCX_FLOOR_PATH);
constexpr int Rounds = 5;
constexpr int Bookings = 10000;
constexpr int Weeks = 17; // a term's weeks: about 600 visits, 1 200 forms a week at most

// Bookings of term 1 in timetable "0001" over the term's weeks, names of
// real length, two visitors each; every second one recorded done with both
// forms answered.
void fill()
{
    QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName);
    // One transaction spans about 95 000 rows (10 000 bookings, 5 000 outcomes, 10 000 visitor
    // rows, 70 000 answers); without it each insert would be committed on its own.
    db.transaction();
    QSqlQuery booking(db), outcome(db), visitor(db), answer(db);
    // The four statements are prepared once and bound again for each row. After exec() the next
    // addBindValue() starts at the first placeholder, so values must be added in the order of the
    // question marks.
    booking.prepare("INSERT INTO zearah VALUES ('1', ?, 'الثلاثاء', ?, 'الحصة الخامسة', 'الثالث المتوسط/2', "
                    "'اللغة العربية', ?, ?, ?, NULL, ?, 'مدير المدرسة', ?, '0001')");
    outcome.prepare("INSERT INTO visit_outcomes VALUES ('1', ?, ?, '0001', ?, 'done', ?, '', '')");
    visitor.prepare("INSERT INTO visit_visitors VALUES ('1', ?, ?, '0001', ?, ?, 1, ?, ?, '')");
    answer.prepare("INSERT INTO visit_answers VALUES ('1', ?, ?, '0001', ?, ?, ?, ?)");
    for (int i = 0; i < Bookings; ++i) {
        // Week, cell and teacher are all cut from i, so no two bookings share all three: 0 is week
        // 1, cell 0, teacher 0; 17 is week 1, cell 1, teacher 0; 680 (17 x 40) is week 1, cell 0,
        // teacher 1. Weeks 1 to 4 get 589 bookings, the others 588.
        const QString week = QStringLiteral("الاسبوع %1").arg(i % Weeks + 1);
        const int cell = (i / Weeks) % 40;
        const QString visited = QStringLiteral("عبدالرحمن بن محمد المزار %1").arg(i / (Weeks * 40));
        // Months run from 03 to 06 and days from 01 to 29, padded to two digits: i = 5 gives
        // 1447/04/06.
        const QString date =
            QStringLiteral("1447/%1/%2").arg(3 + i % 4, 2, 10, QChar('0')).arg(1 + i % 29, 2, 10, QChar('0'));
        // The two names begin differently, so a visit never has the same visitor twice, whatever
        // the remainders.
        const QStringList visitors{QStringLiteral("عبدالله بن سعد الزائر %1").arg(i % 97),
                                   QStringLiteral("فهد بن ناصر الزائر %1").arg(i % 89)};
        // Visitors are stored twice in a booking: each in a column of its own, and joined as text
        // with a line break after every name, the last included.
        for (const QVariant &value : {QVariant(week), QVariant(date), QVariant(visited), QVariant(visitors[0]),
                                      QVariant(visitors[1]), QVariant(visitors.join("\r\n") + "\r\n"), QVariant(cell)})
            booking.addBindValue(value);
        booking.exec();
        // Odd bookings end here with no outcome. Booking 0, which main() opens in the window, is
        // even and gets its forms.
        if (i % 2)
            continue;
        for (const QVariant &value : {QVariant(week), QVariant(cell), QVariant(visited), QVariant(date)})
            outcome.addBindValue(value);
        outcome.exec();
        for (const QString &name : visitors) {
            for (const QVariant &value : {QVariant(week), QVariant(cell), QVariant(visited), QVariant(name),
                                          QVariant(QStringLiteral("تنويع الأنشطة وإشراك الطلاب في الحوار")),
                                          QVariant(QStringLiteral("توزيع وقت الحصة على أهدافها"))})
                visitor.addBindValue(value);
            visitor.exec();
            for (int item = 1; item <= 7; ++item) {
                // The last value cycles through 1 to 4: for booking 0, items 1 to 7 get 2, 3, 4,
                // 1, 2, 3, 4.
                for (const QVariant &value : {QVariant(week), QVariant(cell), QVariant(visited), QVariant(name),
                                              QVariant(item), QVariant(1 + (i + item) % 4)})
                    answer.addBindValue(value);
                answer.exec();
            }
        }
    }
    db.commit();
}

// Keeps the time of every run for the median, but of the memory only the highest peak.
struct Series
{
    QVector<double> times;
    long peak = 0;
    void add(const ProcessRun &run)
    {
        times << run.milliseconds;
        peak = std::max(peak, run.peakKilobytes);
    }
};

// A document of ours against the floor zipping its document.xml.
void compare(const QString &label, const QStringList &arguments, QTemporaryDir &folder, double targetMs,
             double pdfTargetMs)
{
    const QString docx = folder.filePath("ours.docx"), pdf = folder.filePath("ours.pdf"),
                  xml = folder.filePath("document.xml"), floorOut = folder.filePath("floor.zip");
    // This run is not timed. It makes the .docx whose document.xml the floor will zip, and it
    // shows a failing export with its error text before any round is measured.
    QProcess first;
    first.start(Talvoris, arguments + QStringList{"--output", docx, "--force"});
    first.waitForFinished(600000);
    if (first.exitCode() != 0) {
        std::printf("%s: the export failed: %s\n", qPrintable(label), first.readAllStandardError().constData());
        return;
    }
    // unzip -p writes the entry to standard output, which is kept in the file the floor reads. It
    // is extracted once, so each round zips the same bytes.
    runProcess("unzip", {"-p", docx, "word/document.xml"}, xml);
    Series ours, asPdf, floor;
    // The three commands take turns within a round, so a slow spell of the machine falls on all of
    // them and not on one median. Outputs keep their paths from round to round, hence --force.
    for (int round = 0; round < Rounds; ++round) {
        ours.add(runProcess(Talvoris, arguments + QStringList{"--output", docx, "--force"}));
        asPdf.add(runProcess(Talvoris, arguments + QStringList{"--output", pdf, "--force"}));
        floor.add(runProcess(Floor, {xml, floorOut}));
    }
    const double docxMs = medianOf(ours.times), pdfMs = medianOf(asPdf.times), floorMs = medianOf(floor.times);
    std::printf("%s (document.xml %lld bytes)\n", qPrintable(label), QFileInfo(xml).size());
    // Peaks are counted in kilobytes and cut to whole megabytes: 65 000 KB prints as 63 MB. A time
    // equal to its target misses it.
    std::printf("  .docx %8.1f ms  peak %4ld MB (target < %.0f ms) %s\n", docxMs, ours.peak / 1024, targetMs,
                verdict(docxMs < targetMs));
    std::printf("  PDF   %8.1f ms  peak %4ld MB (target < %.0f ms) %s\n", pdfMs, asPdf.peak / 1024, pdfTargetMs,
                verdict(pdfMs < pdfTargetMs));
    std::printf("  floor %8.1f ms  peak %4ld MB   .docx/floor %.2f\n", floorMs, floor.peak / 1024, docxMs / floorMs);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before QApplication, which picks its platform plugin when constructed. The
    // exporting processes inherit the setting.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Must follow QApplication, which on Unix takes the locale from the environment; printf would
    // then write decimals with that locale's separator.
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir data, folder;
    {
        // This block ends the database object before its connection is removed and before other
        // processes open the same folder. fill() works on the connection opened here, so it can
        // only run after open().
        VisitsDatabase visits;
        visits.open(data.path());
        visits.replaceLocation(LargeSchool);
        fill();

        // The window over a visit with both forms answered, as a click
        // opens it: read, built, laid out.
        struct Silent : UserInterface
        {
            MessageAnswer message(const MessageRequest &) override { return MessageAnswer::Ok; }
            void beep() override {}
        } ui;
        // These are the values fill() gives booking 0: week 1, cell 0, teacher 0. If its numbering
        // changes, this key must change too, or the window is timed on some other visit or on
        // none.
        const VisitKey key{"1", QStringLiteral("الاسبوع 1"), 0, "0001", QStringLiteral("عبدالرحمن بن محمد المزار 0")};
        // Each of the 31 samples builds a new window and destroys it, so nothing kept in a window
        // object carries over to the next sample.
        const double opening = medianMilliseconds(31, [&] {
            OutcomeWindow window(ui);
            window.load(key);
            window.ensurePolished();
            window.adjustSize();
        });
        std::printf("outcome window opened on a visit of two answered forms: %.2f ms (target < 16 ms) %s\n", opening,
                    verdict(opening < 16));
    }
    // Qt wants every handle and query on a connection gone before it is removed; those of fill()
    // ended with the function.
    QSqlDatabase::removeDatabase(VisitsDatabase::ConnectionName);

    const QStringList common{"--term", "1", "--data-dir", data.path()};
    compare(QStringLiteral("observation forms of a week (%1 visits, two visitors each)").arg(Bookings / Weeks),
            QStringList{"export", "forms", "--week", QStringLiteral("الاسبوع 1")} + common, folder, 1000, 3000);
    compare(QStringLiteral("observation forms of one day of that week"),
            QStringList{"export", "forms", "--week", QStringLiteral("الاسبوع 1"), "--day", "1"} + common, folder, 1000,
            3000);
    compare(QStringLiteral("the term's report (%1 visits)").arg(Bookings), QStringList{"report", "term"} + common,
            folder, 1000, 1000);
    return benchStatus();
}
