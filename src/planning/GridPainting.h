#pragma once

#include "data/VisitOutcome.h"
#include "planning/WeekGrid.h"

#include <QHash>
#include <QSet>
#include <QString>

struct SchoolLookups;
struct WeekCellBookings;

// The grid's painting, without reads: each function takes what was read
// and paints it over the grid it is given. Marks a painting does not own
// stay as the grid had them.
namespace GridPainting {

// The visited teacher's week: each lesson with its booking status (the
// kind of the cell's first booking) and a visit's recorded outcome, cells
// without a lesson dark.
void paintVisitedTeacher(WeekGrid &grid, const CellData &lessons, const QHash<int, QString> &firstBookingNames,
                         const QHash<int, VisitStatus> &outcomes, const SchoolLookups &lookups);

// One visitor's marks (0, 1, 2): free where neither he nor the visited
// teacher has a lesson, busy elsewhere, with why and whether he already
// takes part in a booking there. A visitor not chosen marks only the busy
// cells.
void paintVisitor(WeekGrid &grid, int visitor, const CellData &lessons, bool chosen, const QSet<int> &bookedCells,
                  const SchoolLookups &lookups);

// The week view: each cell by its bookings (one: its kind and, for a visit,
// its recorded outcome; more: shared).
void paintWeek(WeekGrid &grid, const QHash<int, WeekCellBookings> &cells, const QHash<int, VisitStatus> &outcomes);

} // namespace GridPainting
