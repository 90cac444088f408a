#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// A booking as a calendar shows it. Names, dates and visitors are trimmed;
// visitors holds the filled visitor columns (a marker alone for a strategy
// lesson or follow-up).
struct CalendarBooking
{
    QString week, day, date, periodCaption, className, subject, visited, administrator;
    QString timetableKey;
    QStringList visitors;
    int cell = 0;
};

// What the calendars read. Failed reads say why with the database's words
// in error.
namespace CalendarQueries {

// The term's bookings, in stored order: of every timetable, or of one when
// timetableKey is given.
bool bookings(const QString &term, const QString &timetableKey, QVector<CalendarBooking> &bookings, QString *error);
// The periods' start times as the timetable writes them: (period, text),
// in table order.
bool periodTimes(QVector<QPair<int, QString>> &times, QString *error);

} // namespace CalendarQueries
