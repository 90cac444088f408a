/*
 * Deletes the listed bookings and their visitor rows from the visits database inside one
 * transaction. remove() calls deleteRowsOf() twice per booking, first for the bookings table and
 * then for the visitor table, and each call builds its own WHERE clause from the booking's keys.
 * The first statement that fails ends the loop with false, and its text goes back through the
 * error pointer.
 */
#include "planning/BookingRemoval.h"

#include "data/ErrorText.h"
#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The rows of a table that belong to the booking's period and visited
// teacher. A booking may lack its period or hold empty keys (the check
// lists it for that): an empty text matches an empty or missing value.
bool deleteRowsOf(const QString &table, const BookingProblem &booking, QString *error)
{
    QStringList where;
    // Holds the bound values in the order of their placeholders, so a condition without a question
    // mark must add nothing here. With an empty week and cell 12, four values go with four
    // question marks.
    QVector<QVariant> values;
    const std::pair<QString, QString> texts[] = {{Schema::Term, booking.term},
                                                 {Schema::Week, booking.week},
                                                 {Schema::TimetableKey, booking.timetableKey},
                                                 {Schema::VisitedTeacher, booking.visitedTeacher}};
    for (const auto &[column, value] : texts) {
        if (value.isEmpty()) {
            where << QStringLiteral("(%1 IS NULL OR %1 = '')").arg(quoteIdentifier(column));
        } else {
            where << quoteIdentifier(column) + QStringLiteral(" = ?");
            values << value;
        }
    }
    if (booking.hasCell) {
        where << quoteIdentifier(Schema::CellNumber) + QStringLiteral(" = ?");
        values << booking.cell;
    } else {
        where << quoteIdentifier(Schema::CellNumber) + QStringLiteral(" IS NULL");
    }
    // The false keeps Qt from opening the connection here if it is closed.
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, where.join(QStringLiteral(" AND "))))) {
        setError(error, query.lastError().text());
        return false;
    }
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        setError(error, query.lastError().text());
        noteFailure(query.lastError());
        return false;
    }
    return true;
}

} // namespace

namespace BookingRemoval {

bool remove(const QVector<BookingProblem> &bookings, QString *error)
{
    QString why, transactionError;
    const bool removed = inTransaction(
        VisitsDatabase::ConnectionName,
        [&] {
            for (const BookingProblem &booking : bookings)
                if (!deleteRowsOf(Schema::Bookings, booking, &why)
                    || !deleteRowsOf(Schema::BookingVisitors, booking, &why))
                    return false;
            return true;
        },
        &transactionError);
    // A failed statement fills why; when it stayed empty, the transaction's own text is passed on
    // instead.
    if (!removed)
        setError(error, why.isEmpty() ? transactionError : why);
    return removed;
}

} // namespace BookingRemoval
