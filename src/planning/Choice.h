#pragma once

#include <QString>
#include <array>

// Teacher view: the visited teacher's lessons and the visitors' marks.
// Week view: every booking of the week.
enum class GridMode { Teacher, Week };

// What the planning screen shows, as values: the term, week and timetable,
// the visited teacher and the visitors (names as the bookings store them,
// codes as the timetable has them; empty when none is chosen), how reserve
// periods count, and the view. The parts compute from a choice; only the
// Planner reads it off the screen.
struct Choice
{
    QString term;
    QString week;
    QString timetableKey;
    QString visitedTeacher;
    QString visitedCode;
    std::array<QString, 3> visitors;
    std::array<QString, 3> visitorCodes;
    bool reservePeriodsFree = true;
    GridMode mode = GridMode::Teacher;
};
