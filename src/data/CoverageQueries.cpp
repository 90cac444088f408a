/*
 * Reads the three inputs of the coverage report: single bookings from zearah, visitor pairs
 * counted from zearah1, and recorded statuses counted from visit_outcomes. The three share one
 * filter, a term and an optional timetable key. bookings() hands its rows to a callback, while the
 * two counting reads append to the caller's vector without clearing it.
 */
#include "data/CoverageQueries.h"

#include "data/QueryRun.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

bool CoverageQueries::bookings(const QString &term, const QString &timetableKey,
                               const std::function<void(const CoveredBooking &)> &each, QString *error)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    // The values follow the placeholders: the term, then the key for the emptiness test and again
    // for the comparison. A first visitor stored as NULL or as spaces comes out as empty text, so
    // callers have one case for "none".
    if (!runQuery(query,
                  QStringLiteral(
                      R"(SELECT "اسم_المعلم_المزار", trim(COALESCE("اسم_الزائر_الاول", '')), "الاسبوع" FROM zearah
           WHERE "الفصل_الدراسي" = ? AND (COALESCE(?, '') = '' OR "رقم_الجدول" = ?) ORDER BY rowid)"),
                  {term, timetableKey, timetableKey}, error))
        return false;
    // The same object is refilled for each row, so the callback must copy it to keep it.
    CoveredBooking booking;
    while (query.next()) {
        booking.visited = query.value(0).toString();
        booking.firstVisitor = query.value(1).toString();
        booking.week = query.value(2).toString();
        each(booking);
    }
    return true;
}

bool CoverageQueries::visitPairs(const QString &term, const QString &timetableKey, QVector<VisitPair> &pairs,
                                 QString *error)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    // GROUP BY 1, 2 means the first two selected columns: three visitor rows with the same visited
    // and visitor names give one pair with count 3.
    if (!runQuery(query, QStringLiteral(R"(SELECT "اسم_المعلم_المزار", "اسم_المعلم_الزائر", COUNT(*) FROM zearah1
           WHERE "الفصل_الدراسي" = ? AND (COALESCE(?, '') = '' OR "رقم_الجدول" = ?) GROUP BY 1, 2)"),
                  {term, timetableKey, timetableKey}, error))
        return false;
    while (query.next())
        pairs.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()});
    return true;
}

bool CoverageQueries::recordedOutcomes(const QString &term, const QString &timetableKey, QVector<RecordedCount> &counts,
                                       QString *error)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    // Only stored outcomes are counted: a visited teacher without a row here gets no entry, not
    // one with count 0.
    if (!runQuery(query,
                  QStringLiteral("SELECT visited, status, COUNT(*) FROM visit_outcomes "
                                 "WHERE term = ? AND (COALESCE(?, '') = '' OR timetable = ?) GROUP BY visited, status"),
                  {term, timetableKey, timetableKey}, error))
        return false;
    while (query.next())
        counts.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()});
    return true;
}
