#pragma once

#include "documents/ICalendar.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>
#include <QVector>

// A teacher's term in his calendar: every booking in which he is visited
// or visits, one event each, on the Gregorian day of the booking's Hijri
// date, from his period's start to the next period's (45 minutes for the
// last), in the school's time zone.
namespace VisitCalendar {

struct Calendar
{
    QVector<ICalendar::Event> events;
    QStringList skipped; // bookings without an event, each with the reason
};

// The start of each period by its number, from the timetable file
// (SDBCLBLC); false when it cannot be read. Periods without a readable
// time are left out.
bool periodStarts(QHash<int, QTime> &starts, QString *error);

// The teacher's bookings of the term: in every timetable of it, or in one
// when timetableKey is given. False when they could not be read.
bool build(const QString &term, const QString &timetableKey, const QString &teacher, const QTimeZone &zone,
           Calendar &calendar, QString *error);

// The names of the teachers with at least one booking in the term (in
// timetableKey, when given), visited or visiting, in the order they first
// appear.
bool teachersWithBookings(const QString &term, const QString &timetableKey, QStringList &names, QString *error);

} // namespace VisitCalendar
