#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class QSqlError;
class QSqlQuery;

// One condition of a selection. The engine's null rule holds for both
// operators: a comparison with NULL is never true, so NotEqual never
// selects a row whose column is NULL.
struct Condition
{
    enum Op { Equal, NotEqual };
    QString column;
    QVariant value;
    Op op = Equal;
};

// A named data source: a connection, a current selection and a cursor over
// its rows. Values always reach the engine as bound parameters.
class DataSource
{
public:
    explicit DataSource(const QString &connectionName = {});

    void setTable(const QString &table);
    void setSelection(const QString &table, const QVector<Condition> &conditions, const QStringList &orderBy = {});

    // Runs the selection again; the cursor is on the first row, or at the end.
    bool refresh();

    bool atEnd() const { return m_position >= m_rows.size(); }
    bool atBeginning() const { return m_position < 0; }
    void moveNext();
    void movePrevious();
    void moveFirst();
    void moveLast();
    int rowCount() const;

    // The current row's value; null at either end.
    QVariant field(int position) const;
    QVariant field(const QString &column) const;

    // Adds a whole row: values by column position, missing ones NULL.
    bool addRow(const QVector<QVariant> &values);
    bool editCurrent(int position, const QVariant &value);
    // Removes the current row; the cursor stays on its place, so that a
    // move next reaches the following row.
    bool deleteCurrent();
    // Deletes every row from the cursor to the end of the selection.
    bool deleteToEnd();

    QString errorMessage() const { return m_error; }

    // Where the cursor is and which rows are gone: a transaction run again
    // starts from where the first attempt did.
    struct Mark
    {
        qsizetype position;
        QVector<bool> deleted;
    };
    Mark mark() const;
    void rewind(const Mark &mark);

private:
    void fail(const QSqlQuery &query);
    bool currentValid() const { return m_position >= 0 && m_position < m_rows.size() && !m_deleted[m_position]; }
    QSqlDatabase database() const;

    QString m_connection;
    QString m_table;
    QVector<Condition> m_conditions;
    QStringList m_orderBy;
    QStringList m_columns;
    QVector<QVector<QVariant>> m_rows;
    QVector<qint64> m_rowIds;
    QVector<bool> m_deleted;
    qsizetype m_position = 0;
    QString m_error;
};

// The columns of a table of ours, in order, as the file has them.
QStringList tableColumns(const QString &connectionName, const QString &table);

// Double-quotes an identifier for SQL (Arabic column names included).
QString quoteIdentifier(const QString &name);

// The query a selection runs: its conditions as parameters, bound in order,
// then rowid breaking ties of the order.
QString selectionSql(const QString &table, const QVector<Condition> &conditions, const QStringList &orderBy,
                     const QString &columns = QStringLiteral("*"));

// SELECT COUNT(*) of a table under conditions (null rule as above); -1 on error.
int countRows(const QString &connectionName, const QString &table, const QVector<Condition> &conditions);
// The rows of the conditions and, in the same read, how many of them also
// meet week (an Equal condition); -1 each when they cannot be read.
bool countRowsAndInWeek(const QString &connectionName, const QString &table, const QVector<Condition> &conditions,
                        const Condition &week, int &rows, int &inWeek);

// Runs work inside one transaction of the connection; rolls back when it
// returns false or the commit fails. On a server, a transaction refused for
// a concurrent one is run once more (work must be able to run twice).
// error: why it could not begin or commit (empty when a statement inside
// it failed: its source says why); contended: a concurrent one won, twice;
// commitUnknown: the connection was lost during the commit, so whether it
// took is not known (a server may have stored it before the line broke).
bool inTransaction(const QString &connectionName, const std::function<bool()> &work, QString *error = nullptr,
                   bool *contended = nullptr, bool *commitUnknown = nullptr);
// A statement of a transaction failed: its code decides whether the
// transaction is run again.
void noteFailure(const QSqlError &error);
// The words of a failed query, noted as above; a connection the server
// dropped, which leaves no words of its own, is said as such (a failed read
// must never pass for an empty one).
QString failureOf(const QSqlQuery &query);
