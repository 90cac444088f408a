// The outcome command, the week's forms and the term's report from the
// command line: what a school fills from a spreadsheet, and what it refuses.
#include "TestSupport.h"

#include <QProcess>
#include <QtTest>

namespace {

// kVisited is the teacher visited in cell 28 of the first week; kAbsent is one of that visit's two
// visitors, whom a later test marks as absent.
const QString kVisited = QStringLiteral("معاذ حامد البلوي");
const QString kAbsent = QStringLiteral("صالح زايد الأحمدي");

} // namespace

// Runs the real program as a child process on one data folder that initTestCase fills and the
// tests share. Qt Test runs the slots in the order they are declared, and that order matters: the
// refusals expect no recorded outcome, the next test records one, and the term report counts it.
class OutcomeCommandTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    int run(const QStringList &arguments, QString *errors = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(TALVORIS_APP_PATH), arguments + QStringList{"--data-dir", data()});
        process.waitForFinished(60000);
        if (errors)
            *errors = QString::fromUtf8(process.readAllStandardError());
        // A crash gives -1, so it cannot be taken for the refusal status 2.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QString data() const { return m_folder.filePath("data"); }
    QStringList setVisit(const QStringList &more) const
    {
        // The further arguments come last, so a row can repeat an option: with --cell 40 in more,
        // the command line holds 28 first and then 40.
        return QStringList{"outcome",    "set",    "--term", "1",         "--week",
                           Weeks::First, "--cell", "28",     "--teacher", kVisited}
               + more;
    }
    int recorded()
    {
        // Counts in the test's own process through the program's database class, and closes it
        // again before another child is started on the same folder.
        VisitsDatabase visits;
        visits.open(data());
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        // A failed query gives -1, so a missing table does not pass for "nothing written".
        const int rows =
            query.exec("SELECT COUNT(*) FROM visit_outcomes") && query.next() ? query.value(0).toInt() : -1;
        visits.close();
        return rows;
    }

