// talvoris export: the documents without a window, and its refusals.
#include "TestSupport.h"

#include <QProcess>
#include <QtTest>

// Runs the export command in a child process and checks its exit status, its messages and the
// documents it writes. initTestCase prepares one data folder in m_folder that the tests share and
// leave unchanged. An existing output is refused without --force, so a test that expects success
// needs an output name no other test has used. Most runs go through run(), which puts "export"
// before the arguments; the help test starts its own process because it also asks the program
// itself for help.
class ExportCommandTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    int run(const QStringList &arguments, QString *errors = nullptr, QByteArray *output = nullptr)
    {
        QProcess process;
        // No display: a PDF is painted all the same.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An inherited value could name a platform such as offscreen, which would hide a need for
        // a display.
        environment.remove("QT_QPA_PLATFORM");
        environment.remove("DISPLAY");
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TALVORIS_APP_PATH), QStringList{"export"} + arguments);
        process.waitForFinished(60000);
        // Both streams are optional; a caller passes a null pointer for the one it does not look
        // at.
        if (errors)
            *errors = QString::fromUtf8(process.readAllStandardError());
        if (output)
            *output = process.readAllStandardOutput();
        // A crash becomes -1, which differs from the 0, 1 and 2 the tests expect.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    // Qt Test calls this slot once before the others, and a failed check here keeps them from
    // running on a half-made folder.
    void initTestCase()
    {
        // A data folder that knows the sample school, made as the program makes it.
        QDir().mkpath(m_folder.filePath("school"));
        QFile::copy(fixture("sample/vbwintbl.mdb"), m_folder.filePath("school/vbwintbl.mdb"));
        VisitsDatabase visits;
        QVERIFY(visits.open(m_folder.filePath("data")));
        QVERIFY(visits.importLegacy(fixture("legacy/zeart.mdb")) > 0);
        // The runs pass only --data-dir and no timetable path, so the location stored here is what
        // leads them to the copied timetable.
        QVERIFY(visits.replaceLocation(m_folder.filePath("school/vbwintbl.mdb")));
    }

    void writesEveryKind_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("teachers") << QStringList{"teachers", "--timetable", "12"};
        QTest::newRow("teacher") << QStringList{"teacher", "--teacher", Teachers::Mishal};
        QTest::newRow("classes") << QStringList{"classes-landscape"};
        QTest::newRow("visits") << QStringList{"visits", "--term", "1"};
        QTest::newRow("visitor") << QStringList{"visitor", "--teacher", Teachers::Othman};
        QTest::newRow("followups") << QStringList{"followups"};
    }
    void writesEveryKind()
    {
        QFETCH(QStringList, arguments);
        // The kind names the file, for example teachers.docx. The kinds in the rows all differ, so
        // no row meets the output of another.
        const QString output = m_folder.filePath(arguments.first() + ".docx");
        QString errors;
        QCOMPARE(run(arguments + QStringList{"--data-dir", m_folder.filePath("data"), "--output", output}, &errors), 0);
        // The size is only a floor that tells a document with content from an empty or cut-off
        // file; the content itself is not read.
        QVERIFY2(QFileInfo(output).size() > 1000, qPrintable(errors));
        // The notice about missing bookings would mean the row exported an empty list, which also
        // ends with status 0.
        QVERIFY2(!errors.contains(QStringLiteral("لا حجوزات")), qPrintable(errors));
    }

    // PDF by the output's extension or by --format, and refused formats.
    void pdf()
    {
        const QString data = m_folder.filePath("data");
        const auto startsAsPdf = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
        };
        QString errors;
        QCOMPARE(run({"visits", "--data-dir", data, "--output", m_folder.filePath("visits.pdf")}, &errors), 0);
        QVERIFY2(startsAsPdf(m_folder.filePath("visits.pdf")), qPrintable(errors));
        // The output has no extension here, so only --format can make it a PDF.
        QCOMPARE(run({"teachers", "--format", "pdf", "--data-dir", data, "--output", m_folder.filePath("teachers")}),
                 0);
        QVERIFY(startsAsPdf(m_folder.filePath("teachers")));
        // An unsupported format counts as a bad argument, hence status 2 and not 1, and must be
        // refused before any file is made.
        QCOMPARE(
            run({"teachers", "--format", "odt", "--data-dir", data, "--output", m_folder.filePath("t.odt")}, &errors),
            2);
        QVERIFY(errors.contains("odt") && !QFile::exists(m_folder.filePath("t.odt")));
    }

    // A teacher's calendar to a file or to standard output; every teacher's
    // into a folder; refusals.
    void calendar()
    {
        const QString data = m_folder.filePath("data");
        const QString saleh = QStringLiteral("صالح زايد الأحمدي");
        const QString path = m_folder.filePath("saleh.ics");
        QCOMPARE(run({"calendar", "--teacher", saleh, "--term", "1", "--data-dir", data, "--output", path}), 0);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray ics = file.readAll();
        // Each event opens with one such line, so the count is the number of events in the
        // calendar.
        QCOMPARE(ics.count("BEGIN:VEVENT"), 5);
        QVERIFY(ics.contains("TZID:Asia/Riyadh"));
        QByteArray printed;
        // Without --output the calendar goes to standard output, and the same teacher and term
        // must give the same five events.
        QCOMPARE(run({"calendar", "--teacher", saleh, "--term", "1", "--data-dir", data}, nullptr, &printed), 0);
        QCOMPARE(printed.count("BEGIN:VEVENT"), 5);

        const QString folder = m_folder.filePath("calendars");
        // With --all-teachers the output names a folder, and each file in it is called after its
        // teacher.
        QCOMPARE(run({"calendar", "--all-teachers", "--term", "1", "--data-dir", data, "--output", folder}), 0);
        QVERIFY(QDir(folder).entryList({"*.ics"}).size() > 10);
        QVERIFY(QFile::exists(QDir(folder).filePath(saleh + ".ics")));

        QString errors;
        // An unknown teacher is a failure while running, status 1; naming neither a teacher nor
        // --all-teachers is a bad call, status 2.
        QCOMPARE(run({"calendar", "--teacher", "nobody", "--data-dir", data}, &errors), 1);
        QVERIFY(errors.contains("nobody"));
        QCOMPARE(run({"calendar", "--data-dir", data}, &errors), 2);
        QVERIFY(errors.contains("--teacher"));
    }

    // Exports only read our database: its bytes stay as they were. A
    // damaged one is named as damaged, not taken for one without a school.
    void readOnlyAndDamaged()
    {
        const QString data = m_folder.filePath("data");
        const auto bytesOf = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // These bytes serve twice: as the state the exports must not change, and as the sound
        // original of the damaged copy below.
        const QByteArray before = bytesOf(QDir(data).filePath("talvoris.sqlite"));
        QCOMPARE(run({"visits", "--data-dir", data, "--output", m_folder.filePath("read.docx")}), 0);
        QCOMPARE(run({"teachers", "--data-dir", data, "--output", m_folder.filePath("read.pdf")}), 0);
        QCOMPARE(bytesOf(QDir(data).filePath("talvoris.sqlite")), before);

        const QString damaged = m_folder.filePath("damaged");
        QDir().mkpath(damaged);
        QByteArray bytes = before;
        // Overwriting starts at byte 8192, so the SQLite header at the start of the file survives.
        // The file still looks like a database, and the damage shows only when later pages are
        // read.
        for (qsizetype at = 2 * 4096; at < bytes.size(); ++at)
            bytes[at] = 'Z'; // every page past the first two
        QFile file(QDir(damaged).filePath("talvoris.sqlite"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        QString errors;
        QCOMPARE(run({"visits", "--data-dir", damaged, "--output", m_folder.filePath("damaged.docx")}, &errors), 1);
        QVERIFY2(errors.contains(QStringLiteral("تالفة")), qPrintable(errors));
        // The refusal must come before the output is created, or a user would find a document made
        // from a damaged database.
        QVERIFY(!QFile::exists(m_folder.filePath("damaged.docx")));
    }

    // A term without bookings still gets its (empty) list, and is told so.
    void emptyListSaysSo()
    {
        const QString output = m_folder.filePath("empty.docx");
        QString errors;
        // An empty result is no failure: the status stays 0 and only the message on standard error
        // tells the user.
        QCOMPARE(run({"visits", "--term", "9", "--data-dir", m_folder.filePath("data"), "--output", output}, &errors),
                 0);
        QVERIFY(QFileInfo(output).size() > 1000);
        QVERIFY2(errors.contains(QStringLiteral("لا حجوزات")) && errors.endsWith('\n'), qPrintable(errors));
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("status"); // 2: bad arguments, 1: a failure
        QTest::newRow("unknown teacher") << QStringList{"teacher", "--teacher", "nobody"} << "nobody" << 1;
        // For this kind a missing --teacher ends with status 1, while calendar without a teacher
        // ends with 2.
        QTest::newRow("no teacher named") << QStringList{"visited-teacher"} << "--teacher" << 1;
        QTest::newRow("unknown timetable") << QStringList{"teachers", "--timetable", "7"} << "7" << 1;
        QTest::newRow("unknown kind") << QStringList{"pictures"} << "pictures" << 2;
        QTest::newRow("unknown option") << QStringList{"visits", "--colour"} << "colour" << 2;
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QFETCH(int, status);
        // All rows share this name, which works because each one checks that nothing was written.
        // A file left by one row would make later rows fail as well.
        const QString output = m_folder.filePath("refused.docx");
        QString errors;
        QCOMPARE(run(arguments + QStringList{"--data-dir", m_folder.filePath("data"), "--output", output}, &errors),
                 status);
        QVERIFY2(errors.contains(expected), qPrintable(errors));
        QVERIFY(!QFile::exists(output));
    }

    // An existing file is kept unless --force says to replace it.
    void existingFileNeedsForce()
    {
        const QString output = m_folder.filePath("kept.docx");
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("the user's own file");
        file.close();
        const QStringList arguments{"followups", "--data-dir", m_folder.filePath("data"), "--output", output};
        QString errors;
        QCOMPARE(run(arguments, &errors), 1);
        QVERIFY2(errors.contains("--force"), qPrintable(errors));
        // The text written above is 19 bytes long, so an unchanged size shows that the refused run
        // did not replace or empty the file.
        QCOMPARE(QFileInfo(output).size(), qint64(19));
        // The arguments are the same but for --force, so the option alone turns the refusal into a
        // replacement.
        QCOMPARE(run(arguments + QStringList{"--force"}, &errors), 0);
        QVERIFY(QFileInfo(output).size() > 1000);
    }

    // Help without a display, for the program and for a command.
    void helpWithoutADisplay()
    {
        // Help is asked at both levels, since the program and its command could each start the
        // graphical part before printing.
        for (const QStringList &arguments : {QStringList{"--help"}, QStringList{"export", "--help"}}) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove("QT_QPA_PLATFORM");
            environment.remove("DISPLAY");
            environment.remove("WAYLAND_DISPLAY");
            process.setProcessEnvironment(environment);
            process.start(QStringLiteral(TALVORIS_APP_PATH), arguments);
            QVERIFY(process.waitForFinished(30000));
            QCOMPARE(process.exitCode(), 0);
            // The option appears in both help texts, so finding it shows that real help was
            // printed and not just a clean exit.
            QVERIFY(process.readAllStandardOutput().contains("--data-dir"));
        }
    }

    void noTimetableDatabase()
    {
        QString errors;
        // No test creates this data folder, so it holds no stored timetable location, and the
        // message has to name the file that is needed.
        QCOMPARE(run({"teachers", "--data-dir", m_folder.filePath("empty"), "--output", m_folder.filePath("x.docx")},
                     &errors),
                 1);
        QVERIFY(errors.contains("vbwintbl.mdb"));
    }
};

QTEST_GUILESS_MAIN(ExportCommandTest)
#include "test_export_command.moc"
