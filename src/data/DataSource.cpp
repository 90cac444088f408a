/*
 * Holds a selection's rows in memory under a cursor and writes changes back one row at a time;
 * free functions build the SQL, count rows and run transactions. setSelection() only stores what
 * to read, and refresh() must run before there are rows to move over. Deleted rows stay in m_rows,
 * flagged in m_deleted, so that the row vectors keep matching indexes. Failed statements of a
 * DataSource go through failureOf(), which records the engine's code; inTransaction() reads that
 * code to decide on a second attempt.
 */
#include "data/DataSource.h"
#include "data/ErrorText.h"
#include "data/Store.h"

#include <QCoreApplication>

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

// Doubling the inner quotes keeps the name a single identifier: a"b becomes "a""b".
QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

static QString whereClause(const QVector<Condition> &conditions);

namespace {

// The engine's code of the last statement of ours that failed: a
// transaction the server refused for a concurrent one is run again.
QString lastFailureCode;

// The words of a failure, or what a dropped connection leaves unsaid.
QString reasonOf(const QSqlError &error, bool connectionOpen)
{
    // An open connection's own words stand alone. In the other cases the lost-connection message
    // leads, followed by the driver's text on a new line if there is one.
    const QString text = error.text().trimmed();
    if (!text.isEmpty() && connectionOpen)
        return text;
    return QCoreApplication::translate("DataSource", "انقطع الاتصال بقاعدة بيانات الزيارات. أعد المحاولة حين يعود.")
           + (text.isEmpty() ? QString() : "\r\n" + text);
}

} // namespace

// Each call overwrites the code before it, so the last failure noted inside a transaction's work
// decides whether it runs again.
void noteFailure(const QSqlError &error)
{
    lastFailureCode = error.nativeErrorCode();
}

QString failureOf(const QSqlQuery &query)
{
    noteFailure(query.lastError());
    return reasonOf(query.lastError(), query.driver() && query.driver()->isOpen());
}

void DataSource::fail(const QSqlQuery &query)
{
    m_error = failureOf(query);
}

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

// The old rows are dropped before the query runs, so a failed refresh looks like an empty
// selection; only the return value and errorMessage() tell them apart.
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
        fail(query);
        return false;
    }
    for (const Condition &condition : m_conditions)
        query.addBindValue(condition.value);
    if (!query.exec()) {
        fail(query);
        return false;
    }
    // A server's tables end with a rowid column of their own, which "*"
    // repeats: the columns are the table's own.
    const QSqlRecord record = query.record();
    // Column 0 is the rowid asked for in front. For a table with columns a, b, c a server gives
    // rowid, a, b, c, rowid: count 5, end becomes 4, and 1 to 3 are kept. The file gives four
    // columns and end stays 4.
    int end = record.count();
    if (end > 1 && record.fieldName(end - 1) == QLatin1String("rowid") && Store::of(database()).hasRowIdColumn())
        --end;
    for (int i = 1; i < end; ++i)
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

// Steps at least once, then on over deleted rows, and stops at m_rows.size() at the latest. From
// -1 it reaches the first remaining row, which is how moveFirst() works.
void DataSource::moveNext()
{
    do {
        if (m_position < m_rows.size())
            ++m_position;
    } while (m_position < m_rows.size() && m_deleted[m_position]);
}

// The mirror of moveNext(): with no remaining row before the cursor it stops at -1.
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
    // Starts past the last row and steps back. When no row remains the cursor is put at the end
    // instead of before the beginning, so that atEnd() holds.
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
    // An unknown column gives -1 here, which field(int) answers with a null value.
    return field(int(m_columns.indexOf(column)));
}

