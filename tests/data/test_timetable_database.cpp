// Reading the school timetable from Access files, good and bad.
#include "TestSupport.h"

#include "data/AccessReader.h"
#include "data/SchoolLookups.h"
#include "data/TimetableFingerprint.h"

#include <QRandomGenerator>
#include <QSqlQuery>
#include <QtTest>

class TimetableDatabaseTest : public QObject
{
    Q_OBJECT

    static int count(const QString &sql)
    {
        QSqlQuery query(QSqlDatabase::database(TimetableDatabase::ConnectionName));
        query.exec(sql);
        return query.next() ? query.value(0).toInt() : -1;
    }

    QTemporaryDir m_dir;

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }

    static QByteArray sampleBytes()
    {
        QFile file(fixture("sample/vbwintbl.mdb"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private slots:
    void readsTheSampleSchool()
    {
        TimetableDatabase db;
        QVERIFY2(db.load(fixture("sample/vbwintbl.mdb")), qPrintable(db.errorMessage()));
        QCOMPARE(count("SELECT COUNT(*) FROM TECH"), 30);
        QCOMPARE(count("SELECT COUNT(*) FROM SDBMNTBC WHERE TBLNDX = '0001'"), 525);
        QCOMPARE(count("SELECT COUNT(*) FROM SDBMNTBC WHERE TBLNDX = '00012'"), 515);
        // NULL and empty text stay apart: 5 NULL subjects per timetable, and
        // the reserve rows' empty class codes are not NULL.
        QCOMPARE(count("SELECT COUNT(*) FROM SDBMNTBC WHERE SUBCOD IS NULL"), 10);
        QCOMPARE(count("SELECT COUNT(*) FROM SDBMNTBC WHERE SQDCOD IS NULL"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM SDBMNTBC WHERE SQDCOD = ''"), 200);
        QCOMPARE(count("SELECT COUNT(*) FROM SDBMNTBC WHERE TCHCOD = '4' AND TBLNDX = '0001' AND SUBCOD IS NULL"
                       " AND TBLCOL = 35"),
                 1);
        // Stored order is kept: the first teacher row is code 1.
        QCOMPARE(count("SELECT TchCod FROM TECH ORDER BY rowid LIMIT 1"), 1);
    }

    void lookupsOfTheSampleSchool()
    {
        TimetableDatabase db;
        QVERIFY(db.load(fixture("sample/vbwintbl.mdb")));
        SchoolLookups lookups;
        QVERIFY(lookups.build());
        QCOMPARE(lookups.periodsPerDay, 7);
        QCOMPARE(lookups.lastCellIndex, 34);
        QCOMPARE(lookups.schoolName, QStringLiteral("متوسطة الأندلس النموذجية"));
        QCOMPARE(lookups.classCount, 12);
        QCOMPARE(lookups.subjectNames[5], QStringLiteral("الرياضيات"));
        QCOMPARE(lookups.subjectName(QStringLiteral("13")), QStringLiteral("التفكير الناقد"));
        QString name = "unchanged";
        QVERIFY(lookups.className(QStringLiteral("101"), name));
        QCOMPARE(name, QStringLiteral("الأول/1"));
        name = "unchanged";
        QVERIFY(!lookups.className(QStringLiteral("999"), name));
        QVERIFY(!lookups.className(QVariant(), name));
        QCOMPARE(name, QStringLiteral("unchanged"));
        QVERIFY(lookups.leftOut.isEmpty());
    }

    void lookupsPastTheLimits()
    {
        TimetableDatabase db;
        QVERIFY(db.load(fixture("overflow/vbwintbl.mdb")));
        SchoolLookups lookups;
        QVERIFY(lookups.build());
        QCOMPARE(lookups.periodsPerDay, 9);
        QCOMPARE(lookups.lastCellIndex, 44);
        QCOMPARE(lookups.subjectNames[5], QStringLiteral("رياضيات متقدمة")); // the later row wins
        QCOMPARE(lookups.classCount, 100);
        QString name;
        QVERIFY(!lookups.className(QStringLiteral("333"), name)); // the 101st class is left out
        // The user is told once: 9 periods, subject code 950, one class.
        QCOMPARE(lookups.leftOut.size(), 3);
        QVERIFY(lookups.leftOut.join(' ').contains("950"));
    }

    // A table that cannot be read is named, with the engine's words, never
    // taken for an empty one.
    void unreadableTableIsNamed_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("periods") << "SDBCLBLC";
        QTest::newRow("subjects") << "SDBSBBDD";
        QTest::newRow("classes") << "SQD";
    }
    void unreadableTableIsNamed()
    {
        QFETCH(QString, table);
        TimetableDatabase db;
        QVERIFY(db.load(fixture("sample/vbwintbl.mdb")));
        QVERIFY(QSqlQuery(QSqlDatabase::database(TimetableDatabase::ConnectionName)).exec("DROP TABLE " + table));
        SchoolLookups lookups;
        QString error;
        QVERIFY(!lookups.build(&error));
        QVERIFY2(error.contains(table) && error.contains("no such table"), qPrintable(error));
    }

    void noPeriods()
    {
        TimetableDatabase db;
        QVERIFY(db.load(fixture("noperiods/vbwintbl.mdb")));
        SchoolLookups lookups;
        QVERIFY(lookups.build());
        QCOMPARE(lookups.periodsPerDay, 0);
        QCOMPARE(lookups.lastCellIndex, -1);
    }

    void roundsHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<long long>("rounded");
        QTest::newRow("0.5") << 0.5 << 0LL;
        QTest::newRow("1.5") << 1.5 << 2LL;
        QTest::newRow("2.5") << 2.5 << 2LL;
        QTest::newRow("2.6") << 2.6 << 3LL;
        QTest::newRow("-0.5") << -0.5 << 0LL;
    }
    void roundsHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(long long, rounded);
        QCOMPARE(SchoolLookups::roundHalfEven(value), rounded);
    }

    void badFilesAreNamedNotFatal_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        const QByteArray sample = sampleBytes();
        QByteArray randomBytes(65536, 0);
        for (char &byte : randomBytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        QByteArray renamedColumn = sample;
        renamedColumn.replace(QByteArray("T\0c\0h\0N\0a\0m\0", 12), QByteArray("T\0c\0h\0N\0a\0x\0", 12));
        QTest::newRow("missing") << m_dir.filePath("none/vbwintbl.mdb") << "غير موجود";
        QTest::newRow("empty") << writeFile("empty.mdb", {}) << "فارغ";
        QTest::newRow("truncated") << writeFile("truncated.mdb", sample.left(8192)) << "ليس قاعدة بيانات";
        QTest::newRow("random") << writeFile("random.mdb", randomBytes) << "ليس قاعدة بيانات";
        QTest::newRow("text") << writeFile("text.mdb", "this is not a database\n") << "ليس قاعدة بيانات";
        QTest::newRow("missing table")
            << fixture("legacy/zeart.mdb")
            << QStringLiteral("لا تحتوي على الجدول \u2066TECH\u2069"); // Latin names isolated in Arabic text
        QTest::newRow("missing column") << writeFile("column.mdb", renamedColumn)
                                        << QStringLiteral("العمود \u2066TchNam\u2069");
        // The reader takes its paths a line each: a name that breaks the line is refused.
        QTest::newRow("line feed in the name") << writeFile("two\nlines.mdb", sample) << "فاصل أسطر";
        QTest::newRow("carriage return ending the name") << writeFile("lines.mdb\r", sample) << "فاصل أسطر";
    }
    void badFilesAreNamedNotFatal()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        TimetableDatabase db;
        QVERIFY(!db.load(path));
        QVERIFY(!db.isLoaded());
        QVERIFY2(db.errorMessage().contains(expected), qPrintable(db.errorMessage()));
    }

    // A file read whole is kept; the next load of the same bytes opens the
    // copy, a changed file is read again and replaces it, a refused file is
    // never kept, and a load of fewer tables uses the copy too.
    void snapshotKeptForTheSameFile()
    {
        const QString cache = m_dir.filePath("cache");
        const QString path = writeFile("kept.mdb", sampleBytes());
        const auto kept = [&] { return QDir(cache).entryList({"timetable-*.sqlite"}, QDir::Files); };
        {
            TimetableDatabase db;
            db.setCacheFolder(cache);
            QVERIFY(db.load(path));
            QVERIFY(!db.loadedFromCache());
            QCOMPARE(kept().size(), 1);
            QVERIFY(db.fingerprint().endsWith(kept().first().section('-', 1, 1)));
        }
        {
            TimetableDatabase db;
            db.setCacheFolder(cache);
            QVERIFY(db.load(path, {"TECH"}));
            QVERIFY(db.loadedFromCache());
            QCOMPARE(count("SELECT COUNT(*) FROM TECH"), 30);
            QCOMPARE(count("SELECT COUNT(*) FROM SDBMNTBC WHERE TBLNDX = '0001'"), 525);
        }
        const QString before = kept().first();
        QByteArray changed = sampleBytes();
        changed.replace(QByteArray("T\0c\0h\0N\0a\0m\0", 12), QByteArray("T\0c\0h\0N\0a\0x\0", 12));
        writeFile("kept.mdb", changed);
        {
            TimetableDatabase db;
            db.setCacheFolder(cache);
            QVERIFY(!db.load(path)); // the column is gone: refused, and nothing kept of it
            QVERIFY(!db.loadedFromCache());
            QCOMPARE(kept(), QStringList{before});
        }
        writeFile("kept.mdb", sampleBytes() + QByteArray(4096, '\0')); // another file: a free page at the end
        {
            TimetableDatabase db;
            db.setCacheFolder(cache);
            QVERIFY(db.load(path));
            QVERIFY(!db.loadedFromCache());
            QCOMPARE(kept().size(), 1);
            QVERIFY(kept().first() != before);
        }
    }

    // A kept copy in doubt is never used, nor refused for good: cut short,
    // zeroed, a byte changed, its seal lost, or another school's copy put
    // under its name. It is thrown away and the Access file read again,
    // whole, and a sound copy kept in its place.
    void keptCopyInDoubtIsReadAgain_data()
    {
        QTest::addColumn<QString>("harm");
        for (const char *harm : {"truncated", "zeroed", "one byte", "no seal", "another school", "another path"})
            QTest::newRow(harm) << QString::fromLatin1(harm);
    }
    void keptCopyInDoubtIsReadAgain()
    {
        QFETCH(QString, harm);
        QTemporaryDir folder;
        const QString cache = folder.filePath("cache");
        const auto kept = [&] { return QDir(cache).entryList({"timetable-*.sqlite"}, QDir::Files); };
        TimetableDatabase db;
        db.setCacheFolder(cache);
        // 0: refused, 1: read from the Access file, 2: from the kept copy.
        const auto load = [&](const QString &file) { return db.load(file) ? (db.loadedFromCache() ? 2 : 1) : 0; };
        const QString school = folder.filePath("school/vbwintbl.mdb");
        QDir().mkpath(folder.filePath("school"));
        QVERIFY(QFile::copy(fixture("sample/vbwintbl.mdb"), school));
        QCOMPARE(load(school), 1);
        QCOMPARE(kept().size(), 1);
        const QString copy = QDir(cache).filePath(kept().first());
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll();
        if (harm == "truncated") {
            file.resize(bytes.size() / 2);
        } else if (harm == "zeroed") {
            file.seek(0);
            file.write(QByteArray(bytes.size(), '\0'));
        } else if (harm == "one byte") {
            file.seek(bytes.size() - 100);
            file.write("x");
        } else if (harm == "no seal") {
            QVERIFY(QFile::remove(copy + ".seal"));
        } else {
            // Another school read into a cache of its own, its copy (and
            // seal) then put under this school's name.
            const QString otherCache = folder.filePath("other-cache");
            const QString other =
                folder.filePath(harm == "another path" ? "elsewhere/vbwintbl.mdb" : "other/vbwintbl.mdb");
            QDir().mkpath(QFileInfo(other).absolutePath());
            QVERIFY(
                QFile::copy(fixture(harm == "another path" ? "sample/vbwintbl.mdb" : "periods8/vbwintbl.mdb"), other));
            TimetableDatabase reader;
            reader.setCacheFolder(otherCache);
            QVERIFY(reader.load(other));
            const QString otherCopy =
                QDir(otherCache).filePath(QDir(otherCache).entryList({"timetable-*.sqlite"}).first());
            file.close();
            for (const QString &suffix : {QString(), QStringLiteral(".seal")}) {
                QFile::remove(copy + suffix);
                QVERIFY(QFile::copy(otherCopy + suffix, copy + suffix));
            }
        }
        file.close();

        QCOMPARE(load(school), 1); // read again from the Access file
        QCOMPARE(count("SELECT COUNT(*) FROM SDBMNTBC WHERE TBLNDX = '0001'"), 525);
        QCOMPARE(kept().size(), 1);
        QCOMPARE(load(school), 2); // and the new copy is sound
        QCOMPARE(count("SELECT COUNT(*) FROM SDBMNTBC WHERE TBLNDX = '0001'"), 525);
    }

    // Another school's file padded to the first one's size and given its
    // time, in another folder: its own timetable is shown, not the first
    // school's kept copy (the size-and-time shortcut is for the same file).
    void sameSizeAndTimeElsewhereIsAnotherFile()
    {
        QTemporaryDir folder;
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.filePath("data")));
        const QString first = folder.filePath("a/vbwintbl.mdb"), second = folder.filePath("b/vbwintbl.mdb");
        QDir().mkpath(folder.filePath("a"));
        QDir().mkpath(folder.filePath("b"));
        QVERIFY(QFile::copy(fixture("sample/vbwintbl.mdb"), first));
        QFile other(fixture("periods8/vbwintbl.mdb"));
        QVERIFY(other.open(QIODevice::ReadOnly));
        QByteArray padded = other.readAll();
        padded.append(QByteArray(QFileInfo(first).size() - padded.size(), '\0'));
        QFile out(second);
        QVERIFY(out.open(QIODevice::WriteOnly) && out.write(padded) == padded.size());
        out.close();
        QFile::setPermissions(first, QFile::ReadOwner | QFile::WriteOwner);
        const QDateTime time = QFileInfo(first).lastModified();
        QVERIFY(out.open(QIODevice::ReadWrite) && out.setFileTime(time, QFileDevice::FileModificationTime));
        out.close();

        TimetableDatabase db;
        db.setCacheFolder(folder.filePath("data/cache"));
        QVERIFY(db.load(first));
        QVERIFY(TimetableFingerprint::store(first, db.fingerprint()));
        QCOMPARE(count("SELECT COUNT(*) FROM TECH"), 30);
        QVERIFY(db.load(second));
        QVERIFY(!db.loadedFromCache());
        QCOMPARE(count("SELECT COUNT(*) FROM TECH"), 20);
    }

    // Damaged copies of a real file: whatever libmdb makes of them (among
    // these seeds, crashes and an endless loop), the program gets an answer
    // and goes on.
    void damagedFilesNeverCrash()
    {
        const QByteArray sample = sampleBytes();
        int refused = 0;
        for (int seed = 0; seed < 40; ++seed) {
            QRandomGenerator random(seed);
            QByteArray damaged = sample;
            for (int i = 0; i < 200; ++i)
                damaged[4096 + random.bounded(damaged.size() - 4096)] = char(random.bounded(256));
            const QString path = writeFile(QStringLiteral("damaged%1.mdb").arg(seed), damaged);
            TimetableDatabase db;
            db.setReaderTimeLimit(2);
            if (!db.load(path)) {
                QVERIFY(!db.errorMessage().isEmpty());
                ++refused;
            }
        }
        QVERIFY(refused > 0);
    }
};

QTEST_GUILESS_MAIN(TimetableDatabaseTest)
#include "test_timetable_database.moc"
