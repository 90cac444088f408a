// The first start in a new data folder, as real machines do it: killed at
// any moment, or started twice at once, it imports the old data whole and
// exactly once.
#include "TestSupport.h"

#include "data/Schema.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// The program's weeks export opens the data folder as every start does.
QProcess *startProgram(const QString &dataDir, QObject *parent)
{
    // The process belongs to parent and is returned while still starting, so the caller decides
    // whether to wait for it, kill it or start a second one beside it.
    auto *process = new QProcess(parent);
    process->start(QStringLiteral(TALVORIS_APP_PATH),
                   {"weeks", "export", QDir(dataDir).filePath("weeks.csv"), "--data-dir", dataDir});
    return process;
}

QString newFolderWithLegacy(const QTemporaryDir &root, int number)
{
    // The number keeps the rounds' folders apart under one root. The folder is made first because
    // QFile::copy does not create missing directories.
    const QString folder = root.filePath(QString::number(number));
    QDir().mkpath(folder);
    QFile::copy(fixture("legacy/zeart.mdb"), QDir(folder).filePath(VisitsDatabase::LegacyFileName));
    return folder;
}

// Rows per table of the folder's database, or an empty list.
QList<int> rowCounts(const QString &folder)
{
    QList<int> counts;
    {
        // The inner block ends db and query before removeDatabase below, which Qt requires of a
        // connection that is no longer in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "count");
        db.setDatabaseName(QDir(folder).filePath(VisitsDatabase::FileName));
        // Opened read-only, SQLite does not create a missing file, so a folder without a database
        // gives an empty list rather than zeros.
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery query(db);
            // A table that cannot be counted gives -1, which keeps it apart from an empty one.
            for (const QString &table : {Schema::Bookings, Schema::BookingVisitors, Schema::Weeks, Schema::Location})
                counts << (query.exec("SELECT COUNT(*) FROM " + table) && query.next() ? query.value(0).toInt() : -1);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("count");
    return counts;
}

} // namespace

class FirstStartTest : public QObject
{
    Q_OBJECT

private slots:
    void killedAtAnyMomentImportsOnceWhole()
    {
        QTemporaryDir root;
        const QString reference = newFolderWithLegacy(root, 0);
        QElapsedTimer timer;
        timer.start();
        QProcess *whole = startProgram(reference, this);
        QVERIFY(whole->waitForFinished(60000));
        QCOMPARE(whole->exitCode(), 0);
        // The floor of 20 ms keeps the range for the random delay below positive, however short
        // the run was.
        const qint64 duration = std::max<qint64>(timer.elapsed(), 20);
        const QList<int> expected = rowCounts(reference);
        // The location count is left out of the fixed figures, but the killed rounds compare it
        // through expected.
        QCOMPARE(expected.mid(0, 3), (QList<int>{25, 43, 31}));

        QRandomGenerator random(20261216);
        for (int round = 1; round <= 15; ++round) {
            const QString folder = newFolderWithLegacy(root, round);
            QProcess *cut = startProgram(folder, this);
            QVERIFY(cut->waitForStarted());
            QTest::qWait(int(random.bounded(duration)));
            cut->kill();
            // The killed process must be gone before the next start, or the two would overlap as
            // in the other test.
            cut->waitForFinished();
            QProcess *next = startProgram(folder, this);
            QVERIFY(next->waitForFinished(60000));
            QCOMPARE(next->exitCode(), 0);
            // An import left half done would show as lower counts, a repeated one as higher.
            QCOMPARE(rowCounts(folder), expected);
        }
    }

    void twoStartsAtOnceImportOnce()
    {
        QTemporaryDir root;
        for (int round = 0; round < 3; ++round) {
            const QString folder = newFolderWithLegacy(root, round);
            QProcess *first = startProgram(folder, this);
            QProcess *second = startProgram(folder, this);
            QVERIFY(first->waitForFinished(60000) && second->waitForFinished(60000));
            QCOMPARE(first->exitCode(), 0);
            QCOMPARE(second->exitCode(), 0);
            QCOMPARE(rowCounts(folder).mid(0, 3), (QList<int>{25, 43, 31}));
        }
    }
};

QTEST_GUILESS_MAIN(FirstStartTest)
#include "test_first_start.moc"
