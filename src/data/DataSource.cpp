#include "data/DataSource.h"

#include <QCoreApplication>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

static QString whereClause(const QVector<Condition> &conditions);

DataSource::DataSource(const QString &connectionName) : m_connection(connectionName) {}

QSqlDatabase DataSource::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void DataSource::setTable(const QString &table)
{
    setSelection(table, {}, {});
}

void DataSource::setSelection(const QString &table, const QVector<Condition> &conditions, const QStringList &orderBy)
{
    m_table = table;
    m_conditions = conditions;
    m_orderBy = orderBy;
}

bool DataSource::refresh()
{
    m_rows.clear();
    m_rowIds.clear();
    m_deleted.clear();
    m_columns.clear();
    m_position = 0;
    m_error.clear();

    const QString sql = selectionSql(m_table, m_conditions, m_orderBy, QStringLiteral("rowid, *"));

    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        m_error = query.lastError().text();
        return false;
    }
    for (const Condition &condition : m_conditions)
        query.addBindValue(condition.value);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return false;
    }
    const QSqlRecord record = query.record();
    for (int i = 1; i < record.count(); ++i)
        m_columns << record.fieldName(i);
    while (query.next()) {
        m_rowIds << query.value(0).toLongLong();
        QVector<QVariant> row(m_columns.size());
        for (int i = 0; i < m_columns.size(); ++i)
            row[i] = query.value(i + 1);
        m_rows << row;
    }
    m_deleted.fill(false, m_rows.size());
    return true;
}

int DataSource::rowCount() const
{
    return int(std::count(m_deleted.begin(), m_deleted.end(), false));
}

void DataSource::moveNext()
{
    do {
        if (m_position < m_rows.size())
            ++m_position;
    } while (m_position < m_rows.size() && m_deleted[m_position]);
}

void DataSource::movePrevious()
{
    do {
        if (m_position >= 0)
            --m_position;
    } while (m_position >= 0 && m_deleted[m_position]);
}

void DataSource::moveFirst()
{
    m_position = -1;
    moveNext();
}

void DataSource::moveLast()
{
    m_position = m_rows.size();
    movePrevious();
    if (m_position < 0)
        m_position = m_rows.size();
}

QVariant DataSource::field(int position) const
{
    if (!currentValid() || position < 0 || position >= m_columns.size())
        return {};
    return m_rows[m_position][position];
}

QVariant DataSource::field(const QString &column) const
{
    return field(int(m_columns.indexOf(column)));
}

bool DataSource::addRow(const QVector<QVariant> &values)
{
    m_error.clear();
    QSqlQuery query(database());
    const QSqlRecord record = database().record(m_table);
    QStringList names, marks;
    for (int i = 0; i < record.count() && i < values.size(); ++i) {
        names << quoteIdentifier(record.fieldName(i));
        marks << "?";
    }
    if (!query.prepare("INSERT INTO " + quoteIdentifier(m_table) + " (" + names.join(", ") + ") VALUES ("
                       + marks.join(", ") + ")")) {
        m_error = query.lastError().text();
        return false;
    }
    for (int i = 0; i < names.size(); ++i)
        query.addBindValue(values[i]);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return false;
    }
    return true;
}

bool DataSource::editCurrent(int position, const QVariant &value)
{
    m_error.clear();
    if (!currentValid() || position < 0 || position >= m_columns.size())
        return false;
    // Only the row as it was read, as for a delete.
    QString sql =
        "UPDATE " + quoteIdentifier(m_table) + " SET " + quoteIdentifier(m_columns[position]) + " = ? WHERE rowid = ?";
    for (const QString &column : std::as_const(m_columns))
        sql += " AND " + quoteIdentifier(column) + " IS ?";
    QSqlQuery query(database());
    if (!query.prepare(sql)) {
        m_error = query.lastError().text();
        return false;
    }
    query.addBindValue(value);
    query.addBindValue(m_rowIds[m_position]);
    for (const QVariant &stored : std::as_const(m_rows[m_position]))
        query.addBindValue(stored);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return false;
    }
    if (query.numRowsAffected() != 1) {
        m_error = QCoreApplication::translate("DataSource",
                                              "تغير هذا السجل أو حُذف في نسخة أخرى من البرنامج منذ عُرض، فلم يُعدَّل.");
        return false;
    }
    m_rows[m_position][position] = value;
    return true;
}

bool DataSource::deleteCurrent()
{
    m_error.clear();
    if (!currentValid())
        return false;
    // Only the row as it was read: another copy of the program may have
    // deleted it meanwhile and written a new row under the same rowid.
    QString sql = "DELETE FROM " + quoteIdentifier(m_table) + " WHERE rowid = ?";
    for (const QString &column : std::as_const(m_columns))
        sql += " AND " + quoteIdentifier(column) + " IS ?";
    QSqlQuery query(database());
    if (!query.prepare(sql)) {
        m_error = query.lastError().text();
        return false;
    }
    query.addBindValue(m_rowIds[m_position]);
    for (const QVariant &value : std::as_const(m_rows[m_position]))
        query.addBindValue(value);
    if (!query.exec()) {
        m_error = query.lastError().text();
        return false;
    }
    if (query.numRowsAffected() != 1) {
        m_error = QCoreApplication::translate("DataSource",
                                              "تغير هذا السجل أو حُذف في نسخة أخرى من البرنامج منذ عُرض، فلم يُحذف.");
        return false;
    }
    m_deleted[m_position] = true;
    return true;
}

bool DataSource::deleteToEnd()
{
    while (!atEnd()) {
        if (currentValid() && !deleteCurrent())
            return false;
        moveNext();
    }
    return true;
}

static QString whereClause(const QVector<Condition> &conditions)
{
    QStringList where;
    for (const Condition &condition : conditions)
        where << quoteIdentifier(condition.column) + (condition.op == Condition::Equal ? " = ?" : " <> ?");
    return where.isEmpty() ? QString() : " WHERE " + where.join(" AND ");
}

QString selectionSql(const QString &table, const QVector<Condition> &conditions, const QStringList &orderBy,
                     const QString &columns)
{
    QString sql = "SELECT " + columns + " FROM " + quoteIdentifier(table) + whereClause(conditions);
    // Without an order, rows come in stored order, as a table scan yields them.
    QStringList order;
    for (const QString &column : orderBy)
        order << quoteIdentifier(column);
    order << "rowid";
    return sql + " ORDER BY " + order.join(", ");
}

int countRows(const QString &connectionName, const QString &table, const QVector<Condition> &conditions)
{
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (!query.prepare("SELECT COUNT(*) FROM " + quoteIdentifier(table) + whereClause(conditions)))
        return -1;
    for (const Condition &condition : conditions)
        query.addBindValue(condition.value);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool inTransaction(const QString &connectionName, const std::function<bool()> &work)
{
    // IMMEDIATE takes the write lock at once: a second copy of the program
    // waits for it within the busy timeout instead of failing at its first write.
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery begin(db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    begin.finish();
    if (!work()) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}
