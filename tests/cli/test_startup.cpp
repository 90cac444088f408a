// Start-up as the user meets it: the program started on a data folder, with
// good and bad timetable databases, through its command line.
#include "TestSupport.h"

#include "cli/Program.h"
#include "data/LocationRules.h"
#include "gui/WelcomeDialog.h"

#include <QProcess>
#include <QPushButton>
#include <QtTest>

// Tests start-up at two levels. Most tests start the real program as a child process on a
// temporary folder, then judge it by exit status, error text and what it left in the data folder,
// which they open themselves once the child has ended. The location rules and the welcome window
// are called directly in the test's process. Each test makes its own folder, so none depends on
// another.
class StartupTest : public QObject
{
    Q_OBJECT

    struct Run
    {
        // The program's exit code, or -1 after a crash.
        int status;
        QString errors;
    };

    // Starts the program and waits for it to end. No data folder is added here, unlike in the
    // other command tests, so each caller must pass --data-dir or the run would use the user's
    // own. With display false the child sees neither a display nor a chosen Qt platform, as on a
    // bare terminal.
    static Run start(const QStringList &arguments, bool display = true)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        if (!display) {
            environment.remove("QT_QPA_PLATFORM");
            environment.remove("DISPLAY");
            environment.remove("WAYLAND_DISPLAY");
        }
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(TALVORIS_APP_PATH), arguments);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Copies a fixture under a chosen name, making the folder if needed. An existing target is not
    // replaced, since QFile::copy refuses to overwrite.
    static QString copyAs(const QString &source, const QString &folder, const QString &name)
    {
        QDir().mkpath(folder);
        const QString target = folder + "/" + name;
        QFile::copy(source, target);
        // QFile::copy carries the source's permissions over, so a read-only fixture would give a
        // copy that the tests could not later rewrite.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }

private slots:
    void locationValidity()
    {
        QTemporaryDir folder;
        const QString exact = copyAs(fixture("sample/vbwintbl.mdb"), folder.filePath("a"), "vbwintbl.mdb");
        const QString capitals = copyAs(fixture("sample/vbwintbl.mdb"), folder.filePath("b"), "VBWINTBL.MDB");
        QVERIFY(LocationRules::isValid(exact));
        // Spaces around the path are ignored.
        QVERIFY(LocationRules::isValid("  " + exact + " "));
        // This file exists under exactly this path, yet its name in capitals on the disk makes it
        // invalid.
        QVERIFY(!LocationRules::isValid(capitals));
        QVERIFY(!LocationRules::isValid(folder.filePath("a/gone/vbwintbl.mdb")));
        // The same path in lower case passes (a folder whose path is all
        // lower case, so that only the name differs).
        const QString lower =
            QDir::temp().filePath(QStringLiteral("talvoris-case-%1").arg(QCoreApplication::applicationPid()));
        // QTemporaryDir puts random letters of both cases into its path, so the folder is made by
        // hand in the temporary directory, with the process number to keep it unique.
        copyAs(fixture("sample/vbwintbl.mdb"), lower, "vbwintbl.mdb");
        // The reverse of the case above: the file on the disk has the lower-case name and the path
        // asked for has capitals.
        QVERIFY(LocationRules::isValid(lower + "/VBWINTBL.mdb"));
        // No QTemporaryDir owns this folder, so it is removed here.
        QDir(lower).removeRecursively();
    }

    void chosenFileIsRenamedNeverOverwriting()
    {
        QTemporaryDir folder;
        QString capitals = copyAs(fixture("sample/vbwintbl.mdb"), folder.filePath("b"), "VbWinTbl.MDB");
        QString error;
        // Renames the file on the disk to the expected lower-case name and updates the caller's
        // string to the new path, as the next check shows.
        QVERIFY(LocationRules::acceptChosenFile(capitals, &error));
        QCOMPARE(capitals, folder.filePath("b/vbwintbl.mdb"));
        QVERIFY(LocationRules::isValid(capitals));

        // The folder already holds vbwintbl.mdb from the step above, so renaming this one would
        // destroy a different timetable. It is refused and keeps its name.
        QString second = copyAs(fixture("periods8/vbwintbl.mdb"), folder.filePath("b"), "VBWINTBL.mdb");
        QVERIFY(!LocationRules::acceptChosenFile(second, &error));
        QVERIFY(error.contains(QStringLiteral("ملف آخر")));
        QVERIFY(QFile::exists(folder.filePath("b/VBWINTBL.mdb"))); // nothing renamed

        // The name differs by more than its letters' case, so the file is refused and not renamed.
        QString other = copyAs(fixture("sample/vbwintbl.mdb"), folder.filePath("c"), "school.mdb");
        QVERIFY(!LocationRules::acceptChosenFile(other, &error));
    }

    void startsAndStoresTheChosenFile()
    {
        QTemporaryDir folder;
        // The name is in capitals, so this start must also rename the file before it stores the
        // location.
        const QString chosen = copyAs(fixture("sample/vbwintbl.mdb"), folder.filePath("school"), "VBWINTBL.MDB");
        const QString shot = folder.filePath("shot.png");
        Run run = start({"--data-dir", folder.filePath("data"), "--timetable-db", chosen, "--screenshot", shot});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        QVERIFY(QFileInfo(shot).size() > 0);
        QVERIFY(QFile::exists(folder.filePath("school/vbwintbl.mdb")));
        // The next start finds the stored location by itself.
        run = start({"--data-dir", folder.filePath("data"), "--screenshot", shot});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        // A moved file: the location is dropped and asked for again.
        QFile::rename(folder.filePath("school/vbwintbl.mdb"), folder.filePath("school/moved.mdb"));
        // This start fails and names the file it misses. It also clears the stored location, which
        // the test then confirms in the database.
        run = start({"--data-dir", folder.filePath("data"), "--screenshot", shot});
        QVERIFY(run.status != 0);
        QVERIFY(run.errors.contains("vbwintbl.mdb"));
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.filePath("data")));
        QVERIFY(!visits.hasLocation());
    }

    // A stored file that cannot be read for a while (half-written by the
    // timetable program) stops the start with the reason, but its location
    // stays: once the file is whole again the program starts as before.
    void unreadableStoredFileKeepsItsLocation()
    {
        QTemporaryDir folder;
        const QString file = copyAs(fixture("sample/vbwintbl.mdb"), folder.filePath("school"), "vbwintbl.mdb");
        const QString shot = folder.filePath("shot.png");
        const QStringList arguments{"--data-dir", folder.filePath("data"), "--screenshot", shot};
        Run run = start({"--data-dir", folder.filePath("data"), "--timetable-db", file, "--screenshot", shot});
        QVERIFY2(run.status == 0, qPrintable(run.errors));

        // The whole content is kept in memory, so that the very same file can be put back later.
        QFile whole(file);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        whole.close();
        QVERIFY(whole.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file stays in its place with its right name but holds only its first third, so the
        // start fails on the content, not on the location.
        whole.write(bytes.left(bytes.size() / 3));
        whole.close();
        run = start(arguments);
        QVERIFY(run.status != 0);
        QVERIFY2(run.errors.contains(QStringLiteral("بقي مكان قاعدة بيانات المدرسة محفوظا")), qPrintable(run.errors));
        {
            // The block ends this database object before the program is started again on the same
            // folder.
            VisitsDatabase visits;
            QVERIFY(visits.open(folder.filePath("data")));
            // Unlike after a moved file, the location must still be stored. Spaces around it do
            // not count.
            QCOMPARE(visits.location().trimmed(), file);
        }

        QVERIFY(whole.open(QIODevice::WriteOnly | QIODevice::Truncate));
        whole.write(bytes);
        whole.close();
        run = start(arguments);
        QVERIFY2(run.status == 0, qPrintable(run.errors));
    }

    // The school's data is its user's alone, whatever the umask: the data
    // folder, its backups and kept timetable, and a file an older version
    // left readable to all.
    void dataIsPrivate()
    {
        QTemporaryDir folder;
        const QString data = folder.filePath("data");
        // The folder is made beforehand with loose permissions, so the program has to tighten what
        // it finds, not just create new folders correctly.
        QDir().mkpath(data);
        // Qt's permission flags take one hex digit each for owner, user, group and others, so
        // 0x7755 corresponds to rwxr-xr-x.
        QFile::setPermissions(data, QFile::Permissions(0x7755));
        QFile old(QDir(data).filePath("notes.txt"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // 0x6644 is rw-r--r--: this file, which the program did not write, must lose its read
        // rights for group and others too.
        QFile::setPermissions(old.fileName(), QFile::Permissions(0x6644));
        const QString file = copyAs(fixture("sample/vbwintbl.mdb"), folder.filePath("school"), "vbwintbl.mdb");
        const Run run =
            start({"--data-dir", data, "--timetable-db", file, "--screenshot", folder.filePath("shot.png")});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        // These six flags make up 0x0077. The folder's starting value shows the test: 0x7755 &
        // 0x0077 = 0x0055, which fails, while 0x7700 would give 0 and pass.
        const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                            | QFile::WriteOther | QFile::ExeOther;
        // The start itself must have made backups and cache; the loop checks that they exist
        // before it looks at their permissions.
        const QString folders[] = {data, QDir(data).filePath("backups"), QDir(data).filePath("cache")};
        for (const QString &made : folders) {
            QVERIFY2(QFileInfo::exists(made), qPrintable(made));
            QVERIFY2(!(QFileInfo(made).permissions() & others), qPrintable(made));
            for (const QFileInfo &entry : QDir(made).entryInfoList(QDir::Files))
                QVERIFY2(!(entry.permissions() & others), qPrintable(entry.absoluteFilePath()));
        }
        // Makes sure that the database was among the files checked above.
        QVERIFY(QFileInfo::exists(QDir(data).filePath("talvoris.sqlite")));
    }

    // Arguments nothing takes end with status 2, a message and a hint, on
    // a terminal without a display as with one; the window never opens.
    void unknownArgumentsAreRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Text the error must contain, mostly the command that would help the user further.
        QTest::addColumn<QString>("said");
        QTest::newRow("option") << QStringList{"--bogus"} << "talvoris --help";
        QTest::newRow("command word") << QStringList{"exprot"} << "talvoris export";
        // Asking for help does not hide the wrong option beside it: the run is still refused and
        // names it.
        QTest::newRow("help and a bad option") << QStringList{"--help", "--bogus"} << "bogus";
        QTest::newRow("backup option") << QStringList{"backup", "--bogus"} << "talvoris backup --help";
        QTest::newRow("restore without a file") << QStringList{"restore"} << "talvoris restore FILE";
        QTest::newRow("export option") << QStringList{"export", "--bogus"} << "talvoris export --help";
    }
    void unknownArgumentsAreRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        QTemporaryDir folder;
        // Without a display first, where a program that opened its window before checking the
        // arguments would fail in another way than with status 2.
        for (const bool display : {false, true}) {
            const Run run = start(arguments + QStringList{"--data-dir", folder.path()}, display);
            QCOMPARE(run.status, 2);
            QVERIFY2(run.errors.contains(said), qPrintable(run.errors));
        }
        // The refusal must come before the data folder is opened, so neither run has left a
        // database in it.
        QVERIFY(!QFileInfo::exists(QDir(folder.path()).filePath("talvoris.sqlite")));
    }

    void badTimetableFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QFile sample(fixture("sample/vbwintbl.mdb"));
        sample.open(QIODevice::ReadOnly);
        const QByteArray sampleBytes = sample.readAll();
        QTest::newRow("empty") << QByteArray() << "فارغ";
        // The first 6000 bytes of a real database must give the same message as plain text, not a
        // crash or a report of a missing table.
        QTest::newRow("truncated") << sampleBytes.left(6000) << "ليس قاعدة بيانات";
        QTest::newRow("text") << QByteArray("not a database") << "ليس قاعدة بيانات";
        // A readable Access database of the wrong kind: it has no timetable tables, so the message
        // must name the missing TECH.
        QFile legacy(fixture("legacy/zeart.mdb"));
        legacy.open(QIODevice::ReadOnly);
        QTest::newRow("missing table") << legacy.readAll() << "TECH";
    }
    void badTimetableFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        QDir().mkpath(folder.filePath("school"));
        // The name is exactly the one expected, so a refusal can come only from the content.
        QFile file(folder.filePath("school/vbwintbl.mdb"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        // Closing writes out the buffered bytes before the child reads the file.
        file.close();
        const Run run = start({"--data-dir", folder.filePath("data"), "--timetable-db", file.fileName(), "--screenshot",
                               folder.filePath("shot.png")});
        // Greater than 0 rather than unequal to it: a crash gives -1 and must not pass as a
        // refusal.
        QVERIFY(run.status > 0);
        QVERIFY2(run.errors.contains(expected), qPrintable(run.errors));
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.filePath("data")));
        QVERIFY(!visits.hasLocation()); // the bad location is not kept
    }

    void unwritableDataFolder()
    {
        QTemporaryDir folder;
        // An ordinary file stands where the data folder's parent should be, so creating file/data
        // fails for any user, even one whom permissions would not stop.
        QFile blocker(folder.filePath("file"));
        blocker.open(QIODevice::WriteOnly);
        const Run run = start({"--data-dir", folder.filePath("file/data"), "--screenshot", folder.filePath("s.png")});
        // Status 1, not the 2 of wrong arguments: the command line is right, but the folder cannot
        // be made.
        QCOMPARE(run.status, 1);
        QVERIFY(run.errors.contains(QStringLiteral("مجلد البيانات")));
    }

    void demoImportsTheSampleBookings()
    {
        QTemporaryDir folder;
        const Run run =
            start({"--demo", "--data-dir", folder.filePath("demo"), "--screenshot", folder.filePath("s.png")});
        QVERIFY2(run.status == 0, qPrintable(run.errors));
        QVERIFY(!run.errors.contains(QStringLiteral("تم استيراد"))); // the sample's bookings are no news
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.filePath("demo")));
        // The demo works on a timetable inside its own data folder, not on the installed sample.
        QCOMPARE(visits.location(), folder.filePath("demo/vbwintbl.mdb"));
        // The 25 bookings are counted over the connection that visits holds open, so it must still
        // be alive here.
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), 25);
    }

    // The welcome window comes only when there is nothing to start from, and
    // its two ways are its two buttons.
    void welcomeOnlyForANewUser()
    {
        QTemporaryDir folder;
        const QString data = folder.path();
        ProgramOptions plain;
        // The folder exists but is empty, and no option names a source: the one case here in which
        // the welcome window is needed.
        QVERIFY(needsWelcome(plain, data));
        ProgramOptions named;
        named.timetableDb = fixture("sample/vbwintbl.mdb");
        QVERIFY(!needsWelcome(named, data));
        ProgramOptions demo;
        demo.demo = true;
        QVERIFY(!needsWelcome(demo, data));
        // An empty file is enough, since the decision goes by the file's presence and not its
        // content.
        QFile legacy(QDir(data).filePath("zeart.mdb"));
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.close();
        QVERIFY(!needsWelcome(plain, data)); // the old program's data is imported instead
        // The legacy file must really be gone, or the last needsWelcome check would be false
        // because of it and not because of the new database.
        QVERIFY(QFile::remove(legacy.fileName()));
        {
            // Opening creates the program's database in the folder, which then counts as something
            // to start from.
            VisitsDatabase visits;
            QVERIFY(visits.open(data));
        }
        QVERIFY(!needsWelcome(plain, data));

        for (const char *button : {"WelcomeSample", "WelcomeOwnSchool"}) {
            WelcomeDialog welcome;
            welcome.show();
            // The button is found by its object name, so renaming it in the dialog breaks this
            // test. The window is shown without exec(), and the click alone must set the result
            // and the choice.
            QTest::mouseClick(welcome.findChild<QPushButton *>(button), Qt::LeftButton);
            QCOMPARE(welcome.result(), int(QDialog::Accepted));
            QCOMPARE(welcome.choice(), qstrcmp(button, "WelcomeSample") == 0 ? WelcomeDialog::Choice::Sample
                                                                             : WelcomeDialog::Choice::OwnSchool);
            welcome.grab().save(QDir::temp().filePath("talvoris-welcome.png"));
        }
        // A dialog in which no button was pressed keeps Quit as its choice, so closing the window
        // needs no handling of its own.
        QCOMPARE(WelcomeDialog().choice(), WelcomeDialog::Choice::Quit); // closed: the program ends
    }
};

// The welcome window is a widget and needs a full application object, so the guiless main of the
// first-start test would not do here.
QTEST_MAIN(StartupTest)
#include "test_startup.moc"
