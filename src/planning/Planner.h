#pragma once

#include "data/DataSource.h"
#include "data/SchoolLookups.h"
#include "planning/BookingCheck.h"
#include "planning/BookingCommands.h"
#include "planning/CellSelection.h"
#include "planning/Overlays.h"
#include "planning/PlanningState.h"
#include "planning/TeacherSelection.h"
#include "planning/TermAndWeek.h"
#include "planning/UserInterface.h"
#include "planning/WeekView.h"

#include <functional>

// The planning screen without a window: its state and the handlers, one
// class per job, over the same state and data sources. The window shows
// the state after each handler and forwards clicks and edits; tests drive
// the same calls.
class Planner
{
public:
    explicit Planner(UserInterface &ui);

    PlanningState state;
    SchoolLookups lookups;

    // Start-up once both databases are open: the lists, the week list of
    // term "1", its first week, the first timetable. error says what could
    // not be read.
    bool startUp(QString *error = nullptr);

    // Term and week.
    void typeTerm(const QString &text) { termAndWeek.typeTerm(text); }
    void chooseTerm(const QString &text) { termAndWeek.chooseTerm(text); }
    void typeWeek(const QString &text) { termAndWeek.typeWeek(text); }
    void chooseWeek(const QString &text) { termAndWeek.chooseWeek(text); }

    // Timetable and teachers.
    void chooseTimetable(const QString &name) { teachers.chooseTimetable(name); }
    void chooseTimetableEntry(int index) { teachers.chooseTimetableEntry(index); }
    void clickTimetableList() { teachers.clickTimetableList(); }
    void chooseTeacher(TeacherRole role, const QString &name) { teachers.chooseTeacher(role, name); }
    void chooseTeacherEntry(TeacherRole role, int index) { teachers.chooseTeacherEntry(role, index); }
    void clearChoice() { teachers.clearChoice(); }
    void setReservePeriodsFree(bool free) { teachers.setReservePeriodsFree(free); }

    // The grid.
    void runOverlays() { overlays.run(); }
    void showWeek() { weekView.show(); }
    void selectCell(int cell) { cells.select(cell); }
    void previousBooking() { cells.previousBooking(); }
    void nextBooking() { cells.nextBooking(); }
    QString cellDate() const { return termAndWeek.cellDate(state.selectedDay); }

    // Takes the screen to a booking: its timetable, term, week and visited
    // teacher, with its cell clicked.
    void goToBooking(const BookingProblem &booking);

    // Fields the user edits.
    void setAdministrator(const QString &name) { state.administrator.text = name; }
    void setVisitorNames(const QString &names) { state.details.visitors = names; }

    // Bookings.
    void addVisit() { bookings.addVisit(); }
    void deleteVisit() { bookings.deleteVisit(); }
    void deleteAllBookings() { bookings.deleteAll(); }
    void addStrategy() { bookings.addStrategy(); }
    void deleteStrategy() { bookings.deleteStrategy(); }
    void addFollowUp() { bookings.addFollowUp(); }
    void deleteFollowUp() { bookings.deleteFollowUp(); }
    void reassignAdministrator() { bookings.reassignAdministrator(); }

    QString term() const { return state.term.text; }
    QString week() const { return state.week.text; }
    QString timetableKey() const { return state.timetableKey; }
    QString visitedTeacher() const { return state.visited.name(); }
    bool teacherView() const { return state.teacherView(); }

    // True once after another copy of the program wrote to our database
    // (SQLite's data_version): what the grid shows may be out of date.
    bool changedByAnotherCopy();
    // Another user changed the bookings or weeks: the grid is painted anew.
    void showOthersChanges();

    // Counts the booking queries the overlays and the week view send.
    int bookingQueries = 0;
    // Runs between a booking's row and its visitor rows, inside the write's
    // transaction; lets a test stop a process in the middle of a booking.
    std::function<void()> betweenBookingRows;

    // What the handlers share besides the state.
    UserInterface &ui;
    struct Sources
    {
        DataSource weeks;    // week_code
        DataSource bookings; // the clicked cell's bookings of the visited teacher
        DataSource visitors; // and their visitor rows
        DataSource browse;   // the week-view cell's bookings, stepped through
    } sources;

    TermAndWeek termAndWeek;
    TeacherSelection teachers;
    Overlays overlays;
    CellSelection cells;
    BookingCommands bookings;
    WeekView weekView;

private:
    qint64 m_dataVersion = -1;
};
