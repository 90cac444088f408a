#pragma once

#include <QString>

// talvoris export calendar: a teacher's visits of a term as an iCalendar
// file (to standard output without --output), or with allTeachers one file
// per teacher into the folder `output`. Bookings without an event are
// listed on standard error. Returns the exit status.
struct CalendarExport
{
    QString dataDir, term, timetable, teacher, output;
    bool allTeachers = false;
    bool force = false;

    int run() const;
};
