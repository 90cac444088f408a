/*
 * Copies the visits database into a folder of time-stamped files, thins them out and puts one
 * back. copyOut makes each copy, from the open connection or from the database file, and make, the
 * daily methods and restore go through it. The time in a file's name is the record of when a
 * backup was made: entries parses it, and madeToday, prune and list build on entries. Pruning
 * follows a successful copy or restore, so a failed one costs no older backup. Public methods that
 * fail return false and leave the reason in m_error.
 */
#include "data/Backups.h"
#include "data/SessionMark.h"
#include "data/LineBreaks.h"
#include "data/PrivateFiles.h"
#include "data/SavedFile.h"

#include "data/ErrorText.h"
#include "data/BookingTables.h"
#include "data/DataSource.h"
#include "data/ExclusiveChange.h"
#include "data/Store.h"

#include "data/SqliteFile.h"
#include "data/SqliteStore.h"
#include "data/Schema.h"
#include "data/TextDirection.h"
#include "data/VisitsDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// Writes the time into the name in copyOut and reads it back in entries. Its 8, 6 and 3 digits
// must keep in step with backupName, or existing backups are no longer recognised.
const QString kTimeFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
// A copy is written under this suffix and renamed when complete, so that a
// file with a backup's name is always a whole one.
const QString kPartSuffix = QStringLiteral(".part");

// Group 1 is the time in kTimeFormat, group 2 the reason. The anchors shut out names that go on
// after .sqlite, so a .part file does not count as a backup.
const QRegularExpression &backupName()
{
    static const QRegularExpression name(QStringLiteral(R"(^talvoris-(\d{8}-\d{6}-\d{3})-([a-z0-9-]+)\.sqlite$)"));
    return name;
}

