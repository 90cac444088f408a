/*
 * Brings the bookings store to an open, usable state on one named Qt connection, and reads and
 * writes the location rows in prt. openWithLegacy asks isFinished whether a complete file stands
 * in the data folder; if not, build makes one beside it, imports the old Access file and renames
 * it into place, and open then takes over. When a server is chosen, the methods that open a data
 * folder turn to openServer before they look at a database file. Failures come back as false with
 * a text in m_error, while m_damaged and m_busy tell a broken file from one held by another
 * program. The location methods work on the named connection, so an open must have succeeded
 * first.
 */
#include "data/VisitsDatabase.h"
#include "data/LineBreaks.h"
#include "data/PrivateFiles.h"
#include "data/SavedFile.h"
#include "data/PostgresStore.h"
#include "data/SqliteStore.h"
#include "data/BookingTables.h"

#include "data/AccessReader.h"
#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/TextDirection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QLockFile>
#include <QTemporaryFile>
#include <cstdio>

namespace {

// The false keeps Qt from opening a closed connection by itself: a caller gets the handle as it
// stands.
QSqlDatabase connection()
{
    return QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
}

// The connection, added the first time.
QSqlDatabase addedConnection()
{
    // A server's connection of an earlier open gives way to the file's.
    if (QSqlDatabase::contains(VisitsDatabase::ConnectionName) && connection().driverName() != QLatin1String("QSQLITE"))
        QSqlDatabase::removeDatabase(VisitsDatabase::ConnectionName);
    // Adding a name that exists would make Qt drop the old connection with a warning, so a
    // registered one is reused.
    return QSqlDatabase::contains(VisitsDatabase::ConnectionName)
               ? connection()
               : QSqlDatabase::addDatabase("QSQLITE", VisitsDatabase::ConnectionName);
}

} // namespace

// After an explicit close this does nothing, because close() returns at once when m_open is false.
VisitsDatabase::~VisitsDatabase()
{
    close();
}

namespace {

bool isBusy(const QSqlError &error)
{
    // SQLITE_BUSY and SQLITE_LOCKED: another program holds the file.
    return error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6");
}

} // namespace

// Creates the folder when it is missing, then proves it writable by creating a real file in it;
// the temporary file is deleted when probe goes out of scope.
bool VisitsDatabase::checkFolder(const QString &dataDir)
{
    QDir dir(dataDir);
    if (!PrivateFiles::makePrivateFolder(dataDir)) {
        m_error = QCoreApplication::translate("VisitsDatabase", "تعذر إنشاء مجلد البيانات: %1").arg(isolated(dataDir));
        return false;
    }
    // SQLite writes its journal beside the database: a folder that cannot
    // be written would only show at the first booking.
    QTemporaryFile probe(dir.absoluteFilePath("probe-XXXXXX"));
    if (!probe.open()) {
        m_error = QCoreApplication::translate("VisitsDatabase", "لا يمكن الكتابة في مجلد البيانات: %1")
                      .arg(isolated(dir.absolutePath()));
        return false;
    }
    return true;
}

// m_path takes the server's URL, which is what isServer() later judges by. m_open is set only on
// success, so a close() after a failed open touches nothing.
bool VisitsDatabase::openServer(const ServerAddress &address)
{
    m_error.clear();
    m_damaged = false;
    m_created = false;
    m_path = address.url();
    if (!PostgresStore::open(ConnectionName, address, &m_error))
        return false;
    m_open = true;
    return true;
}

namespace {

// One value for the whole process, shared by every VisitsDatabase object; empty until the first
// open.
QString &openedDataFolder()
{
    static QString folder;
    return folder;
}

void rememberDataFolder(const QString &dataDir)
{
    // Kept as an absolute path, so that a later change of the working directory does not move it.
    openedDataFolder() = QDir(dataDir).absolutePath();
}

} // namespace

QString VisitsDatabase::dataFolder()
{
    return openedDataFolder();
}

