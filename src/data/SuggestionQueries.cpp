/*
 * Reads from the visits connection what a week's suggestions are weighed against: who is taken in
 * which cell, how many visits each visitor made, who visited a teacher and that teacher's
 * bookings. Each function runs one query with bound values and adds its rows to the caller's
 * container without clearing it, so the caller passes an empty one unless it wants results joined.
 * On false, error comes from the query run.
 */
#include "data/SuggestionQueries.h"

#include "data/QueryRun.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The false keeps Qt from opening a closed connection here; the query then fails instead.
QSqlQuery visitsQuery()
{
    return QSqlQuery(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
}

} // namespace

namespace SuggestionQueries {

// Visited and visiting teachers land in the same set, since either is taken in that cell. The
// three values are bound twice, once for each half of the UNION.
bool bookedInCells(const SuggestionWeek &week, QHash<int, QSet<QString>> &booked, QString *error)
{
    QSqlQuery query = visitsQuery();
    if (!runQuery(query, QStringLiteral(R"(SELECT "رقم_الحصة", "اسم_المعلم_المزار" FROM zearah
             WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الجدول" = ?
           UNION ALL SELECT "رقم_الحصة", "اسم_المعلم_الزائر" FROM zearah1
             WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الجدول" = ?)"),
                  {week.term, week.week, week.timetableKey, week.term, week.week, week.timetableKey}, error))
        return false;
    // A NULL cell would turn into 0 through toInt() and book its teacher in a cell the row never
    // named.
    while (query.next())
        if (!query.value(0).isNull())
            booked[query.value(0).toInt()].insert(query.value(1).toString().trimmed());
    return true;
}

bool visitsMade(const SuggestionWeek &week, QHash<QString, int> &inTerm, QHash<QString, int> &inWeek, QString *error)
{
    QSqlQuery query = visitsQuery();
    if (!runQuery(
            query,
            QStringLiteral(
                R"(SELECT "اسم_المعلم_الزائر", COUNT(*), SUM(CASE WHEN "الاسبوع" = ? THEN 1 ELSE 0 END) FROM zearah1
             WHERE "الفصل_الدراسي" = ? GROUP BY "اسم_المعلم_الزائر")"),
            {week.week, week.term}, error))
        return false;
    // Added with += because SQL groups the names as stored, before trimming: 2 visits under a name
    // and 1 under the same name with a trailing space make 3.
    while (query.next()) {
        inTerm[query.value(0).toString().trimmed()] += query.value(1).toInt();
        inWeek[query.value(0).toString().trimmed()] += query.value(2).toInt();
    }
    return true;
}

// The visited name is matched exactly as given, while the visitors found are trimmed.
bool visitorsOf(const SuggestionWeek &week, const QString &visited, QSet<QString> &visitors, QString *error)
{
    QSqlQuery query = visitsQuery();
    if (!runQuery(query, QStringLiteral(R"(SELECT DISTINCT "اسم_المعلم_الزائر" FROM zearah1
             WHERE "الفصل_الدراسي" = ? AND "اسم_المعلم_المزار" = ?)"),
                  {week.term, visited}, error))
        return false;
    while (query.next())
        visitors.insert(query.value(0).toString().trimmed());
    return true;
}

bool bookingsOf(const SuggestionWeek &week, const QString &visited, QVector<TeacherBooking> &bookings, QString *error)
{
    QSqlQuery query = visitsQuery();
    // The LEFT JOIN keeps a booking that has no outcome row, with an empty status. Rows without a
    // cell are left out, and rowid gives the bookings a steady order.
    if (!runQuery(query, QStringLiteral(R"(SELECT z."الاسبوع", z."رقم_الحصة", trim(COALESCE(z."اسم_الزائر_الاول", '')),
                  trim(COALESCE(z."اسم_الزائر_الثاني", '')), trim(COALESCE(z."اسم_الزائر_الثالث", '')),
                  COALESCE(o.status, '')
           FROM zearah z LEFT JOIN visit_outcomes o ON o.term = z."الفصل_الدراسي" AND o.week = z."الاسبوع"
               AND o.cell = z."رقم_الحصة" AND o.timetable = z."رقم_الجدول" AND o.visited = z."اسم_المعلم_المزار"
           WHERE z."الفصل_الدراسي" = ? AND z."اسم_المعلم_المزار" = ? AND z."رقم_الجدول" = ?
               AND z."رقم_الحصة" IS NOT NULL ORDER BY z.rowid)"),
                  {week.term, visited, week.timetableKey}, error))
        return false;
    while (query.next()) {
        TeacherBooking booking;
        booking.week = query.value(0).toString();
        booking.cell = query.value(1).toInt();
        // Columns 2 to 4 are the three visitor names; blank ones are skipped, so a booking with
        // only the first and third lists two, and a place in the list does not tell which column
        // it came from.
        for (int column = 2; column <= 4; ++column)
            if (const QString name = query.value(column).toString(); !name.isEmpty())
                booking.visitors << name;
        booking.outcome = query.value(5).toString();
        bookings << booking;
    }
    return true;
}

} // namespace SuggestionQueries
