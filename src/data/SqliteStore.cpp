#include "data/SqliteStore.h"

#include <QSqlQuery>
#include <QVariant>

QString SqliteStore::distinctList(const QString &quotedColumn) const
{
    return QStringLiteral("group_concat(DISTINCT %1)").arg(quotedColumn);
}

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
