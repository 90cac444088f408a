#pragma once

#include "data/Store.h"

// Our tables in the SQLite file of the data folder (VisitsDatabase opens it).
class SqliteStore : public Store
{
public:
    bool isShared() const override { return false; }
    QString beginWrite() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QString beginSnapshot() const override { return QStringLiteral("BEGIN"); }
    // A second copy waits for the write lock within the busy timeout: no
    // transaction is refused for another.
    bool isConcurrencyFailure(const QString &) const override { return false; }
    using Store::isConcurrencyFailure;
    QString distinctList(const QString &quotedColumn) const override;
    QString asNumber(const QString &expression, bool notBlank = false) const override;
    bool hasRowIdColumn() const override { return false; }
    bool continueRowNumbers(const QSqlDatabase &, const QString &) const override { return true; }
    qint64 changeCounter(const QSqlDatabase &db) const override;
};
