/*
 * Reads query rows by one of two routes, chosen in the constructor: SQLite's own statement when
 * the connection yields a sqlite3 handle, otherwise a QSqlQuery. A set m_query marks the second
 * route, and the methods test it first. Values are bound before the first next(), and columns are
 * read only after next() has returned true. An error ends the rows just as the last row does, so
 * the caller asks failed() after the loop.
 */
#include "data/FastRows.h"
#include "data/Store.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

sqlite3 *sqliteHandle(const QString &connectionName)
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.isOpen())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    // The type name tells whose handle this is; another driver's must not be cast to sqlite3, so
    // it gives null and leads to the Qt route.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

QString changeMark(const QString &connectionName)
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    return db.isOpen() ? Store::of(db).changeMark(db) : QString();
}

FastRows::FastRows(const QString &connectionName, const QByteArray &sql) : m_db(sqliteHandle(connectionName))
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!m_db && db.isOpen()) {
        m_query = std::make_unique<QSqlQuery>(db);
        m_query->setForwardOnly(true);
        if (!m_query->prepare(QString::fromUtf8(sql)))
            m_error = m_query->lastError().text();
        return;
    }
    if (!m_db) {
        m_error = QStringLiteral("no open database");
        return;
    }
    // On an error m_statement stays null, and bind() and next() then return false.
    if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
}

FastRows::~FastRows()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
}

bool FastRows::bind(int position, const QString &text)
{
    if (m_query) {
        // Qt counts placeholders from 0 and SQLite from 1: position 1 is Qt's 0.
        m_query->bindValue(position - 1, text);
        return true;
    }
    if (!m_statement)
        return false;
    const QByteArray bytes = text.toUtf8();
    // SQLITE_TRANSIENT has SQLite copy the text, since bytes is gone when this returns.
    return sqlite3_bind_text(m_statement, position, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT)
           == SQLITE_OK;
}

bool FastRows::next()
{
    if (m_query) {
        if (!m_error.isEmpty())
            return false;
        // The first call runs the query, after the values are bound; later calls find it active
        // and just move on.
        if (!m_query->isActive() && !m_query->exec()) {
            m_error = m_query->lastError().text();
            return false;
        }
        if (m_query->next())
            return true;
        if (m_query->lastError().isValid())
            m_error = m_query->lastError().text();
        return false;
    }
    if (!m_statement)
        return false;
    const int status = sqlite3_step(m_statement);
    if (status == SQLITE_ROW)
        return true;
    if (status != SQLITE_DONE)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    return false;
}

bool FastRows::isNull(int column) const
{
    if (m_query)
        return m_query->isNull(column);
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

QString FastRows::text(int column) const
{
    if (m_query)
        return m_query->value(column).toString();
    // The text is asked for before its length, so that the length is that of the UTF-8 form. SQL
    // NULL gives a null string.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return bytes ? QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column)) : QString();
}

QByteArrayView FastRows::bytes(int column) const
{
    if (m_query) {
        if (m_converted.size() <= column)
            m_converted.resize(column + 1);
        // A view needs bytes that outlive this call, so the converted text is kept by column;
        // asking for column 2 first makes room for 0 to 2.
        m_converted[column] = m_query->value(column).toString().toUtf8();
        return m_converted[column];
    }
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return bytes ? QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column)) : QByteArrayView();
}

int FastRows::integer(int column) const
{
    if (m_query)
        return m_query->value(column).toInt();
    return sqlite3_column_int(m_statement, column);
}

qint64 FastRows::integer64(int column) const
{
    if (m_query)
        return m_query->value(column).toLongLong();
    return sqlite3_column_int64(m_statement, column);
}
