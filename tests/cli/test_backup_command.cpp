// talvoris backup and talvoris restore, run as the user would.
#include "TestSupport.h"

#include <QProcess>
#include <QtTest>

class BackupCommandTest : public QObject
{
    Q_OBJECT

    struct Run
    {
        int status;
        QString out, err;
    };

    static Run talvoris(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(TALVORIS_APP_PATH), arguments);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void backupThenRestore()
    {
        QTemporaryDir folder;
        const QString data = folder.filePath("school");
        const QString csv = folder.filePath("weeks.csv");
        QCOMPARE(
            talvoris({"weeks", "generate", "--term", "1", "--start", "1447/03/07", "--count", "2", "--data-dir", data})
                .status,
            0);
        QCOMPARE(talvoris({"weeks", "export", csv, "--data-dir", data}).status, 0);
        const QByteArray weeksBackedUp = read(csv);

        Run run = talvoris({"backup", "--data-dir", data});
        QCOMPARE(run.status, 0);
        const QString backup = run.out.trimmed();
        QVERIFY2(backup.startsWith(QDir(data).absoluteFilePath("backups/talvoris-"))
                     && backup.endsWith("-manual.sqlite") && QFileInfo::exists(backup),
                 qPrintable(run.out));

        QCOMPARE(
            talvoris({"weeks", "generate", "--term", "2", "--start", "1447/07/07", "--count", "1", "--data-dir", data})
                .status,
            0);
        run = talvoris({"restore", backup, "--data-dir", data});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        QCOMPARE(talvoris({"weeks", "export", csv, "--data-dir", data}).status, 0);
        QCOMPARE(read(csv), weeksBackedUp);
        QCOMPARE(QDir(data + "/backups", "*-before-restore.sqlite").entryList(QDir::Files).size(), 1);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("backups folder cannot be made") << QStringList{"backup"} << "تعذر إنشاء مجلد النسخ الاحتياطية";
        QTest::newRow("restore of no file") << QStringList{"restore"} << "حدد ملف نسخة احتياطية واحدا";
        QTest::newRow("restore of a text file") << QStringList{"restore", "notes.txt"} << "ليس قاعدة بيانات سليمة";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QFile plain(folder.filePath("backups"));
        QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("x") == 1);
        plain.close();
        QFile notes(folder.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a database") > 0);
        notes.close();
        if (arguments.size() == 2)
            arguments[1] = folder.filePath(arguments[1]);

        const Run run = talvoris(arguments + QStringList{"--data-dir", folder.path()});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(BackupCommandTest)
#include "test_backup_command.moc"