bool VisitsDatabase::open(const QString &dataDir)
{
    // Done before the server branch, so that dataFolder() has an answer with a server too.
    rememberDataFolder(dataDir);
    if (StoreChoice::current().isSet())
        return openServer(StoreChoice::current());
    m_error.clear();
    m_damaged = false;
    if (!checkFolder(dataDir))
        return false;
    m_path = QDir(dataDir).absoluteFilePath(FileName);
    // Must be asked before db.open(), since SQLite creates a missing file itself and the answer
    // would then be lost.
    m_created = !QFileInfo::exists(m_path);
    // SQLite may open a write-protected file read-only without an error; asking first gives a
    // clear message now instead of a failed write later.
    if (!m_created && !QFileInfo(m_path).isWritable()) {
        m_error = QCoreApplication::translate("VisitsDatabase", "لا يمكن الكتابة في قاعدة بيانات الزيارات: %1")
                      .arg(isolated(m_path));
        return false;
    }
    QSqlDatabase db = addedConnection();
    db.setDatabaseName(m_path);
    db.setConnectOptions(); // read and write, whatever an earlier open asked
    if (!db.open()) {
        m_error =
            QCoreApplication::translate("VisitsDatabase", "تعذر فتح قاعدة بيانات الزيارات: %1").arg(isolated(m_path));
        return false;
    }
    // Set before the checks below, because their failure paths rely on close(), which does nothing
    // while m_open is false.
    m_open = true;
    // The file is checked whole only when a program that had it open ended
    // without closing it, or a check or a read found it damaged: the check
    // of a school's years of bookings takes longer than the rest of a start.
    const bool unclean = m_session.take(dataDir);
    QSqlQuery check(db);
    // A sound file answers quick_check with the single row "ok". A file created just now has
    // nothing to check and is passed over.
    if (!m_created && unclean
        && (!check.exec("PRAGMA quick_check") || !check.next() || check.value(0).toString() != "ok")) {
        // A lock held elsewhere makes the check fail too, but says nothing about the file: only
        // another failure, or an answer other than "ok", counts as damage.
        m_damaged = !isBusy(check.lastError());
        if (m_damaged)
            SessionMark::checkNextTime(dataDir);
        m_error =
            isBusy(check.lastError())
                ? QCoreApplication::translate("VisitsDatabase", "قاعدة بيانات الزيارات مستخدمة الآن في برنامج آخر: %1")
                      .arg(isolated(m_path))
                : withCrLf(QCoreApplication::translate(
                               "VisitsDatabase", "قاعدة بيانات الزيارات تالفة، ولم يكتب البرنامج فيها شيئا: %1\n"
                                                 "انسخ الملف لمن يصلحه، أو أعد نسخة احتياطية سليمة منه إلى مكانه."))
                      .arg(isolated(m_path));
        close();
        return false;
    }
    // Ends the check's read statement, so that it is not still active on the connection when the
    // schema is written.
    check.finish();
    // Reached only when the check answered "ok" or the file is new, so the mark for a check can be
    // settled.
    if (unclean)
        SessionMark::passed(dataDir);
    if (!createSchema(ConnectionName)) {
        // The folder was found writable: a schema that cannot be written is
        // a damaged file, unless another program holds it.
        m_damaged = !m_busy;
        m_error =
            QCoreApplication::translate("VisitsDatabase", "قاعدة بيانات الزيارات تالفة أو لا يمكن الكتابة فيها: %1")
                .arg(isolated(m_path));
        if (m_busy)
            m_error =
                QCoreApplication::translate("VisitsDatabase", "قاعدة بيانات الزيارات مستخدمة الآن في برنامج آخر: %1")
                    .arg(isolated(m_path));
        close();
        return false;
    }
    return true;
}

// Goes by the last path or URL set, not by m_open, so the answer stays the same after close().
bool VisitsDatabase::isServer() const
{
    return ServerAddress::isServerUrl(m_path);
}

// Only closes the connection; it stays registered under its name for the next open. The session
// mark is released after the file is closed, so it covers the whole time the file is in use.
void VisitsDatabase::close()
{
    if (!m_open)
        return;
    connection().close();
    m_session.release();
    m_open = false;
}

