#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlError;

// What differs between our two stores, the SQLite file and a PostgreSQL
// server, in the SQL the program sends. Everything else is written once,
// in SQL both understand.
namespace SqlDialect {

bool isServer(const QSqlDatabase &db);
bool isServer(const QString &connectionName);

// Opens a transaction that writes: on the file, one that takes the write
// lock at once; on a server, a serializable one, so that two users acting
// on the same cell at once cannot both succeed.
QString beginWrite(const QSqlDatabase &db);

// The distinct values of a column joined by commas.
QString distinctList(const QSqlDatabase &db, const QString &quotedColumn);

// A text compared as a number the way the file does it: its leading number,
// or 0 (the server's own cast refuses text that is not a number). With
// notBlank, a blank or NULL text is no number at all.
QString asNumber(const QSqlDatabase &db, const QString &expression, bool notBlank = false);

// The server refused a transaction for a concurrent one: it may be run again.
bool isConcurrencyFailure(const QSqlError &error);
bool isConcurrencyFailure(const QString &nativeCode);

// Opens a transaction that reads one moment of the store, whatever its
// other users write meanwhile.
QString beginSnapshot(const QSqlDatabase &db);

// Whether the store's tables end with a rowid column of their own (the
// server's; the file's rowid is hidden): the table's columns end before it.
bool hasRowIdColumn(const QSqlDatabase &db);

// After rows were renumbered: new rows of the table are numbered above the
// highest (a server numbers them from a sequence; the file does so itself).
bool continueRowNumbers(const QSqlDatabase &db, const QString &table);

// A number that changes whenever another copy of the program changed the
// bookings (on a server, whenever anyone did); -1 when it cannot be read.
qint64 changeCounter(const QSqlDatabase &db);

} // namespace SqlDialect
