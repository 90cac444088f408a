#pragma once

#include "data/ServerAddress.h"
#include "data/Store.h"

#include <QString>

// Our tables on a PostgreSQL server: one schema per school, the same tables,
// columns and column order as the file, each ending with a rowid column of
// its own that keeps the rows' order (the file's rowid). Every change of a
// table advances a counter and tells the school's channel.
class PostgresStore : public Store
{
public:
    // Opens the named connection on the server and the school's schema, and
    // makes the schema and its tables when missing. error says why not, in
    // Arabic, without a password.
    static bool open(const QString &connectionName, const ServerAddress &address, QString *error);

    // When the connection is a server's that was lost (the server restarted,
    // the network came back), opens it again as the process's store says.
    // True when it was opened again; false when it was not lost or is still
    // out of reach.
    static bool reopenIfLost(const QString &connectionName);

    QString beginWrite() const override { return QStringLiteral("BEGIN ISOLATION LEVEL SERIALIZABLE"); }
    QString beginSnapshot() const override { return QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"); }
    bool isConcurrencyFailure(const QString &nativeCode) const override;
    using Store::isConcurrencyFailure;
    QString distinctList(const QString &quotedColumn) const override;
    QString asNumber(const QString &expression, bool notBlank = false) const override;
    bool hasRowIdColumn() const override { return true; }
    bool continueRowNumbers(const QSqlDatabase &db, const QString &table) const override;
    qint64 changeCounter(const QSqlDatabase &db) const override;
    QString changeMark(const QSqlDatabase &db) const override;
    bool subscribe(const QSqlDatabase &db, const QString &channel) const override;
    bool inUnfinishedChange(const QSqlDatabase &) const override { return false; }
    // Through a file of this computer: the server's rows are copied into
    // it (its tables made first), or a backup's rows replace the server's.
    CopyFailure backUpInto(const QSqlDatabase &db, const QString &emptyFile, QString *error) const override;
    // Through a file connection of its own, row by row.
    bool replaceRowsFrom(const QSqlDatabase &db, const QString &backupFile, QString *error) const override;
    // The school's schema on the same server, as this process chose it.
    bool openAnother(const QSqlDatabase &db, const QString &name, QString *error) const override;
    // Reading stays open to all; writing waits for the end.
    QStringList lockOthersOut() const override;
};