private slots:
    void initTestCase()
    {
        QDir().mkpath(m_folder.filePath("school"));
        QVERIFY(QFile::copy(fixture("sample/vbwintbl.mdb"), m_folder.filePath("school/vbwintbl.mdb")));
        VisitsDatabase visits;
        QVERIFY(visits.open(data()));
        QVERIFY(visits.importLegacy(fixture("legacy/zeart.mdb")) > 0);
        // The stored location lets the child processes find the timetable, as run passes no path
        // to it.
        QVERIFY(visits.replaceLocation(m_folder.filePath("school/vbwintbl.mdb")));
    }

    void badInputIsRefusedAndNothingIsWritten_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        // Written out rather than built with setVisit, because it needs cell 29, where this
        // teacher has no booking, instead of 28.
        QTest::newRow("no booking there")
            << QStringList{"outcome", "set", "--term",    "1",      "--week",   Weeks::First,
                           "--cell",  "29",  "--teacher", kVisited, "--status", "done"}
            << "لا توجد زيارة محجوزة";
        QTest::newRow("unknown status") << setVisit({"--status", "gone"}) << "حالة غير معروفة";
        // The date is well formed, but the second month of 1447 has no 30th day, so a check of the
        // format alone would let it through.
        QTest::newRow("no such date") << setVisit({"--status", "done", "--date", "1447/02/30"}) << "تاريخ غير صحيح";
        QTest::newRow("unknown reason") << setVisit({"--status", "missed", "--reason", "rain"}) << "سبب غير معروف";
        // The message says a reason is for a missed or postponed visit, so the combination with
        // done is refused, not the word itself.
        QTest::newRow("a reason for a visit made")
            << setVisit({"--status", "done", "--reason", "other"}) << "للزيارة الفائتة أو المؤجلة";
        QTest::newRow("an absent visitor of another visit")
            << setVisit({"--status", "done", "--absent", "عثمان عطية الحربي"}) << "ليس";
        QTest::newRow("cell out of the grid") << setVisit({"--status", "done", "--cell", "40"}) << "رقم الحصة";
        QTest::newRow("no action") << QStringList{"outcome"} << "outcome set";
        // This row names an output file, and the test checks after the refusal that f.docx was not
        // created.
        QTest::newRow("forms without a week")
            << QStringList{"export", "forms", "--term", "1", "--output", m_folder.filePath("f.docx")} << "--week";
    }

    void badInputIsRefusedAndNothingIsWritten()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        QString errors;
        QCOMPARE(run(arguments, &errors), 2);
        QVERIFY2(errors.contains(said), qPrintable(errors));
        // Counted after each row, so a refusal that had already written something is caught at the
        // row that did it.
        QCOMPARE(recorded(), 0);
        QVERIFY(!QFile::exists(m_folder.filePath("f.docx")));
    }

    void recordedThenListedWithRatingsOnlyWhenAsked()
    {
        QString errors;
        QCOMPARE(run(setVisit({"--status", "done", "--absent", kAbsent}), &errors), 0);
        QCOMPARE(recorded(), 1);

        const QString plain = m_folder.filePath("list.csv"), rated = m_folder.filePath("rated.csv");
        // The plain list is limited to one week, while the rated one below has no --week and
        // covers the term; the size comparison at the end rests on this.
        QCOMPARE(run({"outcome", "list", "--term", "1", "--week", Weeks::First, "--output", plain}), 0);
        QCOMPARE(run({"outcome", "list", "--term", "1", "--output", rated, "--with-ratings"}), 0);
        // Drops the three bytes of the UTF-8 byte order mark, which would otherwise stick to the
        // first header, and splits at the CRLF line ends.
        auto lines = [](const QString &path) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            return QString::fromUtf8(file.readAll().mid(3)).split("\r\n", Qt::SkipEmptyParts);
        };
        const QStringList listed = lines(plain);
        QVERIFY(!listed.first().contains("نقاط القوة"));
        QVERIFY(!listed.first().contains("إدارة الصف"));
        const QStringList visit = listed.filter(kVisited);
        // The visit has one line per visitor: the first attended and ends in yes, the second is
        // kAbsent and ends in no.
        QCOMPARE(visit.size(), 2);
        // The date 1447/03/05 is in the list although the set command above was given no --date.
        QVERIFY(visit[0].endsWith(",تمت,1447/03/05,,,عبدالمجيد حسن المري,نعم"));
        QVERIFY(visit[1].endsWith(",صالح زايد الأحمدي,لا"));
        const QStringList withRatings = lines(rated);
        QVERIFY(withRatings.first().contains("إدارة الصف"));
        QVERIFY(withRatings.first().endsWith("نقاط القوة,التوصيات,ملاحظة"));
        QVERIFY(withRatings.size() > listed.size()); // every week of the term
    }

    void formsAndTheTermReport()
    {
        const QString forms = m_folder.filePath("forms.docx"), report = m_folder.filePath("term.csv");
        QCOMPARE(run({"export", "forms", "--term", "1", "--week", Weeks::First, "--day", "4", "--output", forms}), 0);
        QVERIFY(QFileInfo(forms).size() > 2000);
        // The same command with day 6 instead of 4 is refused with status 2.
        QCOMPARE(run({"export", "forms", "--term", "1", "--week", Weeks::First, "--day", "6", "--output",
                      m_folder.filePath("f6.docx")}),
                 2);
        QCOMPARE(run({"report", "term", "--term", "1", "--output", report}), 0);
        QFile file(report);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split("\r\n");
        // lines[0] is the header and lines[1] the totals: 21 = 1 + 0 + 0 + 20. The 1 is the
        // outcome recorded by the test before, so this test cannot run alone.
        QVERIFY(lines[1].startsWith("المجموع,21,1,0,0,20"));
    }
};

QTEST_MAIN(OutcomeCommandTest)
#include "test_outcome_command.moc"
