#pragma once

#include "planning/WeekGrid.h"

#include <QSet>
#include <QString>

class Planner;

// The teacher view's painting: the visited teacher's lessons with their
// booking status, then each visitor's free lessons as his mark.
class Overlays
{
public:
    explicit Overlays(Planner &planner) : m_planner(planner) {}

    void run(); // all four, in order
    void visitedOverlay();
    void visitorOverlay(int visitor); // 0, 1, 2

    // How a reserve period of the loaded teacher counts.
    enum class ReserveRule { AsFree, AsWaiting, None };
    // Loads a teacher's lessons of the chosen timetable into lessons();
    // false (after telling the user) when the timetable cannot be read.
    bool loadLessons(const QString &teacherCode, ReserveRule rule);
    // The cells of this week where the teacher is already in a booking.
    QSet<int> cellsBookedFor(const QString &teacher);
    const CellData &lessons() const { return m_lessons; }

private:
    Planner &m_planner;
    CellData m_lessons;
};