// m_busy is cleared first, so that open() reads the answer of this run and not of an earlier one
// when it chooses between "damaged" and "in use".
bool VisitsDatabase::createSchema(const QString &connectionName)
{
    m_busy = false;
    return SqliteStore::makeTables(QSqlDatabase::database(connectionName, false), &m_busy);
}

bool VisitsDatabase::makeTablesIn(const QString &connectionName)
{
    return SqliteStore::makeTables(QSqlDatabase::database(connectionName, false));
}

bool VisitsDatabase::inTransaction(const std::function<bool()> &work)
{
    // The leading :: is needed: inside the class the member of the same name hides the free
    // function.
    return ::inTransaction(ConnectionName, work);
}

int VisitsDatabase::importLegacy(const QString &mdbFile)
{
    return importLegacy(mdbFile, ConnectionName);
}

// Reads all the tables into memory before the transaction begins, so an unreadable Access file
// fails without touching the target. One refused row makes the work return false, which undoes the
// rows already added from every table, and the result is -1 rather than a partial count.
int VisitsDatabase::importLegacy(const QString &mdbFile, const QString &connectionName)
{
    const QStringList tables = BookingTables::formatTables();
    AccessReader reader;
    QVector<AccessTable> dumps;
    if (!reader.read(mdbFile, tables, dumps)) {
        m_error = reader.errorMessage();
        return -1;
    }
    int imported = 0;
    const bool ok = ::inTransaction(connectionName, [&] {
        for (const AccessTable &table : dumps) {
            DataSource target(connectionName);
            target.setTable(table.name);
            // Columns are matched by name, so a file whose columns stand in
            // another order still lands in our order.
            const QStringList columns = tableColumns(connectionName, table.name);
            // For each of our columns, its place in the file, or -1 when the file lacks it. With
            // our columns A, B, C and a file holding C, A, this becomes 1, -1, 0, and B is stored
            // as a null value in every row.
            QVector<int> sourceIndex(columns.size(), -1);
            for (int i = 0; i < columns.size(); ++i)
                sourceIndex[i] = table.columnIndex(columns[i]);
            for (const QVector<QVariant> &row : table.rows) {
                QVector<QVariant> values(columns.size());
                for (int i = 0; i < columns.size(); ++i)
                    values[i] = sourceIndex[i] >= 0 ? row[sourceIndex[i]] : QVariant();
                if (!target.addRow(values))
                    return false;
                ++imported;
            }
        }
        return true;
    });
    if (!ok) {
        m_error =
            QCoreApplication::translate("VisitsDatabase", "تعذر استيراد البيانات القديمة من %1").arg(isolated(mdbFile));
        return -1;
    }
    return imported;
}

// A file with our application id is finished without a look at its rows; rows are counted only
// when the id differs.
bool VisitsDatabase::isFinished(const QString &path)
{
    // A file of no bytes is what SQLite leaves when it is opened but nothing is written, so it
    // counts as not made.
    if (!QFileInfo::exists(path) || QFileInfo(path).size() == 0)
        return false;
    bool finished = true; // a file we cannot judge is left to open()'s checks
    {
        // Opened read-only under a name of its own, so that judging neither creates nor changes
        // the file. The block ends the handle and its query before removeDatabase, which needs
        // them gone.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "visits-judge");
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec("PRAGMA application_id") && query.next()
                && query.value(0).toInt() != SqliteStore::ApplicationId) {
                // An earlier release marked nothing: a file that holds rows
                // is its finished database; one without any was cut short.
                int rows = 0;
                // Counts of 0, 12, a missing table and 0 give 12, so the file is finished; four
                // empty or missing tables give 0, and it is made anew. A table that fails in
                // another way adds 1, which is enough to keep the file from being replaced.
                for (const QString &table : BookingTables::formatTables())
                    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && query.next())
                        rows += query.value(0).toInt();
                    else if (query.lastError().nativeErrorCode() == QLatin1String("1"))
                        continue; // no such table: cut short before the schema
                    else
                        rows += 1; // unreadable: keep it for open() to report
                finished = rows > 0;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("visits-judge");
    return finished;
}

