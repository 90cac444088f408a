#pragma once

#include <QStringList>

// talvoris check [--term T] [--data-dir DIR]: the bookings the timetable no
// longer bears out, one per line (week, day, period, visited teacher, what,
// separated by tabs). Exit status 1 when there are any, 0 when none, 2 when
// the check could not run.
int runCheckCommand(const QStringList &arguments);
