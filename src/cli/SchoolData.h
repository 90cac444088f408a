#pragma once

#include "data/SchoolLookups.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"

#include <QStringList>

// Our database and the school's timetable opened for a command: the data
// folder given (or the user's), its stored timetable location, the tables
// the command reads. On failure error says why in Arabic.
struct SchoolData
{
    VisitsDatabase visits;
    TimetableDatabase timetable;
    SchoolLookups lookups;

    // A command that changes nothing opens our database only to read it.
    enum class Access { ReadWrite, ReadOnly };
    bool open(const QString &dataDir, const QStringList &tables, QString *error, Access access = Access::ReadWrite);

    // What the booking lists and the coverage report read: the school's
    // name, the timetables and the teachers.

    // The key of timetable number `number` (or of the first timetable);
    // empty when the school has none such.
    static QString timetableKey(const QString &number);
    // The code of the teacher of that name; empty when there is none.
    static QString teacherCode(const QString &name);
};
