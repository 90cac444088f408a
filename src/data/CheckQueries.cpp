/*
 * Feeds the booking check. weeks() fills a list through QSqlQuery, while bookings() and visitors()
 * stream their rows through FastRows into a callback, one at a time. Both streams take their
 * filter from termCondition() and bind the term only when it is not empty. A read can fail after
 * some rows were handed on, so on false whatever the callback has gathered is incomplete.
 */
#include "data/CheckQueries.h"

#include "data/ErrorText.h"
#include "data/FastRows.h"
#include "data/Store.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The text starts with a space because it is appended right after the table's name. Its single
// placeholder exists only for a non-empty term, so callers must test the term the same way before
// binding.
QByteArray termCondition(const QString &term)
{
    return term.isEmpty() ? QByteArray() : QByteArray(R"( WHERE "الفصل_الدراسي" = ?)");
}

} // namespace

bool CheckQueries::weeks(QVector<QPair<QString, QString>> &weeks, QString *error)
{
    // In the order of their start dates, then of their terms: weeks stored
    // late or terms stored interleaved come out where they fall in time.
    // Weeks without a start date follow, in stored order.
    const QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The first sort key is false for a fully dated week and true when a part is missing, and
    // false sorts first: a week with year and month but no day goes among the undated. Term ids
    // pass through asNumber() since as text "10" would sort before "2".
    if (!query.exec(QStringLiteral("SELECT term_id, week_name FROM week_code ORDER BY start_year IS NULL OR "
                                   "start_month IS NULL OR start_day IS NULL, start_year, start_month, start_day, %1, "
                                   "rowid")
                        .arg(Store::of(db).asNumber(QStringLiteral("term_id"))))) {
        setError(error, query.lastError().text());
        return false;
    }
    while (query.next())
        weeks.append({query.value(0).toString(), query.value(1).toString()});
    return true;
}

bool CheckQueries::bookings(const QString &term, const std::function<void(const CheckedBooking &)> &each,
                            QString *error)
{
    FastRows rows(VisitsDatabase::ConnectionName,
                  QByteArray(R"(SELECT "الفصل_الدراسي", "الاسبوع", "اليوم", "الزمن", "الصف", "المادة",
        "اسم_المعلم_المزار", "اسماء_الزائرين", "رقم_الحصة", "رقم_الجدول", rowid FROM zearah)")
                      + termCondition(term) + " ORDER BY rowid");
    if (!term.isEmpty())
        rows.bind(1, term);
    // One object serves all rows. Its views are replaced on the next pass, so a callback must copy
    // what it wants to keep.
    CheckedBooking booking;
    while (rows.next()) {
        booking.term = rows.bytes(0);
        booking.week = rows.bytes(1);
        booking.day = rows.bytes(2);
        booking.period = rows.bytes(3);
        booking.className = rows.bytes(4);
        booking.subject = rows.bytes(5);
        booking.visited = rows.bytes(6);
        booking.names = rows.bytes(7);
        // Tells a booking without a cell from one whose cell is a stored number; test it before
        // using cell.
        booking.hasCell = !rows.isNull(8);
        booking.cell = rows.integer(8);
        booking.timetableKey = rows.bytes(9);
        booking.row = rows.integer64(10);
        each(booking);
    }
    if (rows.failed()) {
        setError(error, rows.errorMessage());
        return false;
    }
    return true;
}

bool CheckQueries::visitors(const QString &term, const std::function<void(const CheckedVisitor &)> &each,
                            QString *error)
{
    FastRows rows(VisitsDatabase::ConnectionName,
                  QByteArray(R"(SELECT "الفصل_الدراسي", "الاسبوع", "رقم_الحصة", "رقم_الجدول",
        "اسم_المعلم_المزار", "اسم_المعلم_الزائر" FROM zearah1)")
                      + termCondition(term) + " ORDER BY rowid");
    if (!term.isEmpty())
        rows.bind(1, term);
    // Reused for each row as in bookings(); every field is assigned again, so nothing of the
    // former row remains.
    CheckedVisitor visitor;
    while (rows.next()) {
        visitor.term = rows.bytes(0);
        visitor.week = rows.bytes(1);
        visitor.hasCell = !rows.isNull(2);
        visitor.cell = rows.integer(2);
        visitor.timetableKey = rows.bytes(3);
        visitor.visited = rows.bytes(4);
        visitor.visitor = rows.bytes(5);
        each(visitor);
    }
    if (rows.failed()) {
        setError(error, rows.errorMessage());
        return false;
    }
    return true;
}
