/*
 * Finds today's date in the school's time zone and the position of the week that holds it,
 * comparing Hijri week dates after converting them to Gregorian.
 */
#include "planning/CurrentWeek.h"

#include "data/HijriCalendar.h"
#include "data/WeekDates.h"
#include "data/WeekRules.h"

#include <QDateTime>
#include <QTimeZone>

namespace CurrentWeek {

QDate schoolToday(const QString &timeZone)
{
    // Near midnight the zone decides the day: 22:30 UTC is already 01:30 the next day at UTC+3.
    const QTimeZone zone(timeZone.toUtf8());
    return zone.isValid() ? QDateTime::currentDateTimeUtc().toTimeZone(zone).date() : QDate::currentDate();
}

int indexIn(const QVector<WeekRecord> &weeks, const QDate &today)
{
    int next = -1;
    QDate nextStart;
    for (int i = 0; i < weeks.size(); ++i) {
        const std::optional<HijriDate> hijriStart = WeekDates::hijriDate(weeks[i], true);
        const std::optional<QDate> start = hijriStart ? HijriCalendar::toGregorian(*hijriStart) : std::nullopt;
        if (!start)
            continue;
        const std::optional<HijriDate> hijriEnd = WeekDates::hijriDate(weeks[i], false);
        std::optional<QDate> end = hijriEnd ? HijriCalendar::toGregorian(*hijriEnd) : std::nullopt;
        // A missing or reversed end gives the week seven days, both ends included: a start on the
        // 1st runs to the 7th.
        if (!end || *end < *start)
            end = start->addDays(6);
        if (*start <= today && today <= *end)
            return i;
        // The nearest future start wins, whatever its place in the list.
        if (*start > today && (next < 0 || *start < nextStart)) {
            next = i;
            nextStart = *start;
        }
    }
    return next;
}

} // namespace CurrentWeek
