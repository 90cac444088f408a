/*
 * Chooses between PostgreSQL's and SQLite's wording by the connection's driver; whatever is not
 * QPSQL is treated as the file. Most functions only return SQL text for the caller to run, while
 * changeCounter() and continueRowNumbers() run their statement themselves.
 */
#include "data/SqlDialect.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace SqlDialect {

bool isServer(const QSqlDatabase &db)
{
    return db.driverName() == QLatin1String("QPSQL");
}

bool isServer(const QString &connectionName)
{
    // Looks the connection up without opening it; its driver name is known even while closed.
    return isServer(QSqlDatabase::database(connectionName, false));
}

QString beginWrite(const QSqlDatabase &db)
{
    return isServer(db) ? QStringLiteral("BEGIN ISOLATION LEVEL SERIALIZABLE") : QStringLiteral("BEGIN IMMEDIATE");
}

QString distinctList(const QSqlDatabase &db, const QString &quotedColumn)
{
    return isServer(db) ? QStringLiteral("string_agg(DISTINCT %1, ',')").arg(quotedColumn)
                        : QStringLiteral("group_concat(DISTINCT %1)").arg(quotedColumn);
}

// In the file, CAST reads '12x' as 12 and 'abc' as 0. With notBlank, the CASE has no ELSE, so a
// blank or NULL text gives NULL and meets no comparison. The expression is put in as it stands.
QString asNumber(const QSqlDatabase &db, const QString &expression, bool notBlank)
{
    if (!isServer(db))
        return notBlank ? QStringLiteral("(CASE WHEN trim(%1) <> '' THEN CAST(%1 AS REAL) END)").arg(expression)
                        : QStringLiteral("CAST(%1 AS REAL)").arg(expression);
    // talvoris_number() is made with the school's tables.
    const QString text = QStringLiteral("CAST(%1 AS text)").arg(expression);
    return notBlank ? QStringLiteral("(CASE WHEN trim(%1) <> '' THEN talvoris_number(%1) END)").arg(text)
                    : QStringLiteral("talvoris_number(%1)").arg(text);
}

bool isConcurrencyFailure(const QString &nativeCode)
{
    // serialization_failure and deadlock_detected
    return nativeCode == QLatin1String("40001") || nativeCode == QLatin1String("40P01");
}

bool isConcurrencyFailure(const QSqlError &error)
{
    return isConcurrencyFailure(error.nativeErrorCode());
}

qint64 changeCounter(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // On a server every change of our tables advances a sequence (a
    // trigger); the file counts the commits of other connections itself.
    const bool read = isServer(db) ? query.exec(QStringLiteral("SELECT last_value FROM talvoris_changes"))
                                   : query.exec(QStringLiteral("PRAGMA data_version"));
    return read && query.next() ? query.value(0).toLongLong() : -1;
}

QString beginSnapshot(const QSqlDatabase &db)
{
    return isServer(db) ? QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY") : QStringLiteral("BEGIN");
}

bool hasRowIdColumn(const QSqlDatabase &db)
{
    return isServer(db);
}

bool continueRowNumbers(const QSqlDatabase &db, const QString &table)
{
    if (!isServer(db))
        return true;
    // The table is one of ours, never user input.
    QSqlQuery sequence(db);
    // With 40 as the highest rowid, the next row gets 41. On an empty table max() is NULL, and
    // setval() then leaves the sequence as it was.
    return sequence.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'rowid'), "
                                        "(SELECT max(rowid) FROM %1))")
                             .arg(table));
}

} // namespace SqlDialect
