#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

// Where our tables live, and what differs between the engines in the SQL
// the program sends: the file (SqliteStore) or a school's schema on a
// server (PostgresStore). Everything else is written once, in SQL every
// engine takes; a further engine is one more class and its line in of()
// (StoreRegistry.cpp).
class Store
{
public:
    virtual ~Store() = default;

    // The store of a connection, by its driver.
    static const Store &of(const QSqlDatabase &db);
    static const Store &of(const QString &connectionName);

    // Opens a transaction that writes: one that cannot lose to a concurrent
    // one unnoticed (the file's write lock taken at once; a serializable
    // one on a server).
    virtual QString beginWrite() const = 0;
    // Opens a transaction that reads one moment of the store, whatever its
    // other users write meanwhile.
    virtual QString beginSnapshot() const = 0;
    // The store refused a transaction for a concurrent one: it may be run
    // again.
    virtual bool isConcurrencyFailure(const QString &nativeCode) const = 0;
    bool isConcurrencyFailure(const QSqlError &error) const { return isConcurrencyFailure(error.nativeErrorCode()); }

    // The distinct values of a column joined by commas.
    virtual QString distinctList(const QString &quotedColumn) const = 0;
    // A text compared as a number the way the file does it: its leading
    // number, or 0. With notBlank, a blank or NULL text is no number at all.
    virtual QString asNumber(const QString &expression, bool notBlank = false) const = 0;

    // Whether a table ends with a rowid column of its own (the server's;
    // the file's rowid is hidden): the table's columns end before it.
    virtual bool hasRowIdColumn() const = 0;
    // After rows were renumbered: new rows of the table are numbered above
    // the highest.
    virtual bool continueRowNumbers(const QSqlDatabase &db, const QString &table) const = 0;

    // A number that changes whenever another copy of the program changed
    // our tables (on a server, whenever anyone did); -1 when it cannot be
    // read.
    virtual qint64 changeCounter(const QSqlDatabase &db) const = 0;
    // A mark that changes whenever the tables do, through this connection
    // or another; empty when it cannot be read. What a scan read under an
    // equal mark is still true.
    virtual QString changeMark(const QSqlDatabase &db) const = 0;
    // Has the connection's driver tell of other users' changes on channel;
    // false where nobody else writes (or the server refused).
    virtual bool subscribe(const QSqlDatabase &db, const QString &channel) const = 0;

    // Backups are files of ours whatever the store.
    enum class CopyFailure { None, DiskFull, Busy, CannotWrite, Failed };
    // A change begun on the connection and not yet committed: a copy now
    // would hold what may yet be rolled back.
    virtual bool inUnfinishedChange(const QSqlDatabase &db) const = 0;
    // Copies every table into emptyFile (which exists, empty), whole or not
    // at all.
    virtual CopyFailure backUpInto(const QSqlDatabase &db, const QString &emptyFile, QString *error) const = 0;

    // Replaces the store's rows by those of a backup file of ours (checked
    // whole and of our format first), inside the write transaction open on
    // db: every table's rows in their order; a table the file lacks (an
    // earlier release's) is left empty. Only rows come from the file.
    virtual bool replaceRowsFrom(const QSqlDatabase &db, const QString &backupFile, QString *error) const = 0;

    // After a write transaction failed: puts the store back as it was at
    // once (the file's journal played back now, not by the next reader, so
    // no hot journal or grown file is left behind).
    virtual void recoverAfterFailedWrite(const QSqlDatabase &) const {}

    // Opens a second connection to the store of db under name (removed by
    // the caller), for a change that holds other writers out
    // (ExclusiveChange).
    virtual bool openAnother(const QSqlDatabase &db, const QString &name, QString *error) const = 0;
    // Statements that, first in a write transaction, keep every other
    // writer out until it ends; none where the write transaction itself
    // does (the file's write lock).
    virtual QStringList lockOthersOut() const = 0;
};
