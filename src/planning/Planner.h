#pragma once

#include "data/SchoolLookups.h"
#include "data/VisitOutcome.h"
#include "data/ScreenQueries.h"
#include "planning/BookingCommands.h"
#include "planning/CellSelection.h"
#include "planning/PlanningState.h"
#include "planning/ScreenSources.h"
#include "planning/TeacherSelection.h"
#include "planning/TermAndWeek.h"
#include "planning/UserInterface.h"

#include <functional>

struct BookingProblem;

// The planning screen without a window. Each user action changes the state
// through one of the parts, then reload() does what follows from it in one
// order: the week's dates, the lessons and bookings read, the grid painted,
// the counters, the commands. The window shows the state after each action
// and forwards clicks and edits; tests drive the same calls.
class Planner
{
public:
    explicit Planner(UserInterface &ui);

    PlanningState state;
    SchoolLookups lookups;

    // Start-up once both databases are open: the lists, the week list of
    // term "1", its first week (the current one when the school's setting
    // says so), the first timetable. error says what could not be read.
    bool startUp(QString *error = nullptr);

    // Term and week.
    void typeTerm(const QString &text);   // typing: the week list stays
    void chooseTerm(const QString &text); // chosen from the list: refilled
    void typeWeek(const QString &text);   // typed or set by the program
    void chooseWeek(const QString &text); // chosen from the list
    // The week of the shown term the school is in today (its time zone),
    // or the next one; empty when every dated week is over or the weeks
    // cannot be read.
    QString currentWeek() const;
    // Shows that week; false when there is none.
    bool goToCurrentWeek();
    // The weeks were edited: the week shown stays if it still exists, else
    // the term's first week is shown.
    void reloadWeeks();
    // The bookings were changed by another window (the check, the plan):
    // the week is painted anew, the detail fields emptied or kept.
    void bookingsChanged(bool emptyDetails);

    // Timetable and teachers.
    void chooseTimetable(const QString &name);
    void chooseTimetableEntry(int index);
    void clickTimetableList(); // every click chooses the timetable again
    void chooseTeacher(TeacherRole role, const QString &name);
    void chooseTeacherEntry(TeacherRole role, int index);
    void clearChoice();
    void setReservePeriodsFree(bool free);

    // The grid.
    void repaintTeacherGrid();
    void showWeek();
    void selectCell(int cell);
    void previousBooking() { m_cells.previousBooking(); }
    void nextBooking() { m_cells.nextBooking(); }
    QString cellDate() const { return state.cellDate(); }
    // The visit of the clicked cell, by its booking's keys.
    VisitKey clickedVisit() const
    {
        return {state.term.text, state.week.text, state.selectedCell, state.timetableKey, visitedTeacher()};
    }

    // Takes the screen to a booking: its timetable, term, week and visited
    // teacher, with its cell clicked.
    void goToBooking(const BookingProblem &booking);

    // Fields the user edits.
    void setAdministrator(const QString &name) { state.administrator.text = name; }
    void setVisitorNames(const QString &names) { state.details.visitors = names; }

    // Bookings.
    void addVisit() { finish(m_bookings.addVisit()); }
    void deleteVisit() { finish(m_bookings.deleteVisit()); }
    void deleteAllBookings() { finish(m_bookings.deleteAll()); }
    void addStrategy() { finish(m_bookings.addStrategy()); }
    void deleteStrategy() { finish(m_bookings.deleteStrategy()); }
    void addFollowUp() { finish(m_bookings.addFollowUp()); }
    void deleteFollowUp() { finish(m_bookings.deleteFollowUp()); }
    void reassignAdministrator() { finish(m_bookings.reassignAdministrator()); }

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

    UserInterface &ui;
    // The screen's reads; counts the reads of bookings the grid sends.
    ScreenQueries queries;
    // Runs between a booking's row and its visitor rows, inside the write's
    // transaction; lets a test stop a process in the middle of a booking.
    std::function<void()> betweenBookingRows;

private:
    // What an action changed, and so where reload() starts.
    enum class Change {
        Term,           // the week list is read again, its first week shown
        Week,           // the week typed: the detail fields emptied
        WeekChosen,     // the week chosen, or the bookings changed: details kept
        Timetable,      // the teachers' lists emptied, the grid cleared
        VisitedTeacher, // the visitors emptied, his lessons painted
        Visitor,        // the visitors' marks painted over the grid
        ReservePeriods, // the same, reserve periods counted anew
        WeekView,       // every booking of the week
    };
    void reload(Change change);

    // The steps of reload().
    void readWeekList();
    void paintWeek(bool emptyDetails);
    void paintVisitedTeacher();
    void paintVisitor(int visitor);
    void paintWeekView();
    // Empties every teacher list; true when the visited teacher was chosen.
    bool emptyTeacherLists();

    // After a booking command: the browsed cell, the grid, the beep and the
    // last word, in that order.
    void finish(const CommandOutcome &outcome);

    ScreenSources m_sources;
    TermAndWeek m_termAndWeek;
    TeacherSelection m_teachers;
    CellSelection m_cells;
    BookingCommands m_bookings;
    qint64 m_dataVersion = -1;
};