// path is not touched until the last step, so any failure leaves what stood there. importedRows
// keeps the caller's value when there is no legacy file, and is set to -1 on failure.
bool VisitsDatabase::build(const QString &path, const QString &legacy, int &importedRows)
{
    // The new database is made whole in a file of its own, then renamed
    // into place: a start cut short leaves no database behind.
    const QString building = path + QStringLiteral(".new");
    // What an interrupted build left must go first, or its rows would stay and the import would
    // add to them.
    QFile::remove(building);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "visits-build");
        db.setDatabaseName(building);
        ok = db.open() && createSchema("visits-build");
        if (!ok)
            m_error = QCoreApplication::translate("VisitsDatabase", "تعذر إنشاء قاعدة بيانات الزيارات في %1: %2")
                          .arg(isolated(path), db.lastError().text());
        if (ok && QFileInfo::exists(legacy)) {
            importedRows = importLegacy(legacy, "visits-build");
            ok = importedRows >= 0;
        }
        // Closed, and its connection removed below, before the rename: the file has to be complete
        // and released when it moves.
        db.close();
    }
    QSqlDatabase::removeDatabase("visits-build");
    if (ok && !replaceFile(building, path)) {
        m_error =
            QCoreApplication::translate("VisitsDatabase", "تعذر حفظ قاعدة بيانات الزيارات: %1").arg(isolated(path));
        ok = false;
    }
    if (!ok) {
        QFile::remove(building);
        // The import may have counted rows before the rename failed; they are gone with the side
        // file, so the count is withdrawn.
        importedRows = -1;
    }
    return ok;
}

// Tries the read-only way first and falls back to openWithLegacy, which may write, when the file
// is unfinished, cannot be opened or lacks a table.
bool VisitsDatabase::openForReading(const QString &dataDir, int &importedRows)
{
    rememberDataFolder(dataDir);
    importedRows = -1;
    if (StoreChoice::current().isSet())
        return openServer(StoreChoice::current());
    m_error.clear();
    m_damaged = false;
    const QString path = QDir(dataDir).absoluteFilePath(FileName);
    if (!isFinished(path))
        return openWithLegacy(dataDir, importedRows);
    m_path = path;
    m_created = false;
    {
        QSqlDatabase db = addedConnection();
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            m_open = true;
            QSqlQuery tables(db);
            // Counts how many of our table names exist in the file: fewer than the full list means
            // the schema has to be completed, which a read-only connection cannot do.
            if (tables.exec("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('"
                            + BookingTables::names().join("', '") + "')")
                && tables.next() && tables.value(0).toInt() == BookingTables::names().size())
                return true;
            // The query is finished and the connection closed, so that the fallback can open the
            // same file again for writing.
            tables.finish();
            close();
        }
        db.setConnectOptions();
    }
    return openWithLegacy(dataDir, importedRows);
}