bool DataSource::addRow(const QVector<QVariant> &values)
{
    m_error.clear();
    QSqlQuery query(database());
    // Asked of the database, not taken from m_columns, which only refresh() fills: setTable() and
    // addRow() work without a read. With five columns and three values the statement names the
    // first three columns. The new row appears in the selection after the next refresh().
    const QStringList columns = tableColumns(m_connection, m_table);
    QStringList names, marks;
    for (int i = 0; i < columns.size() && i < values.size(); ++i) {
        names << quoteIdentifier(columns[i]);
        marks << "?";
    }
    if (!query.prepare("INSERT INTO " + quoteIdentifier(m_table) + " (" + names.join(", ") + ") VALUES ("
                       + marks.join(", ") + ")")) {
        fail(query);
        return false;
    }
    for (int i = 0; i < names.size(); ++i)
        query.addBindValue(values[i]);
    if (!query.exec()) {
        fail(query);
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
    // IS NOT DISTINCT FROM treats two NULLs as equal; with = a row holding a NULL column could
    // never be matched.
    for (const QString &column : std::as_const(m_columns))
        sql += " AND " + quoteIdentifier(column) + " IS NOT DISTINCT FROM ?";
    QSqlQuery query(database());
    if (!query.prepare(sql)) {
        fail(query);
        return false;
    }
    // Binding follows the statement: the new value, the rowid, then the row as read. A table of
    // three columns takes five values.
    query.addBindValue(value);
    query.addBindValue(m_rowIds[m_position]);
    for (const QVariant &stored : std::as_const(m_rows[m_position]))
        query.addBindValue(stored);
    if (!query.exec()) {
        fail(query);
        return false;
    }
    // No match is not an SQL error, so the message is set here. No failure code is noted, so this
    // alone does not make inTransaction() try again.
    if (query.numRowsAffected() != 1) {
        m_error = QCoreApplication::translate("DataSource",
                                              "تغير هذا السجل أو حُذف في نسخة أخرى من البرنامج منذ عُرض، فلم يُعدَّل.");
        return false;
    }
    // The copy in memory must follow the table, or the next edit or delete of this row would
    // compare with the old value and be refused.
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
        sql += " AND " + quoteIdentifier(column) + " IS NOT DISTINCT FROM ?";
    QSqlQuery query(database());
    if (!query.prepare(sql)) {
        fail(query);
        return false;
    }
    query.addBindValue(m_rowIds[m_position]);
    for (const QVariant &value : std::as_const(m_rows[m_position]))
        query.addBindValue(value);
    if (!query.exec()) {
        fail(query);
        return false;
    }
    if (query.numRowsAffected() != 1) {
        m_error = QCoreApplication::translate("DataSource",
                                              "تغير هذا السجل أو حُذف في نسخة أخرى من البرنامج منذ عُرض، فلم يُحذف.");
        return false;
    }
    // The row is flagged, not removed: the cursor keeps its index, and moveNext() goes on to the
    // following row.
    m_deleted[m_position] = true;
    return true;
}

DataSource::Mark DataSource::mark() const
{
    return {m_position, m_deleted};
}

void DataSource::rewind(const Mark &mark)
{
    // A mark whose flags do not match the present number of rows belongs to another read, and is
    // ignored.
    if (mark.deleted.size() != m_deleted.size())
        return;
    m_position = mark.position;
    m_deleted = mark.deleted;
}

bool DataSource::deleteToEnd()
{
    while (!atEnd()) {
        // Rows already deleted are stepped over. At the first failure the cursor stays on the
        // refused row with m_error set, while rows deleted before it keep their flags; rewind()
        // takes those back after a rollback.
        if (currentValid() && !deleteCurrent())
            return false;
        moveNext();
    }
    return true;
}

// Writes one placeholder for each condition, in order, and callers must bind the values in that
// same order. An Equal on a and a NotEqual on b give WHERE "a" = ? AND "b" <> ?; no conditions
// give no WHERE at all.
static QString whereClause(const QVector<Condition> &conditions)
{
    QStringList where;
    for (const Condition &condition : conditions)
        where << quoteIdentifier(condition.column) + (condition.op == Condition::Equal ? " = ?" : " <> ?");
    return where.isEmpty() ? QString() : " WHERE " + where.join(" AND ");
}

// The columns text goes into the statement as it is, so it must already be valid SQL; table and
// order columns are quoted here.
QString selectionSql(const QString &table, const QVector<Condition> &conditions, const QStringList &orderBy,
                     const QString &columns)
{
    QString sql = "SELECT " + columns + " FROM " + quoteIdentifier(table) + whereClause(conditions);
    // Without an order, rows come in stored order, as a table scan yields them.
    QStringList order;
    // Empty values first, as the file orders them, on a server too.
    for (const QString &column : orderBy)
        order << quoteIdentifier(column) + " NULLS FIRST";
    order << "rowid";
    return sql + " ORDER BY " + order.join(", ");
}

QStringList tableColumns(const QString &connectionName, const QString &table)
{
    const QSqlRecord record = QSqlDatabase::database(connectionName, false).record(table);
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    // A server's table ends with its own rowid column (the file's is hidden).
    if (Store::of(connectionName).hasRowIdColumn() && columns.size() > 1 && columns.last() == QLatin1String("rowid"))
        columns.removeLast();
    return columns;
}

bool countRowsAndInWeek(const QString &connectionName, const QString &table, const QVector<Condition> &conditions,
                        const Condition &week, int &rows, int &inWeek)
{
    // Set first, so that each early return leaves -1 in both counts.
    rows = inWeek = -1;
    QSqlQuery query(QSqlDatabase::database(connectionName, false));
    if (!query.prepare("SELECT COUNT(*), SUM(CASE WHEN " + quoteIdentifier(week.column)
                       + " = ? THEN 1 ELSE 0 END) FROM " + quoteIdentifier(table) + whereClause(conditions)))
        return false;
    // The week's placeholder stands in the select list, before those of WHERE, so its value is
    // bound first.
    query.addBindValue(week.value);
    for (const Condition &condition : conditions)
        query.addBindValue(condition.value);
    if (!query.exec() || !query.next())
        return false;
    rows = query.value(0).toInt();
    inWeek = query.value(1).toInt(); // no rows: NULL, which is 0
    return true;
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

bool inTransaction(const QString &connectionName, const std::function<bool()> &work, QString *error, bool *contended,
                   bool *commitUnknown)
{
    // On the file, IMMEDIATE takes the write lock at once: a second copy of
    // the program waits for it within the busy timeout instead of failing at
    // its first write. On a server the transaction is serializable, and one
    // refused for a concurrent one runs once more: work then reads again
    // what it checks.
    QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    const Store &store = Store::of(db);
    setError(error, {});
    if (contended)
        *contended = false;
    if (commitUnknown)
        *commitUnknown = false;
    // The second pass is reached only through a concurrency failure, of a statement in work or of
    // the commit; other failures return at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlQuery begin(db);
        if (!begin.exec(store.beginWrite())) {
            setError(error, reasonOf(begin.lastError(), db.isOpen()));
            return false;
        }
        begin.finish();
        // Cleared for each attempt, so that a code left by an earlier failure cannot cause another
        // run.
        lastFailureCode.clear();
        if (!work()) {
            db.rollback();
            store.recoverAfterFailedWrite(db);
            if (store.isConcurrencyFailure(lastFailureCode))
                continue;
            return false;
        }
        if (db.commit())
            return true;
        // Kept before the rollback, which can replace the connection's last error.
        const QSqlError refused = db.lastError();
        // Not run again: the server may already have stored the changes, and a second run could
        // write them twice.
        if (!db.isOpen()) {
            if (commitUnknown)
                *commitUnknown = true;
            setError(error, reasonOf(refused, false));
            return false;
        }
        db.rollback();
        store.recoverAfterFailedWrite(db);
        setError(error, reasonOf(refused, db.isOpen()));
        if (!store.isConcurrencyFailure(refused))
            return false;
        lastFailureCode = refused.nativeErrorCode();
    }
    // Reached only when both attempts were refused; lastFailureCode holds the code of the second.
    if (contended)
        *contended = store.isConcurrencyFailure(lastFailureCode);
    return false;
}
