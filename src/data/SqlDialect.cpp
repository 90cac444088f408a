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

} // namespace SqlDialect
