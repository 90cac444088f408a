/*
 * Keeps the school's tables in a SQLite file: makes them with their indexes and triggers, spots
 * foreign objects, copies whole databases and replaces all rows from a backup. outcomeTriggers()
 * feeds both makeTables() and storedTriggerTexts(), so strangeObjects() compares a file with the
 * very triggers this code would create. The copying methods work on the SQLite handle beneath the
 * Qt connection, and the backups report through failureOf(). makeTables() and replaceRowsFrom()
 * begin no transaction, so a caller who needs all or nothing has to hold one around them.
 */
#include "data/SqliteStore.h"

#include "data/BookingIndexes.h"
#include "data/BookingTables.h"
#include "data/FastRows.h"
#include "data/SqliteFile.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <sqlite3.h>

namespace {

// Indexes of earlier releases, which the present ones replace.
const char *const kRetiredIndexes[] = {"zearah_teacher", "zearah1_visitor"};

// What became of a visit follows its booking: to the new week when the
// week is renamed, and away with the last booking of its keys.
QStringList outcomeTriggers()
{
    const QString outcomeTables[] = {QStringLiteral("visit_outcomes"), QStringLiteral("visit_visitors"),
                                     QStringLiteral("visit_answers")};
    // IS, unlike =, also matches NULL with NULL, so bookings with an empty key column still find
    // their outcomes.
    const QString ofOld = QStringLiteral(R"(term IS OLD."الفصل_الدراسي" AND week IS OLD."الاسبوع"
        AND cell IS OLD."رقم_الحصة" AND timetable IS OLD."رقم_الجدول" AND visited IS OLD."اسم_المعلم_المزار")");
    QString moves, goes;
    for (const QString &table : outcomeTables) {
        moves += QStringLiteral(R"(UPDATE %1 SET week = NEW."الاسبوع" WHERE %2; )").arg(table, ofOld);
        goes += QStringLiteral("DELETE FROM %1 WHERE %2; ").arg(table, ofOld);
    }
    // Both triggers run once per row. When several bookings share their keys, the first one moved
    // to a new week takes the outcomes along and the others find none left. The delete trigger
    // runs after its row is gone, so NOT EXISTS sees only the remaining ones: of two such
    // bookings, deleting the first keeps the outcomes and deleting the second removes them.
    return {QStringLiteral(R"(CREATE TRIGGER IF NOT EXISTS visit_outcomes_follow AFTER UPDATE OF "الاسبوع" ON zearah
                WHEN NEW."الاسبوع" IS NOT OLD."الاسبوع" BEGIN %1END)")
                .arg(moves),
            QStringLiteral(R"(CREATE TRIGGER IF NOT EXISTS visit_outcomes_go AFTER DELETE ON zearah
                WHEN NOT EXISTS (SELECT 1 FROM zearah WHERE "الفصل_الدراسي" IS OLD."الفصل_الدراسي"
                    AND "الاسبوع" IS OLD."الاسبوع" AND "رقم_الحصة" IS OLD."رقم_الحصة"
                    AND "رقم_الجدول" IS OLD."رقم_الجدول" AND "اسم_المعلم_المزار" IS OLD."اسم_المعلم_المزار")
                BEGIN %1END)")
                .arg(goes)};
}

// Our triggers as SQLite keeps their text in sqlite_master: made once in
// memory.
QStringList storedTriggerTexts()
{
    // SQLite does not store a statement exactly as sent (IF NOT EXISTS is dropped), so the texts
    // are read back from a scratch database instead of compared with our own strings. The result
    // is kept for the life of the process, even the empty list of a failure, with which every
    // trigger counts as strange.
    static const QStringList texts = [] {
        QStringList made;
        const SqliteFile scratch(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        QStringList statements;
        // Tables come first, since a trigger cannot be created on a table that does not exist.
        for (const BookingTables::Table &table : BookingTables::all())
            statements << BookingTables::createForFile(table);
        statements << outcomeTriggers();
        for (const QString &statement : std::as_const(statements))
            if (sqlite3_exec(scratch.handle(), statement.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                return QStringList();
        scratch.column("SELECT sql FROM sqlite_master WHERE type = 'trigger'", made);
        return made;
    }();
    return texts;
}

bool isBusy(const QSqlError &error)
{
    // SQLITE_BUSY and SQLITE_LOCKED: another program holds the file.
    return error.nativeErrorCode() == QLatin1String("5") || error.nativeErrorCode() == QLatin1String("6");
}

// Copies every page of one database into another within one write
// transaction of the target: the target holds either all of it or none. A
// writer in another program is waited out for a few seconds.
int copyDatabase(sqlite3 *target, sqlite3 *source)
{
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        return sqlite3_errcode(target);
    const QDeadlineTimer deadline(5000);
    int rc;
    while (true) {
        // -1 asks for all remaining pages in one step.
        rc = sqlite3_backup_step(backup, -1);
        // Only a busy or locked database is tried again. The deadline is looked at after the step,
        // so at least one attempt is made.
        if ((rc != SQLITE_BUSY && rc != SQLITE_LOCKED) || deadline.hasExpired())
            break;
        sqlite3_sleep(50);
    }
    // Needed on every way out: it frees the backup and rolls back a copy that did not finish.
    const int finished = sqlite3_backup_finish(backup);
    // The low byte is the primary result code that failureOf() switches on: 517, a special case of
    // busy, becomes 5. The result of finishing counts only when the steps themselves reached the
    // end.
    return (rc == SQLITE_DONE ? finished : rc) & 0xff;
}

Store::CopyFailure failureOf(int rc)
{
    switch (rc) {
    case SQLITE_OK: return Store::CopyFailure::None;
    case SQLITE_FULL: return Store::CopyFailure::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Store::CopyFailure::Busy;
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM: return Store::CopyFailure::CannotWrite;
    default: return Store::CopyFailure::Failed;
    }
}

} // namespace

// Stops at the first statement that fails. busy is written only when one of the listed statements
// fails, so the caller sets it to false beforehand.
bool SqliteStore::makeTables(const QSqlDatabase &db, bool *busy)
{
    QSqlQuery query(db);
    QStringList statements;
    for (const BookingTables::Table &table : BookingTables::all())
        statements << BookingTables::createForFile(table);
    for (const char *index : kRetiredIndexes)
        statements << QStringLiteral("DROP INDEX IF EXISTS %1").arg(QLatin1String(index));
    for (const char *statement : BookingIndexes::Statements)
        statements << QString::fromUtf8(statement);
    statements << outcomeTriggers();
    for (const QString &statement : std::as_const(statements)) {
        if (!query.exec(statement)) {
            if (busy)
                *busy = isBusy(query.lastError());
            return false;
        }
    }
    // Seeding comes before the mark, so a file that carries the mark has been through it.
    if (!BookingTables::seedEmptyTables(db, nullptr))
        return false;
    // Marked finished; an earlier release's database gets its mark here too.
    // Only then: setting it writes the file, with its syncs, at every open.
    if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next())
        return false;
    if (query.value(0).toLongLong() == ApplicationId)
        return true;
    query.finish();
    return query.exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
}

// Names what sqlite_master holds beyond our own tables, their indexes and our exact triggers; an
// empty list means nothing else was found.
QStringList SqliteStore::strangeObjects(const SqliteFile &file)
{
    QStringList objects;
    const QChar apart(0x1f);
    // An index SQLite makes by itself has NULL for its SQL, and joining NULL would turn the whole
    // row into NULL; ifnull() prevents that. The separator is a control character because names
    // and SQL contain spaces.
    if (!file.column("SELECT type || char(31) || name || char(31) || tbl_name || char(31) || ifnull(sql, '') "
                     "FROM sqlite_master",
                     objects))
        return {QStringLiteral("sqlite_master")};
    const QStringList ours = BookingTables::names();
    const QStringList triggers = storedTriggerTexts();
    QStringList strange;
    for (const QString &object : std::as_const(objects)) {
        const QStringList parts = object.split(apart);
        const QString &type = parts.value(0), &name = parts.value(1), &table = parts.value(2);
        // Tables are known by name, indexes by the table they belong to, and triggers by their
        // full text, rejoined in case it held the separator. Any other type, such as a view, is
        // strange even under one of our names.
        const bool known = type == QLatin1String("table")
                               ? ours.contains(name) || name.startsWith(QLatin1String("sqlite_"))
                           : type == QLatin1String("index")   ? ours.contains(table)
                           : type == QLatin1String("trigger") ? triggers.contains(parts.mid(3).join(apart))
                                                              : false;
        if (!known)
            strange << type + QLatin1Char(' ') + name;
    }
    return strange;
}

QString SqliteStore::distinctList(const QString &quotedColumn) const
{
    return QStringLiteral("group_concat(DISTINCT %1)").arg(quotedColumn);
}

// The same expressions as the file's branch in SqlDialect::asNumber(); a change to one has to
// reach the other for both to compare alike.
QString SqliteStore::asNumber(const QString &expression, bool notBlank) const
{
    return notBlank ? QStringLiteral("(CASE WHEN trim(%1) <> '' THEN CAST(%1 AS REAL) END)").arg(expression)
                    : QStringLiteral("CAST(%1 AS REAL)").arg(expression);
}

qint64 SqliteStore::changeCounter(const QSqlDatabase &db) const
{
    // The file counts the commits of other connections itself.
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA data_version")) && query.next() ? query.value(0).toLongLong() : -1;
}

// Joins the rows changed by this connection with the file's data version, which also moves when
// others commit: 42 and 7 give 42.7. Marks are meant to be compared for equality only. Without a
// handle the mark is empty.
QString SqliteStore::changeMark(const QSqlDatabase &db) const
{
    sqlite3 *handle = sqliteHandle(db.connectionName());
    if (!handle)
        return {};
    int others = 0;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_DATA_VERSION, &others);
    return QString::number(sqlite3_total_changes(handle)) + QLatin1Char('.') + QString::number(others);
}

bool SqliteStore::inUnfinishedChange(const QSqlDatabase &db) const
{
    sqlite3 *handle = sqliteHandle(db.connectionName());
    // SQLite leaves autocommit mode from BEGIN until the commit or rollback.
    return handle && !sqlite3_get_autocommit(handle);
}

Store::CopyFailure SqliteStore::backUpInto(const QSqlDatabase &db, const QString &emptyFile, QString *) const
{
    sqlite3 *source = sqliteHandle(db.connectionName());
    if (!source)
        return CopyFailure::Failed;
    // Stands when the target cannot be opened, which then reports CannotWrite. The open flags do
    // not include creation, so the empty file has to exist already.
    int rc = SQLITE_CANTOPEN;
    SqliteFile target(emptyFile, SQLITE_OPEN_READWRITE);
    if (target.handle())
        rc = copyDatabase(target.handle(), source);
    // A copy whose target does not close properly is not counted as made.
    if (!target.close() && rc == SQLITE_OK)
        rc = SQLITE_IOERR;
    return failureOf(rc);
}

// Opens both files by itself, so it needs no Qt connection. It copies in small steps and looks at
// cancelled, which may be null, before each one; a cancelled copy returns Failed.
Store::CopyFailure SqliteStore::copyFile(const QString &source, const QString &emptyTarget,
                                         const std::atomic<bool> *cancelled)
{
    const SqliteFile from(source, SQLITE_OPEN_READONLY);
    SqliteFile target(emptyTarget, SQLITE_OPEN_READWRITE);
    if (!from.handle() || !target.handle())
        return CopyFailure::CannotWrite;
    sqlite3_backup *backup = sqlite3_backup_init(target.handle(), "main", from.handle(), "main");
    if (!backup)
        return failureOf(sqlite3_errcode(target.handle()) & 0xff);
    // 256 pages (a megabyte) a step: a step holds the file's read lock for
    // a few milliseconds, and a booking saved meanwhile waits no longer.
    int rc = SQLITE_OK;
    bool stopped = false;
    // Forever means that no wait is running. The first busy step starts a 30-second clock and the
    // next step that gets through clears it, so the limit bounds one wait and not the whole copy.
    QDeadlineTimer busyFor(QDeadlineTimer::Forever);
    while (!(stopped = cancelled && cancelled->load())) {
        rc = sqlite3_backup_step(backup, 256);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (busyFor.isForever())
                busyFor.setRemainingTime(30000);
            if (busyFor.hasExpired())
                break;
            sqlite3_sleep(50);
            continue;
        }
        busyFor = QDeadlineTimer(QDeadlineTimer::Forever);
        // Reaching the end leaves the loop here too, as SQLITE_DONE is not SQLITE_OK.
        if (rc != SQLITE_OK)
            break;
        // The pause lets other programs write between steps. If one does, SQLite starts the backup
        // over at the next step, so the copy never mixes two states.
        sqlite3_sleep(1);
    }
    const int finished = sqlite3_backup_finish(backup);
    if (stopped)
        return CopyFailure::Failed;
    rc = (rc == SQLITE_DONE ? finished : rc) & 0xff;
    if (!target.close() && rc == SQLITE_OK)
        rc = SQLITE_IOERR;
    return failureOf(rc);
}

