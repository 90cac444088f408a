// talvoris weeks generate|import|export, run as the user would.
#include "TestSupport.h"

#include "data/SchoolSettings.h"
#include "data/VisitsDatabase.h"
#include "data/WeeksCsv.h"

#include <QProcess>
#include <QtTest>

// Each command runs as a process of its own, so what one command leaves for the next passes
// through the data folder alone. Each test, and each row of refused arguments, has its own
// temporary folder and can run in any order.
class WeeksCommandTest : public QObject
{
    Q_OBJECT

    struct Run
    {
        // The exit code, or -1 when the process crashed, so that a crash never equals one of the
        // codes the tests expect.
        int status;
        QString out, err;
    };

    static Run talvoris(const QStringList &arguments)
    {
        QProcess process;
        // The word "weeks" is put in front here; callers pass only the action and its options.
        process.start(QStringLiteral(TALVORIS_APP_PATH), QStringList{"weeks"} + arguments);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    static QByteArray read(const QString &path)
    {
        // A file that cannot be opened reads as empty, which then fails the comparison with the
        // expected bytes.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void generateExportAndImportElsewhere()
    {
        QTemporaryDir folder;
        // Only a path: nothing in the test makes this folder, so the commands have to create it.
        const QString data = folder.filePath("school");
        const QString csv = folder.filePath("weeks.csv");

        // 2 Rabi I 1447 is a Monday, so it is refused as the start of a Saturday week. Nothing may
        // be stored by the refusal, or the next generate for term 1 would need --replace.
        Run run = talvoris({"generate", "--term", "1", "--start", "1447/03/02", "--count", "5", "--data-dir", data});
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.contains(QStringLiteral("يوافق الاثنين 2025/08/25، والأسبوع يبدأ يوم السبت")));

        // The count is of teaching weeks, and the skipped number is a week of the calendar.
        // Starting on the 7th, the weeks begin on 7, 14, 21 and 28; leaving out the second gives
        // the three that start on 7, 21 and 28, as the export below shows.
        run = talvoris(
            {"generate", "--term", "1", "--start", "1447/03/07", "--count", "3", "--skip", "2", "--data-dir", data});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains(QStringLiteral("الأسابيع المضافة إلى الفصل 1: 3")));
        run = talvoris({"generate", "--term", "2", "--start", "1447/07/07", "--count", "1", "--data-dir", data});
        QCOMPARE(run.status, 0);

        // A term that has weeks: refused unless told to replace them or to
        // add after them, and never over their dates.
        const QStringList twice{"generate", "--term", "2", "--start", "1447/07/07", "--count", "2", "--data-dir", data};
        run = talvoris(twice);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("--replace"), qPrintable(run.err));
        // Appending does not help here: the dates start on 7 Rajab again, the same as the week
        // already in term 2, so they would overlap it.
        run = talvoris(twice + QStringList{"--append"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("لا تتداخل")), qPrintable(run.err));
        run = talvoris(twice + QStringList{"--replace"});
        QCOMPARE(run.status, 0);
        // The two options contradict each other, which is an error in the arguments (2) and not a
        // refused value (1).
        run = talvoris(twice + QStringList{"--replace", "--append"});
        QCOMPARE(run.status, 2);
        run = talvoris(
            {"generate", "--term", "2", "--start", "1447/07/07", "--count", "1", "--replace", "--data-dir", data});
        QCOMPARE(run.status, 0); // back to the one week the rest of this test counts on

        run = talvoris({"export", csv, "--term", "1", "--data-dir", data});
        QCOMPARE(run.status, 0);
        // The file begins with a UTF-8 byte order mark and its lines end in CR LF. After the
        // number, term and name come the day, month and year of the start, then those of the end.
        // A week ends on its fifth day, so 7 goes to 11, and the third runs 28, 29, 30, 1, 2. The
        // numbering has no gap for the skipped week.
        QCOMPARE(read(csv), "\xEF\xBB\xBF" + QByteArray(WeeksCsv::Header) + "\r\n"
                                + "1,1,الاسبوع الاول,7,3,1447,11,3,1447\r\n"
                                + "2,1,الاسبوع الثاني,21,3,1447,25,3,1447\r\n"
                                + "3,1,الاسبوع الثالث,28,3,1447,2,4,1447\r\n"); // Rabi I has 30 days

