#include "cli/Program.h"
#include "data/LineBreaks.h"
#include "cli/CommandLine.h"
#include "gui/WelcomeDialog.h"
#include "data/ServerAddress.h"
#include "data/TextDirection.h"

#include "data/ArabicCount.h"
#include "data/BackgroundBackup.h"
#include "data/Backups.h"
#include "data/SchoolSettings.h"
#include "data/InstalledPaths.h"
#include "data/TimetableFingerprint.h"

#include "planning/Messages.h"

#include "gui/LocationDialog.h"
#include "data/LocationRules.h"
#include "gui/MainWindow.h"
#include "planning/Planner.h"
#include "gui/QtUserInterface.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// Copies the sample school into a folder: its timetable and, as the legacy
// file the first start imports, its weeks and bookings.
bool prepareSampleFolder(const QString &folder)
{
    QDir().mkpath(folder);
    for (const char *file : {"vbwintbl.mdb", "zeart.mdb"}) {
        const QString target = QDir(folder).filePath(file);
        if (QFileInfo::exists(target))
            continue;
        if (!QFile::copy(QDir(samplesDir()).filePath(file), target))
            return false;
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

} // namespace

QString defaultDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString samplesDir()
{
    return InstalledPaths::samples();
}

// A damaged database of our own: offers the newest sound backup in its
// place (the damaged file is kept beside it) and opens that.
static bool restoreDamaged(VisitsDatabase &visits, const QString &dataDir, UserInterface &ui)
{
    for (const Backups::BackupInfo &backup : Backups(dataDir).list()) {
        if (!backup.valid)
            continue;
        const QString question =
            visits.errorMessage()
            + withCrLf(QCoreApplication::translate(
                           "Program", "\n\nأحدث نسخة احتياطية سليمة من %1، فيها %2 من الحجوزات و%3 من الأسابيع."
                                      "\nهل تضعها مكان قاعدة البيانات التالفة؟ (يبقى الملف التالف بجانبها)"))
                  .arg(QLocale(QLocale::Arabic).toString(backup.made, QStringLiteral("yyyy/MM/dd hh:mm")))
                  .arg(backup.bookings)
                  .arg(backup.weeks);
        int importedRows = -1;
        return Messages::ask(ui, question) && visits.replaceDamagedWith(dataDir, backup.path)
               && visits.openWithLegacy(dataDir, importedRows);
    }
    return false;
}

bool needsWelcome(const ProgramOptions &options, const QString &dataDir)
{
    // A school on a server is set up there, whatever this computer holds.
    return !options.demo && !options.sampleIfNew && options.timetableDb.isEmpty() && !StoreChoice::current().isSet()
           && !QFileInfo::exists(QDir(dataDir).filePath(VisitsDatabase::FileName))
           && !QFileInfo::exists(QDir(dataDir).filePath(VisitsDatabase::LegacyFileName));
}

int runProgram(const ProgramOptions &options)
{
    const bool interactive = options.screenshot.isEmpty();
    QtUserInterface ui(interactive);
    auto fail = [&](const QString &text) {
        if (interactive)
            Messages::notice(ui, text);
        else
            printError(text);
        return 1;
    };

    // The sample school lives in a file of its own, never on the server.
    if (options.demo)
        StoreChoice::set({});
    QString dataDir = options.dataDir.isEmpty() ? defaultDataDir() : options.dataDir;
    std::unique_ptr<QTemporaryDir> demoFolder;
    bool useSample = options.demo;
    bool demo = options.demo && options.dataDir.isEmpty();
    bool newSchool = false; // set up from the welcome window: the weeks come next
    if (interactive && needsWelcome(options, dataDir)) {
        WelcomeDialog welcome;
        welcome.exec();
        if (welcome.choice() == WelcomeDialog::Choice::Quit)
            return 0;
        // The sample is exactly --demo: a folder of its own.
        useSample = demo = welcome.choice() == WelcomeDialog::Choice::Sample;
        newSchool = !useSample;
    }
    if (options.sampleIfNew && !QFileInfo::exists(QDir(dataDir).filePath(VisitsDatabase::FileName))
        && !StoreChoice::current().isSet())
        useSample = true;
    if (useSample && demo) {
        // The demo never touches the user's own data.
        demoFolder = std::make_unique<QTemporaryDir>(QDir::temp().filePath("talvoris-demo-XXXXXX"));
        if (!demoFolder->isValid())
            return fail(QCoreApplication::translate("Program", "تعذر إنشاء مجلد مؤقت للمدرسة النموذجية"));
        dataDir = demoFolder->path();
    }
    if (useSample && !prepareSampleFolder(dataDir))
        return fail(QCoreApplication::translate("Program", "تعذر نسخ ملفات المدرسة النموذجية إلى %1").arg(dataDir));

    VisitsDatabase visits;
    int importedRows = -1;
    if (!visits.openWithLegacy(dataDir, importedRows)
        && !(interactive && visits.isDamaged() && restoreDamaged(visits, dataDir, ui)))
        return fail(visits.errorMessage());
    // The first start of each day keeps a copy of the database: a file's
    // once the window is up, in a thread of its own (below); a server's
    // here, through the program's connection.
    const auto dailyBackupFailed = [&ui, interactive](const QString &why) {
        const QString text =
            withCrLf(QCoreApplication::translate("Program", "تعذر أخذ النسخة الاحتياطية اليومية.\n")) + why;
        if (interactive)
            Messages::notice(ui, text);
        else
            printError(text);
    };
    if (visits.isServer()) {
        Backups daily(dataDir);
        if (!daily.makeDailyIfDue())
            dailyBackupFailed(daily.errorMessage());
    }
    // A school set up through the welcome window opens at the week it is
    // in; one that came before keeps its first week unless its user asks.
    if (newSchool) {
        SchoolSettings::Values settings;
        QString why;
        bool kept = SchoolSettings::read(settings, &why);
        if (kept) {
            settings.openAtCurrentWeek = true;
            kept = SchoolSettings::write(settings, &why);
        }
        if (!kept)
            qWarning("the new school's setting to open at the current week was not kept: %s", qPrintable(why));
    }
    if (importedRows >= 0 && !useSample) { // the sample's own bookings are no news
        Messages::information(ui, QCoreApplication::translate("Program", "تم استيراد %1 من البيانات القديمة (%2).")
                                      .arg(countOf(importedRows, Counted::records()))
                                      .arg(isolated(QDir(dataDir).filePath(VisitsDatabase::LegacyFileName))));
    }

    QString requested = options.timetableDb;
    if (useSample && requested.isEmpty())
        requested = QDir(dataDir).filePath(LocationRules::FileName);

    // The timetable is read in another process while the window is built:
    // from the stored location, the reading starts before the window.
    Planner planner(ui);
    TimetableDatabase timetable;
    timetable.setCacheFolder(TimetableDatabase::cacheFolderIn(dataDir));
    QString begun;
    if (requested.isEmpty() && visits.hasLocation() && LocationRules::isValid(visits.location())
        && timetable.beginLoad(visits.location().trimmed()))
        begun = visits.location().trimmed();
    MainWindow window(planner, ui);
    bool windowPrepared = false;
    auto load = [&](const QString &path) {
        const bool started = path == begun;
        begun.clear();
        if (!started && !timetable.beginLoad(path))
            return false;
        // Painting ahead pays only while the reader runs; a kept snapshot
        // is there at once.
        if (!windowPrepared && !timetable.loadedFromCache()) {
            window.prepareWhileWaiting();
            windowPrepared = true;
        }
        return timetable.finishLoad();
    };

    if (!requested.isEmpty()) {
        QString error;
        if (!LocationRules::acceptChosenFile(requested, &error) || !load(requested)) {
            printError(error.isEmpty() ? timetable.errorMessage() : error);
            return 1;
        }
        if (!visits.replaceLocation(requested))
            return fail(QCoreApplication::translate("Program", "تعذر حفظ مكان قاعدة بيانات المدرسة"));
    }

    while (!timetable.isLoaded()) {
        if (visits.hasLocation()) {
            const QString stored = visits.location();
            if (LocationRules::isValid(stored)) {
                if (load(stored.trimmed()))
                    break;
                // The file is where it was but could not be read: caught
                // half-written by the timetable program, or damaged for a
                // while. The location stays for the next start (on a server,
                // for every computer of the school); the user may still
                // choose another file now.
                const QString why =
                    timetable.errorMessage()
                    + withCrLf(QCoreApplication::translate(
                                   "Program", "\nبقي مكان قاعدة بيانات المدرسة محفوظا، وسيُقرأ الملف من جديد "
                                              "في التشغيل القادم: %1"))
                          .arg(isolated(stored.trimmed()));
                if (!interactive)
                    return fail(why);
                fail(why);
            } else {
                // Only a file gone or renamed makes the location useless.
                visits.deleteFirstLocation();
            }
        }
        if (!interactive)
            return fail(QCoreApplication::translate("Program", "لم يُحدَّد مكان قاعدة بيانات المدرسة (vbwintbl.mdb)"));
        LocationDialog dialog;
        QSettings settings;
        dialog.initialFolder = settings.value("timetableProgramFolder", QDir::homePath()).toString();
        dialog.tryLocation = [&](QString &path) -> QString {
            QString error;
            if (!LocationRules::acceptChosenFile(path, &error))
                return error;
            if (!timetable.load(path))
                return timetable.errorMessage();
            if (!visits.replaceLocation(path))
                return QCoreApplication::translate("Program", "تعذر حفظ مكان قاعدة بيانات المدرسة");
            settings.setValue("timetableProgramFolder", QFileInfo(path).absolutePath());
            return {};
        };
        if (dialog.exec() != QDialog::Accepted)
            return 0; // closing the dialog ends the program
    }

    QString readError;
    if (!planner.lookups.build(&readError))
        return fail(withCrLf(QCoreApplication::translate("Program", "تعذرت قراءة بيانات المدرسة:\n")) + readError);
    if (!planner.lookups.leftOut.isEmpty()) {
        Messages::information(
            ui, withCrLf(QCoreApplication::translate("Program", "بعض بيانات المدرسة خارج حدود البرنامج ولن تظهر:\n"))
                    + planner.lookups.leftOut.join("\r\n"));
    }
    if (!planner.startUp(&readError))
        return fail(withCrLf(QCoreApplication::translate("Program", "تعذرت قراءة بيانات المدرسة:\n")) + readError);
    // A timetable that changed since the last start is checked against the bookings.
    const QString fingerprint = timetable.fingerprint().isEmpty()
                                    ? TimetableFingerprint::of(visits.location().trimmed())
                                    : timetable.fingerprint();
    const QString lastFingerprint = TimetableFingerprint::stored();
    const bool timetableChanged =
        !lastFingerprint.isEmpty() && !fingerprint.isEmpty() && fingerprint != lastFingerprint;
    // A changed file's fingerprint is kept once the check has run on it.
    if (!fingerprint.isEmpty() && !timetableChanged && fingerprint != lastFingerprint)
        TimetableFingerprint::store(visits.location().trimmed(), fingerprint);

    ui.setParent(&window);
    window.setDemo(demo);
    bool changeLocation = false;
    window.onChangeLocation = [&] {
        Messages::notice(
            ui, withCrLf(QCoreApplication::translate(
                    "Program",
                    "سوف يتم اغلاق البرنامج الان ارجو اعادة تشغيل \nالبرنامج مرة اخرى لاختيار مكان القاعدة الجديدة")));
        changeLocation = true;
        window.close();
    };
    window.render();
    // The window is ready: the file's daily copy is made beside it from
    // now on (a picture taken and the program ended stops it, as closing
    // the window does; the next start makes it).
    std::unique_ptr<BackgroundBackup> dailyBackup;
    if (!visits.isServer())
        dailyBackup = std::make_unique<BackgroundBackup>(
            dataDir, QDir(dataDir).absoluteFilePath(QString::fromLatin1(VisitsDatabase::FileName)), &window,
            dailyBackupFailed);

    if (!options.screenshot.isEmpty()) {
        // The picture is the window rendered once: laid out as shown, not
        // painted to the screen first.
        window.show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (!window.grab().save(options.screenshot)) {
            printError(QCoreApplication::translate("Program", "تعذر حفظ الصورة: %1").arg(options.screenshot));
            return 1;
        }
        return 0;
    }

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.placeWithin(screen->availableGeometry());
    window.show();
    // A school just set up has no weeks yet: they come next.
    if (newSchool && planner.state.week.items.isEmpty())
        QTimer::singleShot(0, &window, [&window] { window.editWeeks(); });
    if (timetableChanged)
        QTimer::singleShot(0, &window, [&window, fingerprint, file = visits.location().trimmed()] {
            if (window.checkBookingsAtStart())
                TimetableFingerprint::store(file, fingerprint);
        });
    const int status = QApplication::exec();
    // A window closed at once still leaves the day's copy: it takes a
    // second at most.
    if (dailyBackup)
        dailyBackup->wait();
    if (changeLocation)
        visits.deleteFirstLocation();
    return status;
}
