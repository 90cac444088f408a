#pragma once

#include <QStringList>

// talvoris db copy --from FILE.sqlite|URL --to FILE.sqlite|URL [--replace]
// Copies the bookings, weeks, timetable location and settings of a school
// from one store to the other (--school names the school on a server) in
// one transaction of the target. A target that already holds bookings or
// weeks is replaced only with --replace. Returns the exit status.
int runDbCommand(const QStringList &arguments);
