// talvoris export: the documents without a window, and its refusals.
#include "TestSupport.h"

#include <QProcess>
#include <QtTest>

class ExportCommandTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    int run(const QStringList &arguments, QString *errors = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(TALVORIS_APP_PATH), QStringList{"export"} + arguments);
        process.waitForFinished(60000);
        if (errors)
            *errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void initTestCase()
    {
        // A data folder that knows the sample school, made as the program makes it.
        QDir().mkpath(m_folder.filePath("school"));
        QFile::copy(fixture("sample/vbwintbl.mdb"), m_folder.filePath("school/vbwintbl.mdb"));
        VisitsDatabase visits;
        QVERIFY(visits.open(m_folder.filePath("data")));
        QVERIFY(visits.importLegacy(fixture("legacy/zeart.mdb")) > 0);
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
        const QString output = m_folder.filePath(arguments.first() + ".docx");
        QString errors;
        QCOMPARE(run(arguments + QStringList{"--data-dir", m_folder.filePath("data"), "--output", output}, &errors), 0);
        QVERIFY2(QFileInfo(output).size() > 1000, qPrintable(errors));
        QVERIFY2(!errors.contains(QStringLiteral("لا حجوزات")), qPrintable(errors));
    }

    // A term without bookings still gets its (empty) list, and is told so.
    void emptyListSaysSo()
    {
        const QString output = m_folder.filePath("empty.docx");
        QString errors;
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
        QCOMPARE(QFileInfo(output).size(), qint64(19));
        QCOMPARE(run(arguments + QStringList{"--force"}, &errors), 0);
        QVERIFY(QFileInfo(output).size() > 1000);
    }

    // Help without a display, for the program and for a command.
    void helpWithoutADisplay()
    {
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
            QVERIFY(process.readAllStandardOutput().contains("--data-dir"));
        }
    }

    void noTimetableDatabase()
    {
        QString errors;
        QCOMPARE(run({"teachers", "--data-dir", m_folder.filePath("empty"), "--output", m_folder.filePath("x.docx")},
                     &errors),
                 1);
        QVERIFY(errors.contains("vbwintbl.mdb"));
    }
};

QTEST_GUILESS_MAIN(ExportCommandTest)
#include "test_export_command.moc"