// Works in a fixed order: drop our tables, make them again, clear the seeded defaults, copy table
// by table, then seed what is still empty.
bool SqliteStore::replaceRowsFrom(const QSqlDatabase &db, const QString &backupFile, QString *error) const
{
    sqlite3 *target = sqliteHandle(db.connectionName());
    const SqliteFile source(backupFile, SQLITE_OPEN_READONLY);
    const auto fail = [&](sqlite3 *handle) {
        if (error)
            *error = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("no database");
        return false;
    };
    if (!target || !source.handle())
        return fail(target);
    // Every table made anew, empty: deleting a school's bookings one by one
    // would run the outcomes' trigger for each. The indexes come back as
    // makeTables() makes them; the defaults it seeds give way to the file's
    // rows.
    const QStringList tables = BookingTables::names();
    // Dropping a table fires no delete triggers, and takes its indexes and triggers with it.
    for (const QString &table : tables)
        if (sqlite3_exec(target, ("DROP TABLE IF EXISTS " + table.toUtf8()).constData(), nullptr, nullptr, nullptr)
            != SQLITE_OK)
            return fail(target);
    if (!makeTables(db))
        return fail(target);
    for (const QString &table : tables)
        if (sqlite3_exec(target, ("DELETE FROM " + table.toUtf8()).constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(target);
    for (const QString &table : tables) {
        QStringList columns;
        if (!source.column(("SELECT name FROM pragma_table_info('" + table.toUtf8() + "') ORDER BY cid").constData(),
                           columns))
            return fail(source.handle());
        if (columns.isEmpty())
            continue; // a table added since the backup was made: it had no rows
        // Names and order both have to match, since the values below are copied by position.
        if (columns != BookingTables::columnNames(table)) {
            if (error)
                *error = QStringLiteral("table %1 differs").arg(table);
            return false;
        }
        QStringList quoted;
        for (const QString &column : std::as_const(columns))
            quoted << QLatin1Char('"') + column + QLatin1Char('"');
        // Reading by rowid inserts the rows in the order they had in the backup.
        const QByteArray select = ("SELECT " + quoted.join(", ") + " FROM " + table + " ORDER BY rowid").toUtf8();
        const QByteArray insert = ("INSERT INTO " + table + " (" + quoted.join(", ") + ") VALUES ("
                                   + QStringList(columns.size(), QStringLiteral("?")).join(", ") + ")")
                                      .toUtf8();
        sqlite3_stmt *read = nullptr, *write = nullptr;
        bool copied = sqlite3_prepare_v2(source.handle(), select.constData(), -1, &read, nullptr) == SQLITE_OK
                      && sqlite3_prepare_v2(target, insert.constData(), -1, &write, nullptr) == SQLITE_OK;
        int rc = SQLITE_ROW;
        while (copied && (rc = sqlite3_step(read)) == SQLITE_ROW) {
            // Parameters count from 1 and columns from 0. Binding the value itself keeps its type,
            // so numbers, texts and NULLs arrive unchanged.
            for (int c = 0; c < columns.size(); ++c)
                sqlite3_bind_value(write, c + 1, sqlite3_column_value(read, c));
            // The statement has to be reset before it can take the next row.
            copied = sqlite3_step(write) == SQLITE_DONE && sqlite3_reset(write) == SQLITE_OK;
        }
        // The loop also ends when reading fails; only SQLITE_DONE means that every row was seen.
        copied = copied && rc == SQLITE_DONE;
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        // rc tells the sides apart: an error while reading rows leaves its own code there, while a
        // failed insert leaves SQLITE_ROW, and the message is then the target's.
        if (!copied)
            return fail(rc != SQLITE_DONE && rc != SQLITE_ROW ? source.handle() : target);
    }
    return BookingTables::seedEmptyTables(db, error);
}

void SqliteStore::recoverAfterFailedWrite(const QSqlDatabase &db) const
{
    // Any read makes SQLite look at the file again, and roll back a journal that an interrupted
    // write left behind. The result is not used.
    QSqlQuery read(db);
    read.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

bool SqliteStore::openAnother(const QSqlDatabase &db, const QString &name, QString *error) const
{
    // The clone takes over the driver and the file's name. It stays registered under the new name
    // even when opening fails, so the caller has to remove it in either case.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(db, name);
    // Set before open(), because options take effect only then; the new connection waits up to 60
    // seconds for a lock.
    other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=60000"));
    if (other.open())
        return true;
    if (error)
        *error = other.lastError().text();
    return false;
}
