/*
 * Brings typed dates to their stored form through HijriCalendar.
 */
#include "planning/VisitDate.h"

#include "data/HijriCalendar.h"

namespace VisitDate {

bool isValid(const QString &date)
{
    return !normalised(date).isEmpty();
}

QString normalised(const QString &date)
{
    const std::optional<HijriDate> parsed = HijriCalendar::parse(date.trimmed());
    // A date that parses but does not exist gives an empty string, which isValid takes as invalid.
    return parsed && HijriCalendar::exists(*parsed) ? HijriCalendar::text(*parsed) : QString();
}

} // namespace VisitDate
