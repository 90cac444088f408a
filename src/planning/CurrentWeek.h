#pragma once

#include "data/WeekRecord.h"

#include <QDate>
#include <QString>
#include <QVector>

// Which of a term's weeks the school is in today.
namespace CurrentWeek {

// Today's date where the school is (its time zone, an IANA id); the
// computer's own date when the zone is unknown.
QDate schoolToday(const QString &timeZone);

// The position in weeks of the week that contains today or, when today
// falls in none (a weekend, a holiday), of the first that starts after
// it; -1 when every dated week is over. Weeks without dates are passed
// over.
int indexIn(const QVector<WeekRecord> &weeks, const QDate &today);

} // namespace CurrentWeek
