// talvoris check, run as the user would, and the fingerprint that tells a
// changed timetable file.
#include "TestSupport.h"

#include "data/TimetableFingerprint.h"

#include <QProcess>
#include <QtTest>

class CheckCommandTest : public QObject
{
    Q_OBJECT

    static int check(const QString &dataDir, QString *out = nullptr, const QStringList &more = {})
    {
        QProcess process;
        process.start(QStringLiteral(TALVORIS_APP_PATH), QStringList{"check", "--data-dir", dataDir} + more);
        process.waitForFinished(60000);
        if (out)
            *out = QString::fromUtf8(process.readAllStandardOutput());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void problemsPrintedOnePerLine()
    {
        QTemporaryDir folder;
        const QString timetable = folder.filePath("school/vbwintbl.mdb");
        QDir().mkpath(folder.filePath("school"));
        QVERIFY(QFile::copy(fixture("sample/vbwintbl.mdb"), timetable));
        const QString data = folder.filePath("data");
        {
            VisitsDatabase visits;
            QVERIFY(visits.open(data));
            QVERIFY(visits.importLegacy(fixture("legacy/zeart.mdb")) > 0);
            QVERIFY(visits.replaceLocation(timetable));
        }
        QString out;
        QCOMPARE(check(data, &out), 0);
        QCOMPARE(out, QString());
        // The sample's visitors who visit more than once in a week, in
        // every visit past the first: Abdulrahman (3 in week 5), Hasan (2)
        // and Othman (3) in week 6.
        QCOMPARE(check(data, &out, {"--max-per-week", "1"}), 1);
        QCOMPARE(out.count(QStringLiteral("يزور في هذا الأسبوع أكثر من")), 5);
        QCOMPARE(check(data, &out, {"--max-per-week", "3"}), 0);

        {
            VisitsDatabase visits;
            QVERIFY(visits.open(data));
            QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
            QVERIFY(query.exec(QStringLiteral("DELETE FROM week_code WHERE week_name = '%1'").arg(Weeks::Third)));
        }
        QCOMPARE(check(data, &out), 1);
        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2); // bookings 4 and 5
        QCOMPARE(lines[0].split('\t').size(), 6);
        QVERIFY(lines[0].startsWith("1\t" + Weeks::Third + "\t"));
    }

    // `check --integrity` reads the database file whole: sound, it says so;
    // damaged, it says so, lists what is wrong, and the next start checks
    // the file and refuses it (a start after a clean close does not check).
    void integrityOfTheDatabaseFile()
    {
        QTemporaryDir folder;
        const QString data = folder.filePath("data");
        {
            VisitsDatabase visits;
            QVERIFY(visits.open(data));
            QVERIFY(visits.importLegacy(fixture("legacy/zeart.mdb")) > 0);
        }
        QString out;
        QCOMPARE(check(data, &out, {"--integrity"}), 0);
        QVERIFY2(out.contains(QStringLiteral("سليمة")), qPrintable(out));
        {
            QFile file(QDir(data).filePath("talvoris.sqlite"));
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(3 * 4096);
            file.write(QByteArray(4096, '\x5a'));
        }
        QCOMPARE(check(data, &out, {"--integrity"}), 1);
        QVERIFY2(!out.trimmed().isEmpty(), "what is wrong is listed");
        VisitsDatabase visits;
        QVERIFY(!visits.open(data));
        QVERIFY(visits.isDamaged());
        QCOMPARE(check(folder.filePath("none"), &out, {"--integrity"}), 2);
    }

    // One byte changed, size and time kept: still another file.
    void fingerprintSeesTheBytes()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("vbwintbl.mdb");
        QVERIFY(QFile::copy(fixture("sample/vbwintbl.mdb"), file));
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        const QString before = TimetableFingerprint::of(file);
        QVERIFY(!before.isEmpty());
        const QDateTime modified = QFileInfo(file).lastModified();
        QFile edit(file);
        QVERIFY(edit.open(QIODevice::ReadWrite));
        QVERIFY(edit.seek(200000));
        const QByteArray byte = edit.read(1);
        QCOMPARE(byte.size(), 1);
        QVERIFY(edit.seek(200000));
        edit.write(QByteArray(1, char(byte.at(0) ^ 0x55)));
        edit.close();
        QVERIFY(edit.open(QIODevice::ReadWrite));
        QVERIFY(edit.setFileTime(modified, QFileDevice::FileModificationTime));
        edit.close();
        QCOMPARE(QFileInfo(file).lastModified(), modified);
        QVERIFY(TimetableFingerprint::of(file) != before);
    }
};

QTEST_GUILESS_MAIN(CheckCommandTest)
#include "test_check_command.moc"
