#pragma once

#include "planning/FormState.h"
#include "planning/UserInterface.h"
#include "data/DataSource.h"
#include "data/SchoolLookups.h"
#include "planning/WeekGrid.h"

#include <QHash>
#include <array>
#include <functional>

// The main window's logic: its shared state (controls, grid, cellData, the
// chosen week's dates, the selected cell) and every handler, as plain calls
// that tests drive without a window. The Qt window renders the state after
// each handler and forwards clicks and edits.
class Planner
{
public:
    explicit Planner(UserInterface &ui);

    FormState form;
    WeekGrid grid;
    CellData cellData;
    SchoolLookups lookups;

    // weekStartDay, weekStartMonth, weekStartYear, weekEndDay, weekEndMonth,
    // weekEndYear; each may be null.
    std::array<QVariant, 6> weekDates;
    int selectedCell = 0;
    int selectedDay = 0;

    // Start-up of the main window once both databases are open: lookups,
    // lists, the week list of term "1", the first week, the first timetable.
    bool startUp();

    // Term and week.
    void typeTerm(const QString &text);   // typing: the week list stays
    void chooseTerm(const QString &text); // chosen from the list: refill
    void fillWeekList();
    void setWeekText(const QString &text); // typed or set by the program
    void chooseWeek(const QString &text);  // chosen from the list
    void weekChange(bool clearDetails);

    // Display rules of Text12 and Text4.
    void setText12(const QString &text);
    void setText4(const QString &text);

    // Timetable and teachers. List texts set here run their change handling.
    void setListText(const QString &list, const QString &text);
    // The user chose the entry at index (entries may share a text).
    void chooseListEntry(const QString &list, int index);
    void clickTimetableList();
    void clearChoice();       // Command1
    void previousBooking();   // Command6(0)
    void nextBooking();       // Command6(1)
    void clickReservePeriods(bool ticked); // Ch1

    // Grid.
    void dc1();
    void dc2() { visitorOverlay(1); }
    void dc3() { visitorOverlay(2); }
    void dc4() { visitorOverlay(3); }
    void runOverlays();
    void showWeek(); // Command7
    void selectCell(int cell);
    // Disables every command that acts on the clicked cell; anything that
    // changes what the grid shows calls it, until the next click.
    void dropCellSelection();
    QString cellDate() const;

    // Bookings.
    void addVisit();              // Command2
    void deleteVisit();           // Command4
    void deleteAllBookings();     // Command10
    void addStrategy();           // Command16
    void deleteStrategy();        // Command17
    void addFollowUp();           // Command20
    void deleteFollowUp();        // Command19
    void reassignAdministrator(); // Command22

    bool teacherView() const { return form.enabled("Command7"); }
    QString term() const { return form.text("Combo2"); }
    QString week() const { return form.text("Combo1"); }
    QString timetableKey() const { return form.text("Text11"); }
    QString visitedTeacher() const { return form.text("DataCombo1"); }

    // Counts the queries the overlays and the week view send (for checks).
    int bookingQueries = 0;
    // Runs between a booking's row and its visitor rows, inside the write's
    // transaction; lets a test stop a process in the middle of a booking.
    std::function<void()> betweenBookingRows;

private:
    enum class ReserveRule { AsFree, AsWaiting, None };

    void loadLessons(const QVariant &teacherCode, ReserveRule rule);
    void visitorOverlay(int visitor);
    void listChanged(const QString &list);
    void warnOfSharedTeacherNames(const QStringList &names);
    void chooseTimetable();
    void visitedTeacherChanged();
    void visitorChanged();
    void emptyDetailBoxes();
    void showBooking(const DataSource &source);
    bool weekDatesComplete() const;
    double termNumber(bool &ok) const;

    QVector<Condition> cellConditions(int cell) const; // term, week, cell, timetable
    QVector<QVariant> bookingBase() const;             // positions 0 to 7
    bool writeBooking(const QVector<QVariant> &booking, const QVector<QVariant> &visitorRows);
    void addMarkedBooking(const QString &marker);
    bool deleteSelectedBooking(const QString &confirmation, const QString &commandToDisable);
    bool confirm(const QString &text);
    void reportWriteFailure();
    void reloadAfterRollback();
    bool administratorClash();
    void showAdministratorClash();
    void selectVisitedBookingsOfCell();

    UserInterface &m_ui;
    DataSource m_weeks;    // Data1
    DataSource m_bookings; // Data2
    DataSource m_visitors; // Data3
    // The bookings of the week-view cell that the browse commands step
    // through; no other handler replaces it.
    DataSource m_browse;
};
