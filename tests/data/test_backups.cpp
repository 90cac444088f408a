// Backups of our own database: copies, retention, restore and failures.
#include "TestSupport.h"

#include "data/BackgroundBackup.h"
#include "data/Backups.h"
#include "data/TextDirection.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <QDeadlineTimer>
#include <QProcess>
#include <QtTest>

namespace {

// The fixed order of the tables makes two lists of rows comparable one by one.
const QStringList kTables{"zearah", "zearah1", "week_code", "prt"};

// Every row of the four tables, in stored order, one string a row.
QStringList rowsOf(const QSqlDatabase &db)
{
    QStringList rows;
    QSqlQuery query(db);
    for (const QString &table : kTables) {
        // An unreadable table gives a marker instead of an empty list, so a failed read cannot
        // pass for a database without rows.
        if (!query.exec("SELECT * FROM " + table + " ORDER BY rowid"))
            return {"unreadable " + table};
        while (query.next()) {
            // The table's name starts each row, so equal values in two tables stay distinct.
            // Values are compared as text: a null and an empty string look the same here.
            QStringList values{table};
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            rows << values.join('|');
        }
    }
    return rows;
}

QStringList visitsRows()
{
    // The false keeps Qt from opening the connection if it is closed. Reading through the
    // program's own connection also shows changes it has not committed yet.
    return rowsOf(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
}

// Runs a query on a file through a connection of its own; the first value.
QString valueIn(const QString &path, const QString &sql)
{
    QString value;
    {
        // The inner block destroys the query and the database handle before removeDatabase, which
        // expects no user of the connection to remain. Removing it frees the name for the next
        // call.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-file");
        db.setDatabaseName(path);
        // Read only, so that looking at a file can neither create it nor change it.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QSqlQuery query(db);
        // If opening, running or fetching fails, the value stays empty and does not equal what the
        // caller expects.
        if (db.open() && query.exec(sql) && query.next())
            value = query.value(0).toString();
    }
    QSqlDatabase::removeDatabase("test-file");
    return value;
}

QStringList rowsIn(const QString &path)
{
    QStringList rows;
    {
        // The same connection name as in valueIn, so the two must not be used one inside the
        // other. A file that cannot be opened gives an empty list.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-file");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open())
            rows = rowsOf(db);
    }
    QSqlDatabase::removeDatabase("test-file");
    return rows;
}

bool execVisits(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    return query.exec(sql);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Opening for writing empties a file that exists. For empty bytes the write returns 0, equal
    // to the size, so making an empty file counts as success.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A database file made by running statements.
bool makeDatabase(const QString &path, const QStringList &statements)
{
    bool ok = true;
    {
        // Opened for writing, so a path with no file gets a new database, while one that has a
        // file is changed in place. The tests use both: a foreign database from nothing, and a
        // trigger added to a real backup.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-make");
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        // After the first failure ok stays false and the remaining statements are not run.
        for (const QString &statement : statements)
            ok = ok && query.exec(statement);
        db.close();
    }
    QSqlDatabase::removeDatabase("test-make");
    return ok;
}

// A backup of the open database made in folder's backups and moved to
// target, out of the backups' list.
bool backupMovedTo(const QString &folder, const QString &target)
{
    // The content comes from the open database, and the folder only decides where the backup is
    // made. A folder other than the school's therefore leaves the school's own list of backups
    // untouched.
    Backups maker(folder);
    QString saved;
    // The rename is tried only if the backup was made, and QFile::rename refuses to overwrite an
    // existing target.
    return maker.make("manual", &saved) && QFile::rename(saved, target);
}

// The name of a backup made daysAgo days ago at a time of day.
QString backupName(int daysAgo, const QString &time, const QString &reason = "manual")
{
    // The name follows the pattern of real backups, with zero milliseconds: 12:00:00 becomes
    // 120000-000. The days are counted back from today, so the ages hold whenever the test runs.
    const QDateTime made(QDate::currentDate().addDays(-daysAgo), QTime::fromString(time, "HH:mm:ss"));
    return "talvoris-" + made.toString("yyyyMMdd-HHmmss-zzz") + "-" + reason + ".sqlite";
}

} // namespace

class BackupsTest : public QObject
{
    Q_OBJECT

private slots:
    void backupIsASoundCopyOfTheOpenDatabase()
    {
        School school;
        const QStringList live = visitsRows();
        // Without a fair number of rows, the comparisons below could succeed on nearly empty
        // lists.
        QVERIFY(live.size() > 10);
        Backups backups(school.folder.path());
        QString path;
        QVERIFY2(backups.make("manual", &path), qPrintable(backups.errorMessage()));

        QCOMPARE(QFileInfo(path).absolutePath(), school.folder.filePath("backups"));
        QVERIFY2(QRegularExpression(R"(^talvoris-\d{8}-\d{6}-\d{3}-manual\.sqlite$)")
                     .match(QFileInfo(path).fileName())
                     .hasMatch(),
                 qPrintable(path));
        // The backup is the only file in the folder: no partial file or journal is left beside it.
        QCOMPARE(QDir(school.folder.filePath("backups")).entryList(QDir::Files), {QFileInfo(path).fileName()});
        // SQLite answers with the single row "ok" when it finds no damage.
        QCOMPARE(valueIn(path, "PRAGMA quick_check"), "ok");
        QCOMPARE(rowsIn(path), live);

        const QVector<Backups::BackupInfo> listed = backups.list();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0].path, path);
        QVERIFY(listed[0].valid);
        // The numbers shown in the list are compared with counts taken from the open database.
        QCOMPARE(listed[0].weeks, countRows(VisitsDatabase::ConnectionName, "week_code", {}));
        QCOMPARE(listed[0].bookings, countRows(VisitsDatabase::ConnectionName, "zearah", {}));
        QVERIFY(qAbs(listed[0].made.secsTo(QDateTime::currentDateTime())) < 60);

        // The copy let go of the open database: it takes writes again.
        QVERIFY(execVisits("INSERT INTO prt (file) VALUES ('after')"));
        // The live rows were read before the insert, so the backup must not have followed the
        // database since.
        QCOMPARE(rowsIn(path), live);
    }

