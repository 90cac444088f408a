#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtGlobal>
#include <memory>

class QSqlQuery;

struct sqlite3;
struct sqlite3_stmt;

// The sqlite3 handle under an open Qt SQLite connection; null when closed.
sqlite3 *sqliteHandle(const QString &connectionName);

// A mark that changes whenever the database does, through this connection
// or another; empty when closed. What was read under an equal mark is
// still true.
QString changeMark(const QString &connectionName);

// Rows of a query on an open Qt SQLite connection read through SQLite
// itself, for scans of every booking: Qt's driver converts each text to
// UTF-16 inside SQLite, which costs more than the scan. On a server the
// same rows come through Qt's driver.
class FastRows
{
public:
    FastRows(const QString &connectionName, const QByteArray &sql);
    ~FastRows();
    FastRows(const FastRows &) = delete;
    FastRows &operator=(const FastRows &) = delete;

    bool bind(int position, const QString &text); // from 1
    // The next row; false at the end or on an error (see failed()).
    bool next();
    bool failed() const { return !m_error.isEmpty(); }
    QString errorMessage() const { return m_error; }

    bool isNull(int column) const;
    QString text(int column) const;
    // The text as UTF-8, as SQLite stores it: no conversion for a scan
    // that only compares. Valid until the next row.
    QByteArrayView bytes(int column) const;
    int integer(int column) const;
    qint64 integer64(int column) const;

private:
    std::unique_ptr<QSqlQuery> m_query; // on a server
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_error;
    mutable QVector<QByteArray> m_converted; // on a server: bytes() of the row
};
