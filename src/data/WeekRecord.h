#pragma once

#include <QString>
#include <QVariant>
#include <array>

// The editable fields of a week_code row, in column order after week_id.
enum class WeekField { Term, Name, StartDay, StartMonth, StartYear, EndDay, EndMonth, EndYear };

inline constexpr int WeekFieldCount = 8;

// One week_code row as it is edited: every value as the user sees it, an
// empty date part standing for null.
struct WeekRecord
{
    qint64 rowId = 0; // the row in the table; 0 for a row not saved yet
    QVariant weekId;  // kept as stored; null gets a fresh number when saved
    QString term;
    QString name;
    std::array<QString, 6> dates; // start day, month, year, end day, month, year

    QString field(WeekField f) const
    {
        switch (f) {
        case WeekField::Term: return term;
        case WeekField::Name: return name;
        default: return dates[int(f) - int(WeekField::StartDay)];
        }
    }
    void setField(WeekField f, const QString &text)
    {
        switch (f) {
        case WeekField::Term: term = text; break;
        case WeekField::Name: name = text; break;
        default: dates[int(f) - int(WeekField::StartDay)] = text; break;
        }
    }

    friend bool operator==(const WeekRecord &, const WeekRecord &) = default;
};
