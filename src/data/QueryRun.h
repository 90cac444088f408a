#pragma once

#include "data/DataSource.h"
#include "data/ErrorText.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

// Prepares sql on query, binds values in order and runs it, rows read
// forward only. False with the database's words in error (a dropped
// server connection said as such), noted for a transaction that may run
// again.
inline bool runQuery(QSqlQuery &query, const QString &sql, const QVariantList &values, QString *error)
{
    query.setForwardOnly(true);
    if (query.prepare(sql)) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        if (query.exec())
            return true;
    }
    setError(error, failureOf(query));
    noteFailure(query.lastError());
    return false;
}
