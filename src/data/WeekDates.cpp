/*
 * Turns one end of a week's row into a Hijri date, or nothing as soon as one part fails.
 */
#include "data/WeekDates.h"

#include "data/WeekRules.h"

namespace WeekDates {

std::optional<HijriDate> hijriDate(const WeekRecord &row, bool first)
{
    const int base = first ? 0 : 3;
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const WeekField field = WeekField(int(WeekField::StartDay) + base + i);
        const QString text = WeekRules::normalised(row.dates[base + i]);
        if (text.isEmpty() || !WeekRules::fieldError(field, text).isEmpty())
            return std::nullopt;
        parts[i] = text.toInt();
    }
    // The row holds day, month, year; HijriDate takes the year first.
    return HijriDate{parts[2], parts[1], parts[0]};
}

} // namespace WeekDates
