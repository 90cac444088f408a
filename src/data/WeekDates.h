#pragma once

#include "data/HijriCalendar.h"
#include "data/WeekRecord.h"

#include <optional>

namespace WeekDates {

// A week's first (or last) day as its three date parts give it; nothing
// when a part is missing or invalid.
std::optional<HijriDate> hijriDate(const WeekRecord &row, bool first);

} // namespace WeekDates