// Looks for a finished file twice, once without the lock for speed and once under it for
// certainty. open() runs while the lock is still held; it is released when the method returns.
bool VisitsDatabase::openWithLegacy(const QString &dataDir, int &importedRows)
{
    rememberDataFolder(dataDir);
    importedRows = -1;
    if (StoreChoice::current().isSet())
        return openServer(StoreChoice::current());
    m_error.clear();
    if (!checkFolder(dataDir))
        return false;
    const QString path = QDir(dataDir).absoluteFilePath(FileName);
    const QString legacy = QDir(dataDir).absoluteFilePath(LegacyFileName);
    // A database made whole (it is renamed into place only then) needs no
    // lock: the usual start opens it at once.
    if (isFinished(path))
        return open(dataDir);
    // Two copies starting at once must not both make the database.
    QLockFile lock(path + QStringLiteral(".lock"));
    // Waits up to 30000 ms, half a minute, for the other copy to finish its import before giving
    // up.
    if (!lock.tryLock(30000)) {
        m_error = withCrLf(QCoreApplication::translate("VisitsDatabase",
                                                       "نسخة أخرى من البرنامج تجهز قاعدة بيانات الزيارات الآن: %1\n"
                                                       "انتظر حتى تنتهي، ثم أعد تشغيل البرنامج."))
                      .arg(isolated(path));
        return false;
    }
    // Asked again under the lock, because the other copy may have finished the database while this
    // one waited; build is then skipped and importedRows stays -1.
    if (!isFinished(path) && !build(path, legacy, importedRows)) {
        if (QFileInfo::exists(legacy))
            m_error += withCrLf(QCoreApplication::translate(
                                    "VisitsDatabase",
                                    "\nلم يُستورد شيء. انقل الملف %1 من مجلد البيانات أو أصلحه، ثم أعد المحاولة."))
                           .arg(isolated(legacy));
        return false;
    }
    return open(dataDir);
}

// Works in steps that can be turned back: copy the backup beside the database, move the damaged
// file aside, then rename the copy into place. The database is left closed, so the caller has to
// open it afterwards.
bool VisitsDatabase::replaceDamagedWith(const QString &dataDir, const QString &backupFile)
{
    close();
    const QString path = QDir(dataDir).absoluteFilePath(FileName);
    // The time down to the second keeps the files set aside by separate replacements apart.
    const QString aside = path + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    const QString incoming = path + QStringLiteral(".new");
    QFile::remove(incoming);
    // The copy comes first: if it fails, the rename is not tried and the damaged file stays where
    // it was.
    if (!QFile::copy(backupFile, incoming) || !QFile::rename(path, aside)) {
        QFile::remove(incoming);
        m_error =
            QCoreApplication::translate("VisitsDatabase", "تعذر وضع النسخة الاحتياطية %1 مكان قاعدة البيانات التالفة")
                .arg(isolated(backupFile));
        return false;
    }
    // A journal left by the damaged file belongs to it, not to the backup:
    // SQLite would replay it into the backup under the same name.
    for (const char *suffix : {"-journal", "-wal", "-shm"})
        if (QFile::exists(path + suffix))
            QFile::rename(path + suffix, aside + suffix);
    if (!replaceFile(incoming, path)) {
        QFile::rename(aside, path); // as it was
        m_error =
            QCoreApplication::translate("VisitsDatabase", "تعذر وضع النسخة الاحتياطية %1 مكان قاعدة البيانات التالفة")
                .arg(isolated(backupFile));
        return false;
    }
    return true;
}

// True for a row even when its file is empty, which location() alone cannot tell from having no
// row.
bool VisitsDatabase::hasLocation() const
{
    QSqlQuery query(connection());
    return query.exec("SELECT 1 FROM prt LIMIT 1") && query.next();
}

QString VisitsDatabase::location() const
{
    QSqlQuery query(connection());
    if (query.exec("SELECT file FROM prt ORDER BY rowid LIMIT 1") && query.next())
        return query.value(0).toString();
    return {};
}

// On an empty table the inner SELECT yields NULL, no row matches, and the result is still true:
// success does not mean that a row was deleted.
bool VisitsDatabase::deleteFirstLocation()
{
    QSqlQuery query(connection());
    return query.exec("DELETE FROM prt WHERE rowid = (SELECT rowid FROM prt ORDER BY rowid LIMIT 1)");
}

bool VisitsDatabase::addLocation(const QString &path)
{
    QSqlQuery query(connection());
    // The path is bound, not written into the statement, so an apostrophe in a folder name does no
    // harm.
    query.prepare("INSERT INTO prt (file) VALUES (?)");
    query.addBindValue(path);
    return query.exec();
}

bool VisitsDatabase::replaceLocation(const QString &path)
{
    // Delete and insert share one transaction: if the insert fails, the old locations come back.
    return inTransaction([&] {
        QSqlQuery query(connection());
        return query.exec("DELETE FROM prt") && addLocation(path);
    });
}
