#include "planning/Planner.h"

#include "data/Schema.h"
#include "data/SchoolSettings.h"
#include "data/TimetableQueries.h"
#include "data/SqlDialect.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>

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

bool Planner::changedByAnotherCopy()
{
    const qint64 version = SqlDialect::changeCounter(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    if (version < 0)
        return false;
    const bool changed = m_dataVersion >= 0 && version != m_dataVersion;
    m_dataVersion = version;
    return changed;
}

void Planner::showOthersChanges()
{
    changedByAnotherCopy(); // seen now: the next click need not paint again
    termAndWeek.weekChange(false);
}

void Planner::goToBooking(const BookingProblem &booking)
{
    for (int entry = 0; entry < state.timetable.codes.size(); ++entry)
        if (TimetableQueries::timetableKey(state.timetable.codes[entry]) == booking.timetableKey)
            chooseTimetableEntry(entry);
    chooseTerm(booking.term);
    chooseWeek(booking.week);
    chooseTeacher(TeacherRole::Visited, booking.visitedTeacher);
    if (booking.hasCell)
        selectCell(booking.cell);
}

bool Planner::startUp(QString *error)
{
    changedByAnotherCopy();
    state.schoolName = lookups.schoolName;
    SchoolSettings::Values settings;
    QString why;
    if (!SchoolSettings::read(settings, why) || !teachers.fillLists(why)) {
        if (error)
            *error = why;
        return false;
    }
    lookups.firstDay = settings.firstDay;
    termAndWeek.fillWeekList();
    if (!state.timetable.names.isEmpty())
        chooseTimetable(state.timetable.names.first());
    return true;
}