        // Every term when none is named, and the same bytes after an import
        // into a school of its own.
        QVERIFY(talvoris({"export", csv, "--data-dir", data}).status == 0);
        const QByteArray all = read(csv);
        // The header, three weeks of term 1 and one of term 2.
        QCOMPARE(all.count('\n'), 5);
        const QString other = folder.filePath("other");
        run = talvoris({"import", csv, "--data-dir", other});
        QCOMPARE(run.status, 0);
        const QString again = folder.filePath("again.csv");
        QCOMPARE(talvoris({"export", again, "--data-dir", other}).status, 0);
        // Comparing bytes covers the order, numbers, names and dates of the weeks in one step.
        QCOMPARE(read(again), all);
    }

    // Sunday starts are taken when asked for, or when the school's setting
    // says its week starts on Sunday.
    void sundayWeeks()
    {
        QTemporaryDir folder;
        const QString data = folder.filePath("school");
        const QStringList sunday{"generate", "--term", "1",          "--start", "1447/03/08",
                                 "--count",  "2",      "--data-dir", data};
        // 8 Rabi I 1447 is a Sunday, refused while the week starts on Saturday.
        Run run = talvoris(sunday);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("والأسبوع يبدأ يوم السبت")), qPrintable(run.err));
        run = talvoris(sunday + QStringList{"--first-day", "sunday"});
        QCOMPARE(run.status, 0);

        {
            // The block ends the life of the database object and whatever it holds before
            // removeDatabase is called; Qt warns about a connection removed while still in use.
            // The setting is written in this process and read by the next command in another.
            VisitsDatabase visits;
            QVERIFY(visits.open(data));
            SchoolSettings::Values settings;
            settings.firstDay = SchoolWeek::FirstDay::Sunday;
            QString error;
            QVERIFY2(SchoolSettings::write(settings, &error), qPrintable(error));
        }
        QSqlDatabase::removeDatabase(VisitsDatabase::ConnectionName);
        // No --first-day here, so only the stored setting can make this Sunday acceptable.
        run = talvoris({"generate", "--term", "2", "--start", "1447/07/08", "--count", "1", "--data-dir", data});
        QCOMPARE(run.status, 0);
        const QString csv = folder.filePath("weeks.csv");
        QCOMPARE(talvoris({"export", csv, "--term", "2", "--data-dir", data}).status, 0);
        // The text starts at the comma after the week's number, so the number itself is not
        // checked. The Sunday week runs from 8 to 12 Rajab, and the names start again from the
        // first in a new term.
        QVERIFY(read(csv).contains(",2,الاسبوع الاول,8,7,1447,12,7,1447\r\n"));
    }

    void malformedImportChangesNothing()
    {
        QTemporaryDir folder;
        const QString data = folder.filePath("school");
        QCOMPARE(
            talvoris({"generate", "--term", "1", "--start", "1447/03/07", "--count", "2", "--data-dir", data}).status,
            0);
        const QString bad = folder.filePath("bad.csv");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(WeeksCsv::Header) + "\n9,1,a,1,1,1447,5,1,1447\n10,1,b,8,1,1447,12,14,1447\n");
        // Closing writes out the buffered bytes, which the other process could otherwise not see.
        file.close();
        const Run run = talvoris({"import", bad, "--data-dir", data});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("السطر 3: شهر النهاية: الشهر رقم من 1 إلى 12")), qPrintable(run.err));

        const QString csv = folder.filePath("weeks.csv");
        QCOMPARE(talvoris({"export", csv, "--data-dir", data}).status, 0);
        // A header and two weeks make three line ends; had the correct row of the bad file been
        // stored, there would be four.
        QCOMPARE(read(csv).count('\n'), 3); // the two generated weeks only
    }

    void refusedArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status"); // 2: arguments the command cannot take; 1: a value refused
        QTest::newRow("no action") << QStringList{} << "أمر غير معروف" << 2;
        QTest::newRow("no file") << QStringList{"import"} << "حدد ملف CSV واحدا" << 2;
        QTest::newRow("no start") << QStringList{"generate", "--term", "1", "--count", "3"} << "الخيار --start مطلوب"
                                  << 2;
        QTest::newRow("unknown first day")
            << QStringList{"generate", "--term", "1", "--start", "1447/03/08", "--count", "2", "--first-day", "monday"}
            << "saturday أو sunday" << 2;
        // Two weeks starting without a break end at calendar week 2, so a holiday in week 4 would
        // fall outside the term. The arguments are well formed, hence status 1.
        QTest::newRow("holiday after the end")
            << QStringList{"generate", "--term", "1", "--start", "1447/03/07", "--count", "2", "--skip", "4"}
            << "الأسبوع 4 بعد آخر أسبوع دراسي (2)" << 1;
    }
    void refusedArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(int, status);
        QTemporaryDir folder;
        // Each row gets an empty folder, so none of the refusals can come from weeks stored
        // earlier.
        const Run run = talvoris(arguments + QStringList{"--data-dir", folder.path()});
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(WeeksCommandTest)
#include "test_weeks_command.moc"
