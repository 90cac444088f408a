// The week view: every booking of the week in the chosen timetable.
#include "app/Planner.h"

#include "data/Schema.h"
#include "data/VisitsDatabase.h"

// Paints the week in two passes: the bookings are first counted per cell from one query, then each
// grid cell is drawn from its count. No booking leaves the cell cleared, one shows what kind it
// is, and more than one shows it as shared.
void Planner::showWeek()
{
    for (const char *command : {"Command7", "Command22", "Command4"})
        form.disable(command);
    form["Text11"].text = "000" + form.boundValue("DataCombo5").toString();
    for (const char *list : {"DataCombo1", "DataCombo2", "DataCombo3", "DataCombo4"}) {
        setListText(list, {});
        form.enable(list);
    }

    // One query for the week; bookings grouped by cell in stored order.
    struct CellBookings
    {
        int count = 0;
        QString firstNames;
    };
    std::array<CellBookings, WeekGrid::CellCount> byCell;
    DataSource bookings(VisitsDatabase::ConnectionName);
    bookings.setSelection(Schema::Bookings, {{Schema::Term, term()},
                                             {Schema::Week, week()},
                                             {Schema::TimetableKey, timetableKey()}});
    ++bookingQueries;
    bookings.refresh();
    for (; !bookings.atEnd(); bookings.moveNext()) {
        const int c = bookings.field(Schema::BkCell).toInt();
        // byCell is a fixed array indexed by the stored number, so a value outside the grid must
        // be skipped before it is used.
        if (c < 0 || c >= WeekGrid::CellCount)
            continue;
        // Names are kept from the first booking alone, because the second pass reads them only
        // when the count is exactly 1.
        if (byCell[c].count++ == 0)
            byCell[c].firstNames = bookings.field(Schema::BkVisitorNames).toString();
    }

    for (int c = 0; c < WeekGrid::CellCount; ++c) {
        CellRecord &cell = grid.cells[c];
        if (byCell[c].count == 1) {
            const QString &names = byCell[c].firstNames;
            // The names field doubles as a type mark: two fixed values stand for a strategy or a
            // follow-up, and other text counts as visitors.
            if (names == Schema::StrategyMarker) {
                cell.text = Schema::StrategyMarker;
                cell.background = Colors::StrategyGrey;
            } else if (names == Schema::FollowUpMarker) {
                cell.text = Schema::FollowUpMarker;
                cell.background = Colors::FollowUpBlue;
            } else {
                cell.text = QStringLiteral("توجد زيارة");
                cell.background = Colors::VisitorsPink;
            }
            cell.enabled = true;
            continue;
        }
        grid.clearCell(c);
        if (byCell[c].count > 1) {
            cell.text = QStringLiteral("مشتركه");
            cell.background = Colors::WeekShared;
            cell.enabled = true;
        }
    }
    form.disable("Command6_0");
    form.disable("Command6_1");
}
