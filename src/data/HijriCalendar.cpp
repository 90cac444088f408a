/*
 * Converts between the Umm al-Qura calendar and QDate through milliseconds since the Unix epoch,
 * ICU's measure of time, with Julian day numbers as the link to QDate. Both directions share the
 * thread's one calendar, so they clear and set it before reading anything. addDays() and exists()
 * rest on toGregorian(), which is where a day that does not exist is refused. text() and parse()
 * handle the written form alone.
 */
#include "data/HijriCalendar.h"

#include "data/WeekRules.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
// The Julian day of 1970-01-01; the day after is 2440589, which is 86400000 ms.
constexpr qint64 kUnixEpochJulianDay = 2440588;

// One calendar per thread: ICU calendars are not safe to share, and making
// one costs more than the conversions done with it.
icu::Calendar *calendar()
{
    thread_local std::unique_ptr<icu::Calendar> instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Calendar> made(icu::Calendar::createInstance(
            icu::TimeZone::getGMT()->clone(), icu::Locale("ar@calendar=islamic-umalqura"), status));
        if (U_FAILURE(status))
            made.reset();
        else
            made->setLenient(false); // a day the month lacks is an error, not the next month
        // A null calendar stays for the thread's life, as creation is not tried again; the
        // conversions therefore test for it.
        return made;
    }();
    return instance.get();
}

} // namespace

namespace HijriCalendar {

std::optional<QDate> toGregorian(const HijriDate &date)
{
    icu::Calendar *cal = calendar();
    if (!cal || date.month < 1 || date.month > 12 || date.day < 1)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    cal->clear();
    // ICU counts months from 0, so month 9 is passed as 8.
    cal->set(date.year, date.month - 1, date.day);
    // set() merely notes the fields; the date is worked out here, and a strict calendar reports
    // day 30 of a 29-day month through status.
    const UDate millis = cal->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    // GMT midnight: a whole number of days since the Unix epoch.
    return QDate::fromJulianDay(kUnixEpochJulianDay + qint64(std::floor(millis / kMillisecondsPerDay)));
}

std::optional<HijriDate> fromGregorian(const QDate &date)
{
    icu::Calendar *cal = calendar();
    if (!cal || !date.isValid())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    cal->clear();
    // Noon, so that no rounding can reach a neighbouring day.
    cal->setTime((double(date.toJulianDay() - kUnixEpochJulianDay) + 0.5) * kMillisecondsPerDay, status);
    // The month comes back counted from 0, hence the + 1.
    HijriDate result{cal->get(UCAL_EXTENDED_YEAR, status), cal->get(UCAL_MONTH, status) + 1,
                     cal->get(UCAL_DATE, status)};
    if (U_FAILURE(status))
        return std::nullopt;
    return result;
}

std::optional<HijriDate> addDays(const HijriDate &date, int days)
{
    const std::optional<QDate> gregorian = toGregorian(date);
    if (!gregorian)
        return std::nullopt;
    return fromGregorian(gregorian->addDays(days));
}

bool exists(const HijriDate &date)
{
    return toGregorian(date).has_value();
}

QString text(const HijriDate &date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.year, 4, 10, QChar('0'))
        .arg(date.month, 2, 10, QChar('0'))
        .arg(date.day, 2, 10, QChar('0'));
}

std::optional<HijriDate> parse(const QString &text)
{
    QString plain = WeekRules::normalised(text);
    plain.replace('-', '/');
    const QStringList parts = plain.split('/');
    if (parts.size() != 3)
        return std::nullopt;
    // Empty parts are refused whatever fieldError() says of them: "1446//3" splits into three
    // parts, and toInt() would make its month 0.
    if (!WeekRules::fieldError(WeekField::StartYear, parts[0]).isEmpty()
        || !WeekRules::fieldError(WeekField::StartMonth, parts[1]).isEmpty()
        || !WeekRules::fieldError(WeekField::StartDay, parts[2]).isEmpty() || parts[0].isEmpty() || parts[1].isEmpty()
        || parts[2].isEmpty())
        return std::nullopt;
    return HijriDate{parts[0].toInt(), parts[1].toInt(), parts[2].toInt()};
}

} // namespace HijriCalendar