// Keeps the reason to a form that backupName can match again: «before-restore» passes, while an
// empty word, «Daily», «a--b» or a leading hyphen is refused.
bool isReason(const QString &reason)
{
    static const QRegularExpression word(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
    return word.match(reason).hasMatch();
}

// The column names of a table in order; empty when it does not exist.
QStringList columnsOf(const SqliteFile &file, const QString &table)
{
    // table_xinfo would list hidden columns too; ours have none.
    QStringList rows;
    sqlite3_stmt *statement = nullptr;
    // cid is the column's place in the table, so the names come in declared order, which restore
    // compares. The table name goes into the SQL as it stands: pass only names from BookingTables.
    const QByteArray sql = "SELECT name FROM pragma_table_info('" + table.toUtf8() + "') ORDER BY cid";
    if (sqlite3_prepare_v2(file.handle(), sql.constData(), -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            rows << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return rows;
}

// SQLite keeps a rollback journal beside the database it writes, named after it plus -journal; a
// copy broken off can leave both.
void removePart(const QString &part)
{
    QFile::remove(part);
    QFile::remove(part + QStringLiteral("-journal"));
}

} // namespace

Backups::Backups(const QString &dataDir) : m_dataDir(dataDir) {}

QString Backups::folder() const
{
    return QDir(m_dataDir).absoluteFilePath(QString::fromLatin1(FolderName));
}

// prune runs only once the new copy stands, so a full disk or a busy database removes nothing.
bool Backups::make(const QString &reason, QString *createdPath)
{
    if (!copyOut(reason, createdPath))
        return false;
    prune();
    return true;
}

// An empty sourceFile means the open visits connection; otherwise the file is copied through
// SqliteStore and the connection is left alone. Does not prune, which matters to restore: the file
// it is about to read may itself be an old backup. A cancelled copy returns false with m_error
// empty.
bool Backups::copyOut(const QString &reason, QString *createdPath, const QString &sourceFile,
                      const std::atomic<bool> *cancelled)
{
    m_error.clear();
    const QString dir = folder();
    if (!isReason(reason)) {
        m_error = QCoreApplication::translate("Backups", "سبب النسخة الاحتياطية ليس كلمة لاتينية صالحة: %1")
                      .arg(isolated(reason));
        return false;
    }
    // A copy from the file may be made in another thread, where the
    // program's connection is not to be touched.
    const QSqlDatabase visits =
        sourceFile.isEmpty() ? QSqlDatabase::database(VisitsDatabase::ConnectionName, false) : QSqlDatabase();
    if (sourceFile.isEmpty() && !visits.isOpen()) {
        m_error =
            QCoreApplication::translate("Backups", "قاعدة بيانات الزيارات غير مفتوحة، فلم تُحفظ نسخة احتياطية في %1")
                .arg(isolated(dir));
        return false;
    }
    if (sourceFile.isEmpty() && Store::of(visits).inUnfinishedChange(visits)) {
        m_error = QCoreApplication::translate(
                      "Backups", "قاعدة بيانات الزيارات في منتصف تغيير لم يكتمل، فلم تُحفظ نسخة احتياطية في %1")
                      .arg(isolated(dir));
        return false;
    }
    if (!PrivateFiles::makePrivateFolder(dir)) {
        m_error = QCoreApplication::translate("Backups", "تعذر إنشاء مجلد النسخ الاحتياطية: %1").arg(isolated(dir));
        return false;
    }

    // The part file is created exclusively: two copies made in the same
    // millisecond, here or by another program, take the next free name.
    QDateTime made = QDateTime::currentDateTime();
    QString path, part;
    QFile partFile;
    // Each taken name moves the time on by one millisecond, so 1000 names are tried at most: if
    // the one ending in 042 is taken for this reason, 043 is next.
    for (int attempt = 0; attempt < 1000; ++attempt, made = made.addMSecs(1)) {
        path = QDir(dir).filePath(QStringLiteral("talvoris-%1-%2.sqlite").arg(made.toString(kTimeFormat), reason));
        part = path + kPartSuffix;
        if (QFileInfo::exists(path))
            continue;
        partFile.setFileName(part);
        if (partFile.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        // NewOnly also fails on an existing file. If the part file is there, another copy holds
        // the name and the loop goes on; if not, the folder refuses the write and further names
        // would not help.
        if (!QFileInfo::exists(part)) {
            m_error = QCoreApplication::translate("Backups", "لا يمكن الكتابة في مجلد النسخ الاحتياطية: %1")
                          .arg(isolated(dir));
            return false;
        }
    }
    if (!partFile.isOpen()) {
        m_error = QCoreApplication::translate("Backups", "تعذر حفظ النسخة الاحتياطية في %1").arg(isolated(dir));
        return false;
    }
    // The empty file stays on disk and holds the name; the copy below is written to the same path.
    partFile.close();

    QString storeError;
    Store::CopyFailure failure = sourceFile.isEmpty() ? Store::of(visits).backUpInto(visits, part, &storeError)
                                                      : SqliteStore::copyFile(sourceFile, part, cancelled);
    // Looked at before the failure: a cancelled copy is dropped even when it was complete, and no
    // error is set.
    if (cancelled && cancelled->load()) {
        removePart(part);
        return false;
    }
    if (failure == Store::CopyFailure::None && !replaceFile(part, path))
        failure = Store::CopyFailure::Failed;
    if (failure != Store::CopyFailure::None) {
        removePart(part);
        if (failure == Store::CopyFailure::DiskFull)
            m_error = QCoreApplication::translate("Backups", "لا توجد مساحة كافية على القرص للنسخة الاحتياطية في %1")
                          .arg(isolated(dir));
        else if (failure == Store::CopyFailure::Busy)
            m_error = QCoreApplication::translate(
                          "Backups", "قاعدة بيانات الزيارات مستخدمة الآن في برنامج آخر، فلم تُحفظ نسخة احتياطية في %1")
                          .arg(isolated(dir));
        else if (failure == Store::CopyFailure::CannotWrite)
            m_error = QCoreApplication::translate("Backups", "لا يمكن الكتابة في مجلد النسخ الاحتياطية: %1")
                          .arg(isolated(dir));
        else
            m_error = QCoreApplication::translate("Backups", "تعذر حفظ النسخة الاحتياطية في %1").arg(isolated(dir));
        if (!storeError.isEmpty())
            m_error += "\r\n" + storeError;
        return false;
    }
    if (createdPath)
        *createdPath = path;
    return true;
}

// Goes by the time in the names and ignores the reason, so a manual or before-restore copy made
// today also means that no daily one is due.
bool Backups::madeToday() const
{
    const QDate today = QDate::currentDate();
    const QVector<Entry> all = entries();
    return std::any_of(all.begin(), all.end(), [&](const Entry &entry) { return entry.made.date() == today; });
}

bool Backups::makeDailyIfDue()
{
    m_error.clear();
    if (madeToday())
        return true;
    return make(QStringLiteral("daily"));
}

bool Backups::makeDailyIfDueFrom(const QString &databaseFile, const std::atomic<bool> *cancelled)
{
    m_error.clear();
    if (madeToday())
        return true;
    QString made;
    // Cancelling counts as success, so BackgroundBackup has nothing to report; without a cancel
    // flag a failed copy returns false.
    if (!copyOut(QStringLiteral("daily"), &made, databaseFile, cancelled))
        return cancelled && cancelled->load();
    QStringList check;
    if (!SqliteFile(made, SQLITE_OPEN_READONLY).column("PRAGMA quick_check", check)
        || check != QStringList{QStringLiteral("ok")}) {
        // The copy holds the database's own pages: kept, it would push a
        // sound older backup out.
        QFile::remove(made);
        SessionMark::checkNextTime(m_dataDir);
        m_error = withCrLf(QCoreApplication::translate(
                               "Backups", "وُجد خلل في قاعدة بيانات الزيارات عند أخذ النسخة الاحتياطية اليومية، فلم "
                                          "تُحفظ النسخة: %1\nستُفحص القاعدة كاملة عند التشغيل القادم."))
                      .arg(isolated(databaseFile));
        return false;
    }
    prune();
    return true;
}

QVector<Backups::Entry> Backups::entries() const
{
    QVector<Entry> all;
    const QFileInfoList files = QDir(folder()).entryInfoList({QStringLiteral("talvoris-*.sqlite")}, QDir::Files);
    for (const QFileInfo &file : files) {
        const QRegularExpressionMatch match = backupName().match(file.fileName());
        const QDateTime made = QDateTime::fromString(match.captured(1), kTimeFormat);
        // Matching digits are not enough: a name with month 13 fits the pattern but gives an
        // invalid time, so it is passed over and prune leaves it alone.
        if (match.hasMatch() && made.isValid())
            all.append({file.absoluteFilePath(), made});
    }
    // prune relies on newest first. Equal times, as with two reasons in one millisecond, are
    // ordered by path to keep the result fixed.
    std::sort(all.begin(), all.end(),
              [](const Entry &a, const Entry &b) { return a.made != b.made ? a.made > b.made : a.path > b.path; });
    return all;
}

void Backups::prune()
{
    const QVector<Entry> all = entries();
    // Today is one of the KeptDays days, so with 60 the first kept day lies 59 days back.
    const QDate firstKeptDay = QDate::currentDate().addDays(-(KeptDays - 1));
    QSet<QDate> seenDays;
    for (int i = 0; i < all.size(); ++i) {
        const QDate day = all[i].made.date();
        const bool newestOfDay = !seenDays.contains(day);
        // Days are noted for the KeptNewest newest backups too. With 25 made today and two
        // yesterday, today's newest 20 stay, its other 5 go, and of yesterday's two only the newer
        // stays.
        seenDays.insert(day);
        if (i < KeptNewest || (newestOfDay && day >= firstKeptDay))
            continue;
        QFile::remove(all[i].path);
    }
    // A copy cut short by a crash leaves its part file; one a day old is
    // no longer being written by anyone.
    const QDateTime stale = QDateTime::currentDateTime().addDays(-1);
    const QFileInfoList parts = QDir(folder()).entryInfoList({QStringLiteral("talvoris-*.part*")}, QDir::Files);
    for (const QFileInfo &part : parts)
        if (part.lastModified() < stale)
            QFile::remove(part.absoluteFilePath());
}

QVector<Backups::BackupInfo> Backups::list() const
{
    QVector<BackupInfo> infos;
    for (const Entry &entry : entries()) {
        BackupInfo info;
        info.path = entry.path;
        info.made = entry.made;
        const SqliteFile file(entry.path, SQLITE_OPEN_READONLY);
        info.weeks = file.count(Schema::Weeks);
        info.bookings = file.count(Schema::Bookings);
        // A negative count marks a table that could not be read. Such a file is still listed, as
        // invalid and with both counts at 0.
        info.valid = info.weeks >= 0 && info.bookings >= 0;
        if (!info.valid)
            info.weeks = info.bookings = 0;
        infos << info;
    }
    return infos;
}

// The checks come first and change nothing: the connection, then the file, its soundness, its
// tables and its other objects. After them one exclusive change saves the current state and swaps
// the rows; its callback returns false to give up. prune comes last, since the file being restored
// may be among those it deletes.
bool Backups::restore(const QString &file)
{
    m_error.clear();
    const QString unchanged = withCrLf(QCoreApplication::translate("Backups", "\nلم يتغير شيء."));
    const QFileInfo info(file);
    const QString path = info.absoluteFilePath();
    const QSqlDatabase visits = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
    if (!visits.isOpen()) {
        m_error = QCoreApplication::translate("Backups", "قاعدة بيانات الزيارات غير مفتوحة، فلم تُستعد النسخة: %1")
                      .arg(isolated(path));
        return false;
    }
    const Store &store = Store::of(visits);
    if (store.inUnfinishedChange(visits)) {
        m_error = QCoreApplication::translate("Backups",
                                              "قاعدة بيانات الزيارات في منتصف تغيير لم يكتمل، فلم تُستعد النسخة: %1")
                      .arg(isolated(path))
                  + unchanged;
        return false;
    }
    const QString visitsPath = visits.databaseName();
    if (info.canonicalFilePath() == QFileInfo(visitsPath).canonicalFilePath()) {
        m_error = QCoreApplication::translate("Backups", "هذا الملف هو قاعدة بيانات الزيارات المفتوحة نفسها: %1")
                      .arg(isolated(path))
                  + unchanged;
        return false;
    }
    if (!info.isFile() || !info.isReadable()) {
        m_error = QCoreApplication::translate("Backups", "تعذرت قراءة الملف: %1").arg(isolated(path)) + unchanged;
        return false;
    }

    SqliteFile source(path, SQLITE_OPEN_READONLY);
    QStringList check;
    // quick_check answers a sound database with the single row «ok»; other rows describe problems.
    if (!source.column("PRAGMA quick_check", check) || check != QStringList{QStringLiteral("ok")}) {
        m_error =
            QCoreApplication::translate("Backups", "الملف ليس قاعدة بيانات سليمة: %1").arg(isolated(path)) + unchanged;
        return false;
    }
    // Readers address columns by position: each table must stand as ours.
    for (const BookingTables::Table &format : BookingTables::all()) {
        // Tables outside the format, such as the outcomes, may be missing from a backup without it
        // being refused here.
        if (!format.ofTheFormat)
            continue;
        const QString &table = format.name;
        // Order counts as well as names, and a missing table gives an empty list, which cannot
        // match.
        if (columnsOf(source, table) != BookingTables::columnNames(table)) {
            m_error = QCoreApplication::translate(
                          "Backups", "الملف ليس نسخة من قاعدة بيانات الزيارات (الجدول %2 مفقود أو مختلف): %1")
                          .arg(isolated(path), table)
                      + unchanged;
            return false;
        }
    }

    const QStringList strange = SqliteStore::strangeObjects(source);
    if (!strange.isEmpty()) {
        m_error = QCoreApplication::translate("Backups", "في الملف ما ليس من قاعدة بيانات الزيارات (%2): %1")
                      .arg(isolated(path), strange.join(QStringLiteral("، ")))
                  + unchanged;
        return false;
    }

    source.close();

    // The safety backup and the replacing are one step no other writer
    // enters: what the backup holds is exactly what the restore replaces.
    // Only the file's rows come into our tables.
    QString saved, why, transactionError;
    // Tells a failed safety copy, whose message copyOut has already put in m_error, from later
    // failures, whose text is in why.
    bool backupFailed = false;
    const bool restored = ExclusiveChange::run(
        [&](QSqlDatabase &db) {
            // Where the timetable database is is this computer's setting,
            // not the school's history: it stays as it is, whatever the
            // backup holds.
            QStringList locations;
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("SELECT file FROM prt ORDER BY rowid"))) {
                why = query.lastError().text();
                return false;
            }
            while (query.next())
                locations << query.value(0).toString();
            // Resets the SELECT, so that it holds no read open while the database is copied and
            // its rows replaced.
            query.finish();
            if (!copyOut(QStringLiteral("before-restore"), &saved)) {
                backupFailed = true;
                return false;
            }
            if (!Store::of(db).replaceRowsFrom(db, path, &why))
                return false;
            if (locations.isEmpty())
                return true;
            if (!query.exec(QStringLiteral("DELETE FROM prt"))
                || !query.prepare(QStringLiteral("INSERT INTO prt (file) VALUES (?)"))) {
                why = query.lastError().text();
                return false;
            }
            for (const QString &location : std::as_const(locations)) {
                query.addBindValue(location);
                if (!query.exec()) {
                    why = query.lastError().text();
                    return false;
                }
            }
            return true;
        },
        &transactionError);
    if (backupFailed) {
        m_error += withCrLf(QCoreApplication::translate("Backups", "\nلم تُستعد النسخة، ولم يتغير شيء."));
        return false;
    }
    if (!restored) {
        // The open database is as it was: the saved copy would only repeat it.
        if (!saved.isEmpty())
            QFile::remove(saved);
        // why stays empty when no step in the callback reported an error; the text from
        // ExclusiveChange::run is used then.
        const QString reason = why.isEmpty() ? transactionError : why;
        m_error = QCoreApplication::translate("Backups", "تعذرت استعادة النسخة: %1").arg(isolated(path))
                  + (reason.isEmpty() ? QString() : "\r\n" + reason) + unchanged;
        return false;
    }
    prune();
    return true;
}
