// Damaged files refused whole, never read in part: the school's timetable,
// the legacy bookings and our own database; and the messages that say why.
#include "TestSupport.h"

#include "data/Backups.h"
#include "data/DataSource.h"
#include "data/SavedFile.h"
#include "data/SessionMark.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QSysInfo>
#include <QtTest>
#include <unistd.h>

namespace {

// A copy of a fixture with one 4 KB page zeroed, as a failing disk leaves it.
QString withZeroedPage(const QTemporaryDir &folder, const QString &fixtureFile, int page, const QString &name)
{
    QFile source(fixture(fixtureFile));
    source.open(QIODevice::ReadOnly);
    QByteArray bytes = source.readAll();
    bytes.replace(page * 4096, 4096, QByteArray(4096, '\0'));
    const QString path = folder.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile copy(path);
    copy.open(QIODevice::WriteOnly);
    copy.write(bytes);
    return path;
}

// The mark a program leaves in the data folder while it has the database
// open, as one that was killed leaves it: its process is gone.
void leaveMarkOfAGoneProgram(const QString &dataDir)
{
    QProcess gone;
    gone.start("sleep", {"60"});
    QVERIFY(gone.waitForStarted());
    const qint64 pid = gone.processId();
    gone.kill();
    QVERIFY(gone.waitForFinished());
    const QString folder = QDir(dataDir).filePath(SessionMark::FolderName);
    QVERIFY(QDir().mkpath(folder));
    QFile mark(QDir(folder).filePath("gone.lock"));
    QVERIFY(mark.open(QIODevice::WriteOnly));
    mark.write(QByteArray::number(pid) + "\ntalvoris\n" + QSysInfo::machineHostName().toUtf8() + '\n'
               + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n');
}

QByteArray hashOf(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

} // namespace

class DamagedFilesTest : public QObject
{
    Q_OBJECT

private slots:
    // Pages of the sample school whose loss the library reads past: every
    // lesson (35), every teacher (25), or with warnings only (23, 27).
    void damagedTimetableRefused_data()
    {
        QTest::addColumn<int>("page");
        for (int page : {23, 25, 27, 35})
            QTest::newRow(qPrintable(QString::number(page))) << page;
    }

    void damagedTimetableRefused()
    {
        QFETCH(int, page);
        QTemporaryDir folder;
        const QString file = withZeroedPage(folder, "sample/vbwintbl.mdb", page, "vbwintbl.mdb");
        TimetableDatabase timetable;
        QVERIFY(!timetable.load(file));
        QVERIFY(timetable.errorMessage().contains(QStringLiteral("تالف")));
        QVERIFY(timetable.errorMessage().contains(file));
        QVERIFY(!timetable.isLoaded());
    }

    // A legacy file that lost rows (30) or a memo's text (33) imports
    // nothing, says which file, and stays where it is.
    void damagedLegacyFileImportsNothing()
    {
        for (int page : {30, 33}) {
            QTemporaryDir folder;
            const QString legacy = withZeroedPage(folder, "legacy/zeart.mdb", page, "data/zeart.mdb");
            VisitsDatabase visits;
            int imported = 0;
            QVERIFY(!visits.openWithLegacy(folder.filePath("data"), imported));
            QCOMPARE(imported, -1);
            QVERIFY(visits.errorMessage().contains(legacy));
            QVERIFY(!QFile::exists(folder.filePath("data/talvoris.sqlite")));
            QVERIFY(QFile::exists(legacy));
        }
    }

    // A damaged database of our own is named as such and not written to,
    // once something says it is worth checking whole: a program that had
    // it open ended without closing it, or a check found it damaged (the
    // daily backup's, or `check --integrity`). A file closed cleanly is
    // opened without the check, which grows with the bookings.
    void corruptOwnDatabaseIsNotUsed_data()
    {
        QTest::addColumn<QString>("why");
        QTest::newRow("a program ended without closing it") << "gone";
        QTest::newRow("a check found it damaged") << "check";
        QTest::newRow("closed cleanly: not checked") << "clean";
    }
    void corruptOwnDatabaseIsNotUsed()
    {
        QFETCH(QString, why);
        QTemporaryDir folder;
        {
            VisitsDatabase visits;
            int imported = 0;
            QFile::copy(fixture("legacy/zeart.mdb"), folder.filePath("zeart.mdb"));
            QVERIFY(visits.openWithLegacy(folder.path(), imported));
            QCOMPARE(imported, 100);
            QVERIFY(Backups(folder.path()).make("daily"));
        }
        const QString path = folder.filePath("talvoris.sqlite");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(3 * 4096);
            file.write(QByteArray(4096, '\x5a'));
        }
        if (why == "gone")
            leaveMarkOfAGoneProgram(folder.path());
        else if (why == "check")
            SessionMark::checkNextTime(folder.path());
        const QByteArray before = hashOf(path);
        VisitsDatabase visits;
        int imported = 0;
        if (why == "clean") {
            QVERIFY(visits.openWithLegacy(folder.path(), imported));
            return;
        }
        QVERIFY(!visits.openWithLegacy(folder.path(), imported));
        QVERIFY(visits.errorMessage().contains(QStringLiteral("تالفة")));
        QVERIFY(visits.errorMessage().contains(path));
        QVERIFY(visits.isDamaged());
        QCOMPARE(hashOf(path), before);

        // The newest sound backup takes its place; the damaged file stays beside it.
        const QVector<Backups::BackupInfo> backups = Backups(folder.path()).list();
        QVERIFY(!backups.isEmpty() && backups[0].valid);
        QVERIFY(visits.replaceDamagedWith(folder.path(), backups[0].path));
        QVERIFY(visits.openWithLegacy(folder.path(), imported));
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), 25);
        QCOMPARE(QDir(folder.path()).entryList({"talvoris.sqlite.damaged-*"}).size(), 1);
    }

    // A database that another program holds locked is said to be in use.
    void lockedDatabaseIsInUse()
    {
        QTemporaryDir folder;
        {
            VisitsDatabase visits;
            QVERIFY(visits.open(folder.path()));
        }
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-program");
        other.setDatabaseName(folder.filePath("talvoris.sqlite"));
        QVERIFY(other.open());
        QSqlQuery hold(other);
        QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
        VisitsDatabase visits;
        QVERIFY(!visits.open(folder.path()));
        QVERIFY2(visits.errorMessage().contains(QStringLiteral("مستخدمة الآن في برنامج آخر")),
                 qPrintable(visits.errorMessage()));
        hold.exec("ROLLBACK");
        other.close();
    }

    // A file saved on a disk that fills half way (the plan's and coverage's
    // spreadsheets, calendars, weeks) is not reported saved, and the file
    // that was there is kept whole.
    void fullDiskKeepsTheOldFile()
    {
        SmallDisk disk("16k");
        if (!disk.mounted())
            QSKIP("cannot mount a small file system here");
        const QString path = disk.filePath("plan.csv");
        QString error;
        QVERIFY2(saveWholeFile(path, "old,file\n", &error), qPrintable(error));
        QVERIFY(!saveWholeFile(path, QByteArray(64 * 1024, 'x'), &error));
        QVERIFY2(error.contains(QStringLiteral("لا توجد مساحة كافية")), qPrintable(error));
        QVERIFY(error.contains(disk.path()));
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old,file\n"));
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{"plan.csv"});
    }

    // Folders and files the program may not touch are named for what they are.
    void permissionsSaySo()
    {
        if (geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QTemporaryDir folder;
        const QString data = folder.filePath("data");
        QDir().mkpath(data);
        QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner);
        VisitsDatabase visits;
        int imported = 0;
        QVERIFY(!visits.openWithLegacy(data, imported));
        QVERIFY(visits.errorMessage().contains(QStringLiteral("لا يمكن الكتابة في مجلد البيانات")));
        QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QString file = folder.filePath("vbwintbl.mdb");
        QFile::copy(fixture("sample/vbwintbl.mdb"), file);
        QFile::setPermissions(file, QFile::WriteOwner);
        TimetableDatabase timetable;
        QVERIFY(!timetable.load(file));
        QVERIFY(timetable.errorMessage().contains(QStringLiteral("إذنا بقراءة")));
    }
};

QTEST_GUILESS_MAIN(DamagedFilesTest)
#include "test_damaged_files.moc"
