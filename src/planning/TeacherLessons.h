#pragma once

#include "planning/WeekGrid.h"

#include <QString>

struct SchoolLookups;

// How a reserve period of a teacher counts: free (he can visit then),
// waiting (busy, marked as the reserve), or as the lesson the timetable
// says (the booking's own details).
enum class ReserveRule { AsFree, AsWaiting, None };

// A teacher's lessons of a timetable, one entry per TBLCOL from 1 to the
// school week's last; entries the timetable does not cover are free. False,
// with the timetable's words in error, when it cannot be read: the lessons
// are then all free.
bool loadTeacherLessons(const QString &timetableKey, const QString &teacherCode, ReserveRule rule,
                        const SchoolLookups &lookups, CellData &lessons, QString *error);

// What the user is told when a teacher's lessons cannot be read.
QString lessonsUnreadable();
