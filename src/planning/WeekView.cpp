// The week view: every booking of the week in the chosen timetable.
#include "planning/Planner.h"

#include "data/Schema.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>

void Planner::showWeek()
{
    form.disable("Command7");
    dropCellSelection();
    form["Text11"].text = "000" + form.boundValue("DataCombo5").toString();
    for (const char *list : {"DataCombo1", "DataCombo2", "DataCombo3", "DataCombo4"}) {
        setListText(list, {});
        form.enable(list);
    }

    // The week's bookings counted per cell from the index alone, then the
    // kind of each cell that holds exactly one: the cost follows the cells,
    // not the number of bookings stored.
    struct CellBookings
    {
        int count = 0;
        QString firstNames;
    };
    std::array<CellBookings, WeekGrid::CellCount> byCell;
    QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
    QSqlQuery counts(db);
    counts.setForwardOnly(true);
    counts.prepare(QStringLiteral(R"(SELECT "رقم_الحصة", COUNT(*), MIN(rowid) FROM zearah
        WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الجدول" = ? GROUP BY "رقم_الحصة")"));
    counts.addBindValue(term());
    counts.addBindValue(week());
    counts.addBindValue(timetableKey());
    ++bookingQueries;
    QStringList singleRows;
    if (counts.exec()) {
        while (counts.next()) {
            const int c = counts.value(0).toInt();
            if (c < 0 || c >= WeekGrid::CellCount || counts.value(0).isNull())
                continue;
            byCell[c].count = counts.value(1).toInt();
            if (byCell[c].count == 1)
                singleRows << counts.value(2).toString();
        }
    }
    if (!singleRows.isEmpty()) {
        // Row ids are numbers the engine gave us, not user input.
        QSqlQuery names(db);
        names.setForwardOnly(true);
        if (names.exec(QStringLiteral(R"(SELECT "رقم_الحصة", "اسماء_الزائرين" FROM zearah WHERE rowid IN (%1))")
                           .arg(singleRows.join(',')))) {
            while (names.next())
                byCell[names.value(0).toInt()].firstNames = names.value(1).toString();
        }
    }

    for (int c = 0; c < WeekGrid::CellCount; ++c) {
        CellRecord &cell = grid.cells[c];
        if (byCell[c].count == 1) {
            const QString &names = byCell[c].firstNames;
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
