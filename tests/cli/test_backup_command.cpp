// talvoris backup and talvoris restore, run as the user would.
#include "TestSupport.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QtTest>

// Runs the built program as a child process and judges it by its exit status, its two output
// streams and the files it leaves. Commands that run to their end go through talvoris(), while the
// kill test holds its own QProcess because it has to stop the copy half way. The databases are
// made by the program itself in temporary folders, and the large one is then filled by SQL.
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
        // A crash gives -1, which none of the tests expects, so it cannot pass for a refusal with
        // status 1 or 2.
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
        // The command prints the path of the new backup and a line end; the trimmed path is what
        // restore is given below.
        const QString backup = run.out.trimmed();
        QVERIFY2(backup.startsWith(QDir(data).absoluteFilePath("backups/talvoris-"))
                     && backup.endsWith("-manual.sqlite") && QFileInfo::exists(backup),
                 qPrintable(run.out));

        // A second term changes the data after the backup. Without it the last comparison would
        // hold even if restore did nothing.
        QCOMPARE(
            talvoris({"weeks", "generate", "--term", "2", "--start", "1447/07/07", "--count", "1", "--data-dir", data})
                .status,
            0);
        run = talvoris({"restore", backup, "--data-dir", data});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
        // This export goes over the first CSV, whose bytes were already read into weeksBackedUp.
        QCOMPARE(talvoris({"weeks", "export", csv, "--data-dir", data}).status, 0);
        QCOMPARE(read(csv), weeksBackedUp);
        // Restore first saves the state it is about to replace. The manual backup ends in another
        // suffix, so exactly one file matches.
        QCOMPARE(QDir(data + "/backups", "*-before-restore.sqlite").entryList(QDir::Files).size(), 1);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("status"); // 2: arguments the command cannot take
        QTest::newRow("backups folder cannot be made")
            << QStringList{"backup"} << "تعذر إنشاء مجلد النسخ الاحتياطية" << 1;
        QTest::newRow("restore of no file") << QStringList{"restore"} << "حدد ملف نسخة احتياطية واحدا" << 2;
        QTest::newRow("restore of a text file") << QStringList{"restore", "notes.txt"} << "ليس قاعدة بيانات سليمة" << 1;
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QFETCH(int, status);
        QTemporaryDir folder;
        // A plain file takes the name of the backups folder, which makes creating that folder fail
        // for the backup row.
        QFile plain(folder.filePath("backups"));
        QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("x") == 1);
        plain.close();
        QFile notes(folder.filePath("notes.txt"));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a database") > 0);
        notes.close();
        // The data rows are built before this temporary folder exists, so they hold a bare file
        // name that gets its full path here. Rows with one argument have no file to place.
        if (arguments.size() == 2)
            arguments[1] = folder.filePath(arguments[1]);

        const Run run = talvoris(arguments + QStringList{"--data-dir", folder.path()});
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // A successful backup prints its path on standard output, so a refusal must leave that
        // stream empty for anyone reading the path from it.
        QVERIFY(run.out.isEmpty());
    }

    // A school's database of many rows, made through the program and
    // filled with visitor rows.
    static QString largeDatabase(const QTemporaryDir &folder)
    {
        const QString data = folder.filePath("large");
        // The program creates the file and its tables, so the insert below meets the real schema.
        if (talvoris({"weeks", "generate", "--term", "1", "--start", "1447/03/07", "--count", "2", "--data-dir", data})
                .status
            != 0)
            return {};
        const QString file = QDir(data).filePath("talvoris.sqlite");
        bool filled = false;
        {
            // The inner block ends the life of db and query before removeDatabase, which warns of
            // a connection still in use if a handle is left.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "large");
            db.setDatabaseName(file);
            QSqlQuery query(db);
            // The recursive part adds a row while i is below 60000: 59999 still gives 60000, and
            // 60000 gives nothing more. The kill test counts on exactly this number of rows, so
            // change both together.
            filled = db.open()
                     && query.exec(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60000)
                        INSERT INTO zearah1 ("اسم_المعلم_الزائر") SELECT 'معلم زائر باسم طويل ' || i FROM n)");
            db.close();
        }
        QSqlDatabase::removeDatabase("large");
        return filled ? file : QString();
    }

    // A copy to a new file killed part way leaves no file the program
    // would take for a finished database: the target is there whole or
    // not at all.
    void copyKilledLeavesNoHalfFile()
    {
        QTemporaryDir folder;
        const QString source = largeDatabase(folder);
        QVERIFY(!source.isEmpty());
        // The delays spread the kill over different stages of the copy. A fast machine may finish
        // before the later ones, which is also a valid outcome.
        for (int delay : {30, 80, 150, 250, 400}) {
            const QString target = folder.filePath(QStringLiteral("copy-%1.sqlite").arg(delay));
            QProcess copy;
            copy.start(QStringLiteral(TALVORIS_APP_PATH), {"db", "copy", "--from", source, "--to", target});
            QVERIFY(copy.waitForStarted());
            QThread::msleep(delay);
            // On Unix kill() sends SIGKILL, so the program gets no chance to tidy up and the
            // target's state depends on how the copy is written.
            copy.kill();
            copy.waitForFinished();
            if (!QFileInfo::exists(target))
                continue;
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "copied");
            db.setDatabaseName(target);
            QSqlQuery count(db);
            QVERIFY(db.open() && count.exec("SELECT COUNT(*) FROM zearah1") && count.next());
            QCOMPARE(count.value(0).toInt(), 60000);
            // The result is released before the connection closes, since an active statement would
            // still hold the database.
            count.finish();
            db.close();
            // Assigning an empty handle drops the reference to the connection, so the name can be
            // removed here and added again in the next round.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("copied");
        }
    }

    // A copy that replaces a database on a disk that fills: the target is
    // left byte for byte as it was, with no journal beside it.
    void replaceOnAFullDiskLeavesTheTarget()
    {
        // The size must lie between the two databases. The one made on this disk has to fit, while
        // the source holds 60000 names of some 36 bytes or more, over 2 MB, and cannot.
        SmallDisk disk("600k");
        if (!disk.mounted())
            QSKIP("cannot mount a small file system here");
        QTemporaryDir folder;
        const QString source = largeDatabase(folder);
        QVERIFY(!source.isEmpty());
        const QString target = disk.filePath("talvoris.sqlite");
        QCOMPARE(talvoris({"weeks", "generate", "--term", "1", "--start", "1447/03/07", "--count", "1", "--data-dir",
                           disk.path()})
                     .status,
                 0);
        const QByteArray before = read(target);
        // read() also gives an empty array for a file it cannot open, so without this check two
        // failed reads would compare as equal.
        QVERIFY(!before.isEmpty());
        const Run run = talvoris({"db", "copy", "--from", source, "--to", target, "--replace"});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("لم يتغير الهدف")), qPrintable(run.err));
        QCOMPARE(read(target), before);
        // SQLite could take a leftover journal for unfinished work and roll it back into the
        // target at the next open.
        QVERIFY(!QFileInfo::exists(target + "-journal"));
    }
};

QTEST_GUILESS_MAIN(BackupCommandTest)
#include "test_backup_command.moc"
