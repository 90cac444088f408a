/*
 * Turns timetable entries and bookings into cell states on a WeekGrid, with no reads of its own.
 * In the teacher view paintVisitedTeacher sets each cell's status and paintVisitor lays one
 * visitor's marks over it; since the second depends on that status, the visited teacher is painted
 * first. paintWeek is separate and sets the cells from the week's booking counts.
 */
#include "planning/GridPainting.h"

#include "data/SchoolLookups.h"
#include "data/ScreenQueries.h"
#include "data/Vocabulary.h"

namespace GridPainting {

namespace {

// Runs paint(cell, lesson) for each cell of the school week with its
// timetable entry: the school's periods, as many as the grid shows.
template <typename Paint>
void forEachLessonCell(WeekGrid &grid, const CellData &lessons, const SchoolLookups &lookups, Paint paint)
{
    // Two numberings meet here: lessons is read at t + 1, the grid at the cell test_zp returns. A
    // negative result means the grid has no cell for that period, so it is skipped.
    for (int t = 0; t <= lookups.lastCellIndex; ++t) {
        const int c = test_zp(t, lookups.periodsPerDay);
        if (c >= 0)
            paint(c, grid.cells[c], lessons[t + 1]);
    }
}

} // namespace

void paintVisitedTeacher(WeekGrid &grid, const CellData &lessons, const QHash<int, QString> &firstBookingNames,
                         const QHash<int, VisitStatus> &outcomes, const SchoolLookups &lookups)
{
    forEachLessonCell(grid, lessons, lookups, [&](int c, CellState &cell, const LessonEntry &entry) {
        if (!entry.occupied()) {
            // The cell keeps whatever colour it had.
            cell.status = SlotStatus::Empty;
            cell.lesson.clear();
            cell.enabled = false;
            return;
        }
        cell.enabled = true;
        cell.second = SecondVisitorMark::None; // its own background again
        cell.lesson.clear();
        cell.outcome = VisitStatus::Planned;
        // The first booking's name decides the kind. Only a cell without a booking shows class and
        // subject; the others keep the lesson text cleared above.
        const auto booking = firstBookingNames.constFind(c);
        if (booking == firstBookingNames.constEnd()) {
            cell.status = SlotStatus::Lesson;
            cell.lesson = entry.classText.toString() + "\r\n" + lookups.subjectName(entry.subjectValue);
        } else if (booking.value() == Vocabulary::StrategyMarker) {
            cell.status = SlotStatus::HasStrategy;
        } else if (booking.value() == Vocabulary::FollowUpMarker) {
            cell.status = SlotStatus::HasFollowUp;
        } else {
            cell.status = SlotStatus::HasVisitors;
            cell.outcome = outcomes.value(c, VisitStatus::Planned);
        }
    });
}

void paintVisitor(WeekGrid &grid, int visitor, const CellData &lessons, bool chosen, const QSet<int> &bookedCells,
                  const SchoolLookups &lookups)
{
    forEachLessonCell(grid, lessons, lookups, [&](int c, CellState &cell, const LessonEntry &lesson) {
        // A cell where the visited teacher has no lesson is busy for every visitor, since there is
        // nothing to attend.
        const bool busy = cell.status == SlotStatus::Empty || lesson.occupied();
        // With no visitor chosen, a free cell keeps its earlier marks.
        if (!busy && !chosen)
            return;
        // The reason covers only the visitor's own timetable: a cell that is busy because the
        // visited teacher has no lesson gets None. A reserve period present in lessons still marks
        // him busy, only with its own reason.
        cell.busyBecause[visitor] = !lesson.occupied() ? BusyReason::None
                                    : lesson.classText.toString() == Vocabulary::WaitingClass
                                        ? BusyReason::ReservePeriod
                                        : BusyReason::Lesson;
        cell.bookedThere[visitor] = chosen && bookedCells.contains(c);
        switch (visitor) {
        case 0: cell.first = busy ? VisitorMark::Busy : VisitorMark::Free; break;
        case 1: cell.markSecondVisitor(!busy); break;
        case 2: cell.third = busy ? VisitorMark::Busy : VisitorMark::Free; break;
        }
    });
}

void paintWeek(WeekGrid &grid, const QHash<int, WeekCellBookings> &cells, const QHash<int, VisitStatus> &outcomes)
{
    for (int c = 0; c < WeekGrid::CellCount; ++c) {
        CellState &cell = grid.cells[c];
        const WeekCellBookings bookings = cells.value(c);
        if (bookings.count == 1) {
            // The first and third visitors' marks stay; the background is the booking's.
            if (bookings.firstNames == Vocabulary::StrategyMarker)
                cell.status = SlotStatus::WeekStrategy;
            else if (bookings.firstNames == Vocabulary::FollowUpMarker)
                cell.status = SlotStatus::WeekFollowUp;
            else
                cell.status = SlotStatus::WeekVisit;
            // Only a visit carries an outcome; the other kinds are set to Planned so that none
            // stays from an earlier painting.
            cell.outcome =
                cell.status == SlotStatus::WeekVisit ? outcomes.value(c, VisitStatus::Planned) : VisitStatus::Planned;
            cell.lesson.clear();
            cell.second = SecondVisitorMark::None;
            cell.enabled = true;
            continue;
        }
        // Cells with no booking or several lose their visitors' marks too. Clearing comes first,
        // as the shared status and enabled flag are set on the cleared cell.
        grid.clearCell(c);
        if (bookings.count > 1) {
            cell.status = SlotStatus::WeekShared;
            cell.enabled = true;
        }
    }
}

} // namespace GridPainting
