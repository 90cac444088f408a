/*
 * Reads a term's bookings and visitor rows for planning, and checks whether a name is already
 * taken in a slot. The two listing functions hand rows one at a time to a callback instead of
 * collecting them. All three work on the shared named connection, which they look up without
 * opening it, so it must be open beforehand.
 */
#include "data/PlanQueries.h"

#include "data/QueryRun.h"
#include "data/Schema.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace PlanQueries {

bool bookings(const QString &term, const std::function<void(const PlannedBooking &)> &each, QString *error)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    // The left join keeps bookings that have no recorded outcome; their status comes back as an
    // empty text. All five keys must match, or a booking would take the status of another visit.
    if (!runQuery(query,
                  QStringLiteral(
                      R"(SELECT z."الاسبوع", z."اسم_المعلم_المزار", z."رقم_الحصة", z."رقم_الجدول",
                  trim(COALESCE(z."اسم_الزائر_الاول", '')), COALESCE(o.status, '')
           FROM zearah z LEFT JOIN visit_outcomes o ON o.term = z."الفصل_الدراسي" AND o.week = z."الاسبوع"
               AND o.cell = z."رقم_الحصة" AND o.timetable = z."رقم_الجدول" AND o.visited = z."اسم_المعلم_المزار"
           WHERE z."الفصل_الدراسي" = ?)"),
                  {term}, error))
        return false;
    // One object is refilled for every row, so a callback that keeps a booking must copy it, not
    // hold the reference.
    PlannedBooking booking;
    while (query.next()) {
        booking.week = query.value(0).toString();
        booking.visited = query.value(1).toString();
        booking.cell = query.value(2).toInt();
        booking.timetableKey = query.value(3).toString();
        booking.firstVisitor = query.value(4).toString();
        booking.outcome = query.value(5).toString();
        each(booking);
    }
    return true;
}

// Works as bookings() does, the reused row object included; the rows come in no set order.
bool visitors(const QString &term, const std::function<void(const PlannedVisitor &)> &each, QString *error)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    if (!runQuery(
            query,
            QStringLiteral(
                R"(SELECT "الاسبوع", "اسم_المعلم_الزائر", "رقم_الحصة", "رقم_الجدول" FROM zearah1 WHERE "الفصل_الدراسي" = ?)"),
            {term}, error))
        return false;
    PlannedVisitor visitor;
    while (query.next()) {
        visitor.week = query.value(0).toString();
        visitor.visitor = query.value(1).toString();
        visitor.cell = query.value(2).toInt();
        visitor.timetableKey = query.value(3).toString();
        each(visitor);
    }
    return true;
}

// On failure booked keeps its earlier value, so check the return value first.
bool alreadyBooked(const QVector<QVariant> &bookingRow, const QString &name, bool &booked, QString *error)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    query.prepare(QStringLiteral(
        R"(SELECT 1 FROM zearah WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الحصة" = ?
               AND "رقم_الجدول" = ? AND "اسم_المعلم_المزار" = ?
           UNION ALL
           SELECT 1 FROM zearah1 WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الحصة" = ?
               AND "رقم_الجدول" = ? AND "اسم_المعلم_الزائر" = ? LIMIT 1)"));
    // Placeholders are filled by position: the same five values go once to each half of the union,
    // ten in all, in the order of its conditions.
    for (int table = 0; table < 2; ++table) {
        query.addBindValue(bookingRow[Schema::BkTerm]);
        query.addBindValue(bookingRow[Schema::BkWeek]);
        query.addBindValue(bookingRow[Schema::BkCell]);
        query.addBindValue(bookingRow[Schema::BkTimetable]);
        query.addBindValue(name);
    }
    if (!query.exec()) {
        setError(error, query.lastError().text());
        return false;
    }
    // The query gives at most one row, and its presence alone is the answer.
    booked = query.next();
    return true;
}

} // namespace PlanQueries