    void retention_data()
    {
        // Files as "days-ago HH:mm:ss"; todayFiles more are made today at
        // 00:00:00, 00:00:01, ...
        QTest::addColumn<int>("todayFiles");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("removed");
        // The 25 files run from 00:00:00 to 00:00:24. The newest twenty are 5 to 24, and the
        // newest of the day is among them, so 0 to 4 go.
        QTest::newRow("the twenty newest of one day")
            << 25 << QStringList{} << QStringList{"0 00:00:00", "0 00:00:01", "0 00:00:02", "0 00:00:03", "0 00:00:04"};
        // Today's files already fill the twenty, so older ones stay only as the newest of their
        // day: 18:00 of day 3, 20:00 of day 40 and 07:00 of day 58. Days 61 and 90 lie beyond the
        // sixty and lose even their newest.
        QTest::newRow("the newest of each of the last sixty days")
            << 20 << QStringList{"3 09:00:00",  "3 18:00:00",  "3 12:00:00",  "40 08:00:00", "40 20:00:00",
                                 "58 07:00:00", "58 06:00:00", "61 23:00:00", "90 10:00:00"}
            << QStringList{"3 09:00:00", "3 12:00:00", "40 08:00:00", "58 06:00:00", "61 23:00:00", "90 10:00:00"};
        // Two files of one day 100 days ago both stay: neither the age nor the rule of one a day
        // applies until there are more than twenty.
        QTest::newRow("twenty or fewer, however old, are all kept")
            << 0 << QStringList{"100 10:00:00", "100 11:00:00", "400 09:00:00", "1 00:00:00"} << QStringList{};
    }
    void retention()
    {
        QFETCH(int, todayFiles);
        QFETCH(QStringList, files);
        QFETCH(QStringList, removed);
        // The seconds are padded to two digits, since backupName parses the time as HH:mm:ss.
        for (int i = 0; i < todayFiles; ++i)
            files << QStringLiteral("0 00:00:%1").arg(i, 2, 10, QChar('0'));
        QTemporaryDir folder;
        const QDir dir(folder.filePath("backups"));
        QVERIFY(dir.mkpath("."));
        // Turns "3 18:00:00" into the name of a backup made three days ago at 18:00.
        auto nameOf = [](const QString &file) {
            return backupName(file.section(' ', 0, 0).toInt(), file.section(' ', 1));
        };
        for (const QString &file : std::as_const(files))
            QVERIFY(writeFile(dir.filePath(nameOf(file)), {}));
        // Files that are not backups are never touched.
        const QStringList others{"notes.txt", "talvoris-old.sqlite", "talvoris-20200101-000000-000-x.sqlite.part"};
        for (const QString &other : others)
            QVERIFY(writeFile(dir.filePath(other), "x"));
        QFile(dir.filePath(others.last())).setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);

