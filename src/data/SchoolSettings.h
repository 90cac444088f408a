#pragma once

#include "data/SchoolWeek.h"

#include <QString>
#include <optional>

// Settings that belong to the school, not to the computer: kept in our own
// database (table talvoris_meta beside the four tables of the format), so
// that every copy of the program and every command on the same data agree.
namespace SchoolSettings {

inline const QString DefaultTimeZone = QStringLiteral("Asia/Riyadh");

struct Values
{
    SchoolWeek::FirstDay firstDay = SchoolWeek::FirstDay::Saturday;
    QString timeZone = DefaultTimeZone; // an IANA id
    // The window opens at the week the school is in (or the next), not at
    // the term's first; on for a school set up through the welcome window.
    bool openAtCurrentWeek = false;
};

// The stored values, a default for each one never set. False with error
// when the database cannot be read: a failed read is not a default.
bool read(Values &values, QString *error);
// Refuses a time zone the system does not know.
bool write(const Values &values, QString *error);

// One stored value by key; nullopt when it was never set or cannot be read.
std::optional<QString> value(const QString &key);
bool setValue(const QString &key, const QString &value);

} // namespace SchoolSettings
