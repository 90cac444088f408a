#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QVector>

// An iCalendar file (RFC 5545) of timed events in one time zone, written
// with the zone's VTIMEZONE so that a calendar program places them right
// wherever it runs.
namespace ICalendar {

struct Event
{
    QString uid;          // the same for the same booking, so that importing again updates it
    QDateTime start, end; // in the file's zone
    QString summary;
    QString description;
};

// The whole file: CR LF line ends, long lines folded at 75 octets without
// splitting a character, text escaped. `stamp` is DTSTAMP (UTC).
QByteArray write(const QVector<Event> &events, const QTimeZone &zone, const QDateTime &stamp);

} // namespace ICalendar
