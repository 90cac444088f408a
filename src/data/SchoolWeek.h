#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The five school days of a week. Schools ran Saturday to Wednesday when the
// format was made; most now run Sunday to Thursday. A week's stored start
// date is its first school day either way, so only the names of the five
// rows and the weekday a week must start on depend on it.
namespace SchoolWeek {

enum class FirstDay { Saturday, Sunday };

// The weekday a week's start date falls on.
Qt::DayOfWeek weekday(FirstDay first);

// The names written into bookings (the stored spelling, without hamza),
// one per grid row, top to bottom.
const QStringList &storedDayNames(FirstDay first);
// The grid rows' captions: the stored spelling, shown (translated).
QStringList captionDayNames(FirstDay first);
// The names shown in the window and the documents (translated).
QStringList shownDayNames(FirstDay first);
// Any weekday's shown name, by Qt::DayOfWeek (1 Monday .. 7 Sunday; past 7
// it goes round).
QString weekdayName(int dayOfWeek);
// «السبت» or «الأحد», shown.
QString firstDayName(FirstDay first);

// "saturday" / "sunday", as the command line and the settings write them.
QString key(FirstDay first);
std::optional<FirstDay> fromKey(const QString &key);

} // namespace SchoolWeek
