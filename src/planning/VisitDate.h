#pragma once

#include <QString>

// The date a visit was made, in the school's calendar, as the bookings
// write theirs: yyyy/mm/dd.
namespace VisitDate {

// A date of the calendar, as typed (one-digit months and days, '-' and
// Arabic-Indic digits taken).
bool isValid(const QString &date);
// The date as stored: fixed widths; empty when it is not valid.
QString normalised(const QString &date);

} // namespace VisitDate
