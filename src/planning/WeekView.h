#pragma once

class Planner;

// The week view: every booking of the week in the chosen timetable, a cell
// per period, whoever the teachers.
class WeekView
{
public:
    explicit WeekView(Planner &planner) : m_planner(planner) {}

    void show();

private:
    Planner &m_planner;
};
