#include "planning/Planner.h"

#include "data/Schema.h"
#include "data/VisitsDatabase.h"

Planner::Planner(UserInterface &userInterface)
    : ui(userInterface)
    , sources{DataSource(VisitsDatabase::ConnectionName), DataSource(VisitsDatabase::ConnectionName),
              DataSource(VisitsDatabase::ConnectionName), DataSource(VisitsDatabase::ConnectionName)}
    , termAndWeek(*this)
    , teachers(*this)
    , overlays(*this)
    , cells(*this)
    , bookings(*this)
    , weekView(*this)
{
    sources.weeks.setTable(Schema::Weeks);
    sources.bookings.setTable(Schema::Bookings);
    sources.visitors.setTable(Schema::BookingVisitors);
}

bool Planner::startUp()
{
    state.schoolName = lookups.schoolName;
    if (!teachers.fillLists())
        return false;
    termAndWeek.fillWeekList();
    if (!state.timetable.names.isEmpty())
        chooseTimetable(state.timetable.names.first());
    return true;
}