        // The files are empty and were all written just now, so their age can only come from their
        // names. No database is open in this test: pruning does not need one.
        Backups(folder.path()).prune();

        QStringList expected = others;
        for (const QString &file : std::as_const(files))
            if (!removed.contains(file))
                expected << nameOf(file);
        // Sorted to match the order of the directory listing, which is by name.
        expected.sort();
        QCOMPARE(dir.entryList(QDir::Files, QDir::Name), expected);
    }

    void makePrunesAndDailyIsMadeOncePerDay()
    {
        School school;
        Backups backups(school.folder.path());
        const QDir dir(school.folder.filePath("backups"));
        QVERIFY(dir.mkpath("."));
        // Yesterday's backup is unreadable: listed, but not valid.
        const QString yesterday = dir.filePath(backupName(1, "12:00:00", "daily"));
        QVERIFY(writeFile(yesterday, "not a database"));

        QVERIFY2(backups.makeDailyIfDue(), qPrintable(backups.errorMessage()));
        // The second call of the day succeeds as well, but makes no file: the list below has two
        // entries, yesterday's and one of today.
        QVERIFY2(backups.makeDailyIfDue(), qPrintable(backups.errorMessage()));
        QVector<Backups::BackupInfo> listed = backups.list();
        QCOMPARE(listed.size(), 2);
        // The list has the newest first.
        QVERIFY(listed[0].path.endsWith("-daily.sqlite"));
        QCOMPARE(listed[0].made.date(), QDate::currentDate());
        QVERIFY(listed[0].valid);
        QCOMPARE(listed[1].path, yesterday);
        QVERIFY(!listed[1].valid);

        // Twenty more of today: the next make leaves the twenty newest.
        for (int i = 0; i < 20; ++i)
            QVERIFY(writeFile(dir.filePath(backupName(0, QStringLiteral("00:00:%1").arg(i, 2, 10, QChar('0')))), {}));
        QString made;
        QVERIFY(backups.make("week-rename", &made));
        listed = backups.list();
        // Of today there are now 22: the one just made, the daily one and the twenty written by
        // hand. The newest twenty stay, so 00:00:00 and 00:00:01 go, and yesterday's file makes
        // 21. That it is unreadable does not matter to pruning.
        QCOMPARE(listed.size(), 21); // and yesterday's, the newest of its day
        QCOMPARE(listed.first().path, made);
        QCOMPARE(listed.last().path, yesterday);
        QVERIFY(!QFileInfo::exists(dir.filePath(backupName(0, "00:00:00"))));
    }

    // The day's first backup, made from the file in a thread of its own
    // while the program works on: a sound copy, once a day; a copy of a
    // damaged file is not kept (it would push a sound one out), is said,
    // and makes the next start check the file whole.
    void dailyBackupInItsOwnThread()
    {
        School school;
        const QStringList live = visitsRows();
        const QString file = QDir(school.folder.path()).filePath(VisitsDatabase::FileName);
        // Handed to the backup together with the callback; it is declared outside the block so
        // that it lives on until the events have been processed.
        QObject context;
        QString failed;
        {
            BackgroundBackup daily(school.folder.path(), file, &context, [&](const QString &why) { failed = why; });
            QSqlQuery write(QSqlDatabase::database(VisitsDatabase::ConnectionName));
            // Sets a column to its own value: the file is written to while the backup may be
            // running, yet the rows stay equal to live, whichever of the two comes first.
            QVERIFY(write.exec("UPDATE zearah SET \"الاداري_المتابع\" = \"الاداري_المتابع\""));
            daily.wait();
        }
        // Runs before failed is looked at, so that a call posted to this thread from the other one
        // has been delivered by then.
        QCoreApplication::processEvents();
        QCOMPARE(failed, QString());
        Backups backups(school.folder.path());
        QVector<Backups::BackupInfo> listed = backups.list();
        QCOMPARE(listed.size(), 1);
        QVERIFY(listed[0].valid && listed[0].path.endsWith("-daily.sqlite"));
        QCOMPARE(rowsIn(listed[0].path), live);
        // The day has its backup already, so this returns true and adds nothing, as the count on
        // the next line shows.
        QVERIFY(backups.makeDailyIfDueFrom(file, nullptr));
        QCOMPARE(backups.list().size(), 1);

        QTemporaryDir other;
        // It carries the name of the program's database file, so that opening this folder further
        // down finds the damaged copy.
        const QString damaged = other.filePath(VisitsDatabase::FileName);
        QVERIFY(QFile::copy(listed[0].path, damaged));
        {
            QFile bytes(damaged);
            // Overwrites 4096 bytes from offset 12288. The start of the file is left alone, so it
            // still looks like an SQLite database and the damage is found only by checking its
            // content. The block closes the file before the backup reads it.
            QVERIFY(bytes.open(QIODevice::ReadWrite) && bytes.seek(3 * 4096));
            bytes.write(QByteArray(4096, '\x5a'));
        }
        Backups ofDamaged(other.path());
        QVERIFY(!ofDamaged.makeDailyIfDueFrom(damaged, nullptr));
        QVERIFY2(ofDamaged.errorMessage().contains(QStringLiteral("خلل")), qPrintable(ofDamaged.errorMessage()));
        // The damaged copy was made in order to be checked, and must be gone after the refusal.
        QVERIFY(ofDamaged.list().isEmpty());
        VisitsDatabase next;
        // An ordinary opening now refuses the file and says that damage is the reason, which
        // isDamaged tells apart from other failures to open.
        QVERIFY(!next.open(other.path()));
        QVERIFY(next.isDamaged());
    }

    void restoreBringsTheRowsBack()
    {
        School school;
        Backups backups(school.folder.path());
        QString saved;
        QVERIFY(backups.make("manual", &saved));
        const QStringList before = visitsRows();
        QVERIFY(execVisits("DELETE FROM zearah") && execVisits("DELETE FROM zearah1")
                && execVisits("UPDATE week_code SET week_name = 'x'"));
        // The state just before the restore. It differs from the saved one and is compared below
        // with the backup that the restore takes first.
        const QStringList changed = visitsRows();

        QVERIFY2(backups.restore(saved), qPrintable(backups.errorMessage()));
        QCOMPARE(visitsRows(), before);
        const QVector<Backups::BackupInfo> listed = backups.list();
        // The one made by hand, and the one the restore made of the rows it was about to replace.
        QCOMPARE(listed.size(), 2);
        QVERIFY(listed[0].path.endsWith("-before-restore.sqlite"));
        QCOMPARE(rowsIn(listed[0].path), changed);

        // The open connection goes on as before, and the file opens as at a start.
        QVERIFY(execVisits("DELETE FROM zearah"));
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), 0);
        // Closing and opening again runs whatever checks a normal start makes on the restored
        // file.
        school.visits.close();
        QVERIFY2(school.visits.open(school.folder.path()), qPrintable(school.visits.errorMessage()));
    }

    void backupThatCannotBeWrittenLeavesNothing()
    {
        School school;
        Backups backups(school.folder.path());
        const QString copy = school.folder.filePath("copy.sqlite");
        // Moved out of the backups folder, since that folder is removed on the next line and a
        // sound file is needed for the restore further down.
        QVERIFY(backupMovedTo(school.folder.path(), copy));
        QVERIFY(QDir(school.folder.filePath("backups")).removeRecursively());
        // A plain file where the folder belongs: the folder cannot be made.
        QVERIFY(writeFile(school.folder.filePath("backups"), "x"));
        // Makes the open database differ from the copy, so that a restore that went through after
        // all would show in the rows.
        QVERIFY(execVisits("DELETE FROM zearah"));
        const QStringList rows = visitsRows();
        // Hidden files are included, so that any temporary file left by the failing calls shows in
        // the comparison at the end.
        const QStringList files = QDir(school.folder.path()).entryList(QDir::AllEntries | QDir::Hidden);

        // A failed make must leave the caller's string alone; the known text shows whether it was
        // written to.
        QString created = "untouched";
        QVERIFY(!backups.make("manual", &created));
        QCOMPARE(created, "untouched");
        const QString message = backups.errorMessage();
        QVERIFY2(message.contains(QStringLiteral("تعذر إنشاء مجلد النسخ الاحتياطية"))
                     && message.contains(isolated(school.folder.filePath("backups"))),
                 qPrintable(message));
        QVERIFY(!backups.makeDailyIfDue());
        QCOMPARE(backups.errorMessage(), message);

        // A restore first backs up what it is going to replace. As that backup cannot be made, it
        // stops before changing a row, and its message starts with the reason the backup failed.
        QVERIFY(!backups.restore(copy));
        QVERIFY2(backups.errorMessage().startsWith(message)
                     && backups.errorMessage().contains(QStringLiteral("لم تُستعد النسخة")),
                 qPrintable(backups.errorMessage()));
        QCOMPARE(visitsRows(), rows);
        QCOMPARE(QDir(school.folder.path()).entryList(QDir::AllEntries | QDir::Hidden), files);
    }

    void noBackupOfAChangeHalfMade()
    {
        School school;
        Backups backups(school.folder.path());
        bool refused = false;
        // The backup is asked for while the delete is not yet committed. The answer is carried out
        // of the lambda in refused and checked once the transaction is over.
        school.visits.inTransaction([&] {
            execVisits("DELETE FROM zearah");
            refused = !backups.make("manual");
            return false;
        });
        QVERIFY(refused);
        QVERIFY2(backups.errorMessage().contains(QStringLiteral("في منتصف تغيير")), qPrintable(backups.errorMessage()));
        QVERIFY(backups.list().isEmpty());
    }

    // Another copy of the program books while this one restores a backup
    // and then deletes every booking: each row it was told was stored is
    // afterwards in the store or in the safety backup taken before the
    // change. None falls between the backup and the change.
    void restoreAndDeleteAllLoseNothingMadeMeanwhile()
    {
        School school;
        Backups backups(school.folder.path());
        const QString moved = school.folder.filePath("earlier.sqlite");
        QVERIFY(backupMovedTo(school.folder.path(), moved));

        // The other copy: a booking visitor and a week per transaction,
        // each number said once its transaction committed.
        QProcess other;
        // BEGIN IMMEDIATE takes the write lock at once, and the timeout lets the script wait up to
        // 60 seconds while the program holds it. A number is printed only after COMMIT and flushed
        // right away, so each number read here stands for a stored pair of rows.
        other.start("python3", {"-c", R"py(
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], timeout=60, isolation_level=None)
i = 0
while True:
    db.execute("BEGIN IMMEDIATE")
    db.execute('INSERT INTO zearah1 ("اسم_المعلم_الزائر") VALUES (?)', ("other-%d" % i,))
    db.execute("INSERT INTO week_code (week_id, term_id, week_name) VALUES (?, 1, ?)", (900000 + i, "other-%d" % i))
    db.execute("COMMIT")
    print(i, flush=True)
    i += 1
    time.sleep(0.001)
)py",
                                school.visits.filePath()});
        QVERIFY(other.waitForStarted());
        // Waits until the script has printed at least this many numbers in all. It peeks, so the
        // output stays in the buffer to be read whole at the end. After 20 seconds, or a second
        // without output, it gives up and leaves the check to the count below.
        const auto committed = [&](int atLeast) {
            QDeadlineTimer deadline(20000);
            while (other.bytesAvailable() < 1 || QByteArray(other.peek(1 << 20)).count('\n') < atLeast) {
                if (deadline.hasExpired() || !other.waitForReadyRead(1000))
                    break;
            }
        };
        committed(20);
        // Each restore puts back the earlier state and drops the rows the script added since.
        // Those rows must then be in the backup taken before that restore.
        for (int round = 0; round < 3; ++round)
            QVERIFY2(backups.restore(moved), qPrintable(backups.errorMessage()));
        // Twenty more than have been printed by now, so that rows stored after the last restore
        // are there when the bookings are deleted.
        committed(QByteArray(other.peek(1 << 20)).count('\n') + 20);
        school.p().deleteAllBookings();
        committed(QByteArray(other.peek(1 << 20)).count('\n') + 20);
        // The script may be stopped after a commit but before its number is printed. Such a row is
        // stored without being claimed, and the check below does not ask for it.
        other.kill();
        other.waitForFinished();
        const QList<QByteArray> said = other.readAllStandardOutput().split('\n');
        // Three waits of twenty give at least 60 numbers, and splitting adds an empty piece after
        // the last line end, so a full run has 61 or more.
        QVERIFY(said.size() > 60);

        // The script uses the same name in both tables, so the table is added to it:
        // "other-7/week" and "other-7/visitor" are checked separately, and half a transaction
        // would be noticed.
        QSet<QString> kept;
        const auto keep = [&](const QSqlDatabase &db) {
            QSqlQuery weeks(db), visitors(db);
            QVERIFY(weeks.exec("SELECT week_name FROM week_code"));
            while (weeks.next())
                kept << weeks.value(0).toString() + "/week";
            QVERIFY(visitors.exec(R"(SELECT "اسم_المعلم_الزائر" FROM zearah1)"));
            while (visitors.next())
                kept << visitors.value(0).toString() + "/visitor";
        };
        keep(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        const QFileInfoList safety = QDir(school.folder.filePath("backups")).entryInfoList({"*.sqlite"});
        // The backup that was restored from is not counted: it was moved out of this folder at the
        // start.
        QCOMPARE(safety.size(), 4); // three before a restore, one before deleting
        for (const QFileInfo &backup : safety) {
            {
                // The inner block lets go of the handle before the connection is removed, and the
                // same name is used again for the next backup.
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-backup");
                db.setDatabaseName(backup.absoluteFilePath());
                QVERIFY(db.open());
                keep(db);
            }
            QSqlDatabase::removeDatabase("test-backup");
        }
        // A row passes if it is found anywhere, in the open database or in one of the four
        // backups. The empty piece after the last line end is skipped.
        for (const QByteArray &number : said) {
            if (number.isEmpty())
                continue;
            const QString name = "other-" + QString::fromLatin1(number);
            QVERIFY2(kept.contains(name + "/week"), qPrintable(name));
            QVERIFY2(kept.contains(name + "/visitor"), qPrintable(name));
        }
    }

    void restoreRefusesWhatIsNotOurDatabase_data()
    {
        // Either a word that the test turns into a file of that sort, or SQL statements, one a
        // line, to be run on a real backup.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing"
                                 << "تعذرت قراءة الملف";
        QTest::newRow("text") << "text"
                              << "ليس قاعدة بيانات سليمة";
        QTest::newRow("damaged copy") << "damaged"
                                      << "ليس قاعدة بيانات سليمة";
        // SQLite takes an empty file for a valid database without tables, so this one passes the
        // check for damage and is refused for its tables.
        QTest::newRow("empty file") << "empty"
                                    << "الجدول zearah مفقود";
        // This database does have a table called zearah, but with one foreign column: a table
        // counts as present only if its columns are right too.
        QTest::newRow("another program's database") << "other"
                                                    << "الجدول zearah مفقود";
        QTest::newRow("weeks of another shape") << "shape"
                                                << "الجدول week_code مفقود";
        // A backup of ours with something added that would act on the rows.
        QTest::newRow("a trigger") << "CREATE TRIGGER gone AFTER INSERT ON zearah BEGIN DELETE FROM zearah; END"
                                   << "ليس من قاعدة بيانات الزيارات";
        // The trigger keeps its name and only its body is different, so comparing names alone
        // would not notice it.
        QTest::newRow("one of our triggers changed")
            << "DROP TRIGGER visit_outcomes_go\nCREATE TRIGGER visit_outcomes_go AFTER DELETE ON zearah "
               "BEGIN DELETE FROM zearah1; END"
            << "ليس من قاعدة بيانات الزيارات";
        QTest::newRow("a view") << "CREATE VIEW v AS SELECT * FROM zearah"
                                << "ليس من قاعدة بيانات الزيارات";
        QTest::newRow("a table") << "CREATE TABLE extra (a TEXT)"
                                 << "ليس من قاعدة بيانات الزيارات";
        QTest::newRow("the open database itself") << "self"
                                                  << "قاعدة بيانات الزيارات المفتوحة نفسها";
    }
    void restoreRefusesWhatIsNotOurDatabase()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        School school;
        // For the kind "missing" no branch below applies, and nothing is ever written at this
        // path.
        QString file = school.folder.filePath("candidate.sqlite");
        if (kind == "text") {
            QVERIFY(writeFile(file, "week_id,term_id\n1,1\n"));
        } else if (kind == "empty") {
            QVERIFY(writeFile(file, {}));
        } else if (kind == "other") {
            QVERIFY(makeDatabase(file, {"CREATE TABLE zearah (a TEXT)", "INSERT INTO zearah VALUES ('x')"}));
        } else if (kind == "shape") {
            // The first two tables are copied from the open database with their columns, so that
            // the check gets past them and stops at week_code, which lacks most of its own.
            QVERIFY(makeDatabase(file, {"ATTACH '" + school.visits.filePath() + "' AS visits",
                                        "CREATE TABLE zearah AS SELECT * FROM visits.zearah",
                                        "CREATE TABLE zearah1 AS SELECT * FROM visits.zearah1",
                                        "CREATE TABLE week_code (week_id INTEGER, term_id NUMERIC, week_name TEXT)",
                                        "CREATE TABLE prt (file TEXT)"}));
        } else if (kind == "damaged") {
            // Made in another folder, so that the school's list of backups stays empty for the
            // last check of this test.
            QVERIFY(backupMovedTo(school.folder.filePath("elsewhere"), file));
            QFile damaged(file);
            // The size is checked first: on a shorter file the write would add bytes at the end
            // instead of damaging a page in use. The first page, with the SQLite header, stays
            // intact.
            QVERIFY(damaged.size() > 3 * 4096 && damaged.open(QIODevice::ReadWrite));
            damaged.seek(4096); // the second page: the root of zearah
            damaged.write(QByteArray(4096, '\xAB'));
        } else if (kind == "self") {
            file = school.visits.filePath();
        } else if (kind.startsWith("CREATE") || kind.startsWith("DROP")) {
            QVERIFY(backupMovedTo(school.folder.filePath("elsewhere"), file));
            QVERIFY(makeDatabase(file, kind.split('\n')));
        }
        // Read once the candidate is ready, so a difference afterwards can only come from the
        // restore.
        const QStringList rows = visitsRows();

        Backups backups(school.folder.path());
        QVERIFY(!backups.restore(file));
        QVERIFY2(backups.errorMessage().contains(message) && backups.errorMessage().contains(isolated(file)),
                 qPrintable(backups.errorMessage()));
        QCOMPARE(visitsRows(), rows);
        QVERIFY(backups.list().isEmpty()); // refused before any backup was made
    }
};

QTEST_GUILESS_MAIN(BackupsTest)
#include "test_backups.moc"
