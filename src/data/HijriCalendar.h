#pragma once

#include <QDate>
#include <QString>
#include <optional>

// A date of the school's calendar: year, month 1..12, day 1..30.
struct HijriDate
{
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const HijriDate &, const HijriDate &) = default;
};

// The Umm al-Qura calendar as ICU's "islamic-umalqura" gives it, with the
// real month lengths (29 or 30 days, as announced, not computed). ICU stays
// inside HijriCalendar.cpp.
namespace HijriCalendar {

// Empty when the date does not exist (day 30 of a 29-day month, say) or
// the calendar is not available.
std::optional<QDate> toGregorian(const HijriDate &date);
std::optional<HijriDate> fromGregorian(const QDate &date);
std::optional<HijriDate> addDays(const HijriDate &date, int days);

bool exists(const HijriDate &date);

// "yyyy/mm/dd", fixed widths, as the program writes dates.
QString text(const HijriDate &date);

// Reads "yyyy/m/d" (also with '-'; Arabic-Indic digits accepted): four-digit
// year, month 1..12, day 1..30. Says nothing about existence.
std::optional<HijriDate> parse(const QString &text);

} // namespace HijriCalendar
