#pragma once

#include "data/ScreenQueries.h"
#include "data/Vocabulary.h"
#include "planning/Colors.h"
#include "planning/WeekGrid.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>

// A list bound to a table: its entries with their codes, the shown text and
// the chosen entry. Entries may share a text (two teachers of one name, a
// copied timetable): the choice is a position.
struct BoundList
{
    QStringList names;
    QVector<QVariant> codes;
    QStringList details; // beside each entry in the popup (a teacher's specialty); never chosen
    QString text;
    int index = -1;

    // The code of the chosen entry, or of the first entry of the shown
    // text; null when none matches.
    QVariant boundValue() const;
    // The entry shown: the chosen one while its text is shown.
    int shownIndex() const;
};

// A list the user may also type into.
struct EditableList
{
    QStringList items;
    QString text;
    // Beside each item in the open list, and on hover; empty where none
    // (the week list: each week's Hijri dates, and the Gregorian).
    QStringList itemNotes, itemHints;
};

// The visited teacher or one visitor: the list, the code it binds and the
// two booking counters (this term, this week) shown under it.
struct TeacherChoice
{
    BoundList list;
    QString code;
    QString termCount = QStringLiteral("x");
    QString weekCount = QStringLiteral("x");

    QString name() const { return list.text; }
};

// The fields of the booking being prepared or shown.
struct BookingDetails
{
    QString visitedTeacher;
    QString day;
    QString date;
    QString period;
    QString className;
    QString subject;
    QString visitors; // names, each followed by CR LF; or a marker

    bool showsVisitedCaption() const { return !visitedTeacher.isEmpty(); }
    bool showsVisitorsCaption() const
    {
        return visitors != Vocabulary::StrategyMarker && visitors != Vocabulary::FollowUpMarker;
    }
    Colour visitorsBackground() const;
};

// Teacher view: the visited teacher's lessons and the visitors' marks.
// Week view: every booking of the week.
enum class GridMode { Teacher, Week };

// Which commands can be pressed. Each command that acts on the clicked cell
// starts off; exports and the other commands are always on.
struct CommandStates
{
    bool addVisit = false;
    bool deleteVisit = false;
    bool addStrategy = false;
    bool deleteStrategy = false;
    bool addFollowUp = false;
    bool deleteFollowUp = false;
    bool reassignAdministrator = false;
    bool previousBooking = false;
    bool nextBooking = false;

    void dropCellCommands();
};

// The planning screen as the handlers read and write it; the window only
// shows it.
struct PlanningState
{
    QString caption = QStringLiteral("Talvoris");
    QString schoolName;

    EditableList term{{"1", "2"}, "1", {}, {}};
    EditableList week;
    EditableList administrator{Vocabulary::administrators(), Vocabulary::administrators().first(), {}, {}};

    BoundList timetable;
    QString timetableKey;

    TeacherChoice visited;
    std::array<TeacherChoice, 3> visitors;

    BookingDetails details;
    CommandStates commands;
    GridMode mode = GridMode::Teacher;
    bool reservePeriodsFree = true;

    WeekGrid grid;
    int selectedCell = 0;
    int selectedDay = 0;
    bool cellSelected = false; // the clicked cell is still what the commands act on
    // The visitors the click found in another visit of the period (the
    // teacher each visits there), or empty: the visit is booked without them.
    std::array<QString, 3> visitingElsewhere;

    // The shown week's start day, month, year, end day, month, year; each
    // may be null, all are when the week box names no week of the term.
    std::array<QVariant, 6> weekDates;
    // The row of the grid that is today where the school is (0..4); -1
    // when the shown week does not hold today.
    int todayRow = -1;

    bool teacherView() const { return mode == GridMode::Teacher; }
    // The date of the clicked day, "yyyy/MM/dd"; empty when the week has
    // no complete dates.
    QString cellDate() const;

    // The week shown, as the screen's reads take it.
    ScreenWeek shownWeek() const { return {term.text, week.text, timetableKey}; }

    // Disables every command that acts on the clicked cell; anything that
    // changes what the grid shows calls it, until the next click.
    void dropCellSelection();
    void emptyDetails() { details = BookingDetails{}; }
};
