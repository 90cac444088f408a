/*
 * Each function runs one SELECT and appends its rows to the caller's vector without clearing it,
 * so pass an empty one for a fresh result. bookings() reads zearah on the visits connection,
 * periodTimes() reads SDBCLBLC on the timetable's. Neither opens a closed connection (the false
 * given to database()), so both must be open beforehand.
 */
#include "data/CalendarQueries.h"

#include "data/ErrorText.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace CalendarQueries {

bool bookings(const QString &term, const QString &timetableKey, QVector<CalendarBooking> &bookings, QString *error)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    query.setForwardOnly(true);
    // The key is bound twice, once for each test on it. A null or empty key makes the first test
    // true and lets every timetable through; COALESCE is needed because NULL = '' is never true.
    query.prepare(QStringLiteral(
        R"(SELECT "الاسبوع", "اليوم", "التاريخ", "الزمن", "الصف", "المادة", "اسم_المعلم_المزار",
                  "اسم_الزائر_الاول", "اسم_الزائر_الثاني", "اسم_الزائر_الثالث", "الاداري_المتابع", "رقم_الحصة",
                  "رقم_الجدول"
           FROM zearah WHERE "الفصل_الدراسي" = ? AND (COALESCE(?, '') = '' OR "رقم_الجدول" = ?) ORDER BY rowid)"));
    query.addBindValue(term);
    query.addBindValue(timetableKey);
    query.addBindValue(timetableKey);
    if (!query.exec()) {
        setError(error, query.lastError().text());
        return false;
    }
    while (query.next()) {
        CalendarBooking booking;
        booking.week = query.value(0).toString();
        booking.day = query.value(1).toString();
        booking.date = query.value(2).toString().trimmed();
        booking.periodCaption = query.value(3).toString();
        booking.className = query.value(4).toString();
        booking.subject = query.value(5).toString();
        booking.visited = query.value(6).toString().trimmed();
        // Blank visitor columns are skipped, so positions are lost: a first and a third name
        // without a second give a list of two.
        for (int column = 7; column <= 9; ++column)
            if (const QString name = query.value(column).toString().trimmed(); !name.isEmpty())
                booking.visitors << name;
        booking.administrator = query.value(10).toString();
        booking.cell = query.value(11).toInt();
        booking.timetableKey = query.value(12).toString();
        bookings << booking;
    }
    // next() returns false after the last row and on a read error alike; without this test a
    // broken read would pass for a short list.
    if (query.lastError().isValid()) {
        setError(error, query.lastError().text());
        return false;
    }
    return true;
}

bool periodTimes(QVector<QPair<int, QString>> &times, QString *error)
{
    QSqlQuery query(QSqlDatabase::database(TimetableDatabase::ConnectionName, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT LSNNBR, LSNTIM FROM SDBCLBLC"))) {
        setError(error, query.lastError().text());
        return false;
    }
    while (query.next())
        times.append({query.value(0).toInt(), query.value(1).toString()});
    return true;
}

} // namespace CalendarQueries
