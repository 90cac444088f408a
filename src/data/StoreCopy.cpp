/*
 * Replaces the rows of the program's tables on one connection by those of another. Both ways in
 * share one path: the source is read inside a snapshot, each table of the target is emptied and
 * refilled in batches, and a seeding step runs last. One way opens the target's write transaction
 * itself, the other works inside its caller's. As old rows are deleted before new ones arrive,
 * only rolling that transaction back undoes a copy that failed halfway.
 */
#include "data/StoreCopy.h"

#include "data/ErrorText.h"
#include "data/BookingTables.h"
#include "data/DataSource.h"
#include "data/Store.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <functional>

namespace StoreCopy {
namespace {

// The texts of this file, under its own context for the translation.
struct StoreCopyText
{
    Q_DECLARE_TR_FUNCTIONS(StoreCopy)
};

// Rows per INSERT: few statements, well under either engine's limit of
// parameters.
constexpr int RowsPerStatement = 200;

// Needs an open write transaction on the target: a false return can leave the table empty or part
// filled. The count is added to rows, not set, so it sums over the tables.
bool copyTable(const QString &table, QSqlDatabase &from, const QString &toConnection, qint64 &rows, QString *error)
{
    const QStringList columns = tableColumns(from.connectionName(), table);
    const BookingTables::Table *format = BookingTables::find(table);
    // Only a table whose entry says it is not of the format may lack columns in the source; any
    // other falls to the check below and fails the copy. The target's rows still go, or old ones
    // would stay beside the copied data.
    if (columns.isEmpty() && format && !format->ofTheFormat) {
        // A table added since the source was made (a backup of an earlier
        // release): it had no rows.
        QSqlQuery empty(QSqlDatabase::database(toConnection, false));
        if (!empty.exec("DELETE FROM " + table)) {
            setError(error, empty.lastError().text());
            return false;
        }
        return true;
    }
    // The lists are compared in order, so the same columns in another order are refused too.
    if (columns.isEmpty() || columns != tableColumns(toConnection, table)) {
        setError(error, StoreCopyText::tr("الجدول %1 ليس كما يعرفه البرنامج في أحد الطرفين.").arg(table));
        return false;
    }
    QStringList quoted;
    for (const QString &column : columns)
        quoted << quoteIdentifier(column);
    QSqlQuery read(from);
    read.setForwardOnly(true);
    if (!read.exec("SELECT " + quoted.join(", ") + " FROM " + table + " ORDER BY rowid")) {
        setError(error, read.lastError().text());
        return false;
    }
    QSqlDatabase to = QSqlDatabase::database(toConnection, false);
    QSqlQuery write(to);
    if (!write.exec("DELETE FROM " + table)) {
        setError(error, write.lastError().text());
        return false;
    }
    const QString rowMarks = "(" + QStringList(columns.size(), QStringLiteral("?")).join(", ") + ")";
    const QString head = "INSERT INTO " + table + " (" + quoted.join(", ") + ") VALUES ";
    QVector<QVariant> pending;
    // Writes the pending values as one INSERT, prepared anew because the number of rows can
    // differ: 450 rows go as 200, 200 and 50. With nothing pending it succeeds without a
    // statement, as for an empty table or one of exactly 400 rows.
    const auto flush = [&]() {
        const qsizetype count = pending.size() / columns.size();
        if (count == 0)
            return true;
        if (!write.prepare(head + QStringList(count, rowMarks).join(", "))) {
            setError(error, write.lastError().text());
            return false;
        }
        for (const QVariant &value : std::as_const(pending))
            write.addBindValue(value);
        if (!write.exec()) {
            setError(error, write.lastError().text());
            noteFailure(write.lastError());
            return false;
        }
        rows += count;
        pending.clear();
        return true;
    };
    while (read.next()) {
        for (int c = 0; c < columns.size(); ++c)
            pending << read.value(c);
        if (pending.size() >= RowsPerStatement * columns.size() && !flush())
            return false;
    }
    // next() returns false at the end and on an error alike; unchecked, a read cut short would
    // pass for a whole table.
    if (read.lastError().isValid()) {
        setError(error, read.lastError().text());
        return false;
    }
    return flush();
}

// Every table's rows, inside the target's open transaction.
bool copyTables(QSqlDatabase &from, const QString &toConnection, qint64 &rows, QString *why)
{
    rows = 0;
    for (const QString &table : BookingTables::names())
        if (!copyTable(table, from, toConnection, rows, why))
            return false;
    return BookingTables::seedEmptyTables(QSqlDatabase::database(toConnection, false), why);
}

// Runs work while the source is read as of one moment, whatever its other
// users do meanwhile.
bool inSnapshot(QSqlDatabase &from, const std::function<bool()> &work, QString *error)
{
    QSqlQuery snapshot(from);
    if (!snapshot.exec(Store::of(from).beginSnapshot())) {
        setError(error, snapshot.lastError().text());
        return false;
    }
    const bool done = work();
    // Nothing was written on the source, so a rollback is enough to end the snapshot, whether work
    // succeeded or not.
    from.rollback();
    return done;
}

} // namespace

bool replaceRows(const QString &fromConnection, const QString &toConnection, qint64 *rows, QString *error)
{
    QSqlDatabase from = QSqlDatabase::database(fromConnection, false);
    qint64 copiedRows = 0;
    const bool copied = inSnapshot(
        from, [&] { return copyTables(from, toConnection, copiedRows, error); }, error);
    if (rows)
        *rows = copied ? copiedRows : 0;
    return copied;
}

bool copy(const QString &fromConnection, const QString &toConnection, qint64 *rows, QString *error)
{
    QSqlDatabase from = QSqlDatabase::database(fromConnection, false);
    QString why, transactionError;
    qint64 copiedRows = 0;
    bool copied = false;
    if (!inSnapshot(
            from,
            [&] {
                // The result goes into copied and the lambda returns true, so a false from
                // inSnapshot means only that the snapshot did not open. A failed copy is then
                // reported below, the table's own error before the transaction's.
                copied = inTransaction(
                    toConnection, [&] { return copyTables(from, toConnection, copiedRows, &why); }, &transactionError);
                return true;
            },
            error))
        return false;
    if (!copied)
        setError(error, !why.isEmpty()                ? why
                        : !transactionError.isEmpty() ? transactionError
                                                      : QSqlDatabase::database(toConnection, false).lastError().text());
    if (rows)
        *rows = copied ? copiedRows : 0;
    return copied;
}

qint64 bookingAndWeekRows(const QString &connectionName)
{
    const qint64 bookings = countRows(connectionName, QStringLiteral("zearah"), {});
    const qint64 weeks = countRows(connectionName, QStringLiteral("week_code"), {});
    // One failed count makes the whole -1; added up, 40 and -1 would pass for 39 rows.
    return bookings < 0 || weeks < 0 ? -1 : bookings + weeks;
}

} // namespace StoreCopy
