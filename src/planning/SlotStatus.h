#pragma once

#include "data/VisitOutcome.h"
#include "planning/Colors.h"

#include <QString>
#include <array>

// What a grid cell stands for. Teacher view: the visited teacher's lesson
// and its booking. Week view: the bookings of the whole week.
enum class SlotStatus {
    Unpainted,   // before the first painting
    Empty,       // no lesson, or nothing to show
    Lesson,      // a lesson of the visited teacher, not booked
    HasVisitors, // teacher view: booked for visitors
    HasStrategy, // teacher view: a strategy lesson
    HasFollowUp, // teacher view: an administrative follow-up
    WeekVisit,   // week view: one visit
    WeekStrategy,
    WeekFollowUp,
    WeekShared, // week view: two or more bookings
};

// What the first or third visitor's overlay said of a cell; None: it has
// not spoken since the grid was cleared, and the cell keeps its look.
enum class VisitorMark { None, Free, Busy };

// The second visitor's mark is a background laid over the cell's own, and
// each overlay reads the background the one before it left:
enum class SecondVisitorMark {
    None,          // the cell's own background
    FreeThisWeek,  // free, over a cell without a booking's colour
    FreeOtherWeek, // free, but the cell showed a booking: another week
    Cleared,       // busy over a cell without a booking's colour: the window's
};

// Why a visitor's overlay found him busy in a cell.
enum class BusyReason { None, Lesson, ReservePeriod };

struct CellState
{
    SlotStatus status = SlotStatus::Unpainted;
    QString lesson; // "class\r\nsubject" of a Lesson
    VisitorMark first = VisitorMark::None;
    SecondVisitorMark second = SecondVisitorMark::None;
    VisitorMark third = VisitorMark::None;
    std::array<BusyReason, 3> busyBecause{}; // for the tooltip only: no reader decides by it
    bool enabled = false;
    std::array<bool, 3> bookedThere{};          // tooltip only: the visitor is in a booking of this cell this week
    VisitStatus outcome = VisitStatus::Planned; // a visit's cell: what became of it

    // Records the second visitor's overlay over what the cell shows now.
    void markSecondVisitor(bool free);

    bool operator==(const CellState &) const = default;
};

// A cell as it is drawn: the exact text and colours the screen has always
// shown, which outside tools and users read.
struct CellLook
{
    QString text;
    Colour background = Colors::WindowBackground;
    Colour textColour = Colors::Black;
    bool flat = false; // false: the sunken 3D look
    bool enabled = false;

    bool operator==(const CellLook &) const = default;
};

// The one painter: status and marks to text, colours and look.
CellLook lookOf(const CellState &cell);

// The readers.
bool isBooked(SlotStatus status);                     // a booking's colour: visits, strategy, follow-up
bool isTeacherBooking(SlotStatus status);             // teacher view, booked
bool isWeekBooking(SlotStatus status);                // week view, one booking or more
bool showsBookingColour(const CellState &cell);       // a booking's colour is what the cell shows
bool visitorFree(const CellState &cell, int visitor); // visitor 0..2 marked free there (this week)

// The status in words, and the free visitors, for screen readers.
QString describe(const CellState &cell);

// The cell's lesson and, for each chosen visitor (empty names are not
// chosen), whether the cell marks him free or busy; empty for a cell
// without a lesson.
QString visitorsInWords(const CellState &cell, const QStringList &visitorNames);
