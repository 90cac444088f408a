/*
 * Fills the planning grid with the bookings of one week in one timetable, whoever the teachers
 * are. It puts the planner's state into week mode and resets the teacher choices, then gathers the
 * bookings per cell in a local table and turns that table into cell states. A first query counts
 * the bookings of each cell, and a second fetches the visitors' names only where the count is one.
 * The last loop visits every cell of the grid, so each gets a new status.
 */
#include "planning/WeekView.h"

#include "data/Schema.h"
#include "data/TimetableQueries.h"
#include "data/VisitsDatabase.h"
#include "data/Vocabulary.h"
#include "planning/Messages.h"
#include "planning/Planner.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

void WeekView::show()
{
    PlanningState &state = m_planner.state;
    state.mode = GridMode::Week;
    m_planner.cells.dropCellSelection();
    state.timetableKey = TimetableQueries::timetableKey(state.timetable.boundValue());
    for (TeacherRole role :
         {TeacherRole::Visited, TeacherRole::FirstVisitor, TeacherRole::SecondVisitor, TeacherRole::ThirdVisitor})
        m_planner.chooseTeacher(role, {});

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
    // MIN(rowid) is the booking's own id when the count is 1, which lets the second query fetch
    // exactly that row; for higher counts it is not used.
    counts.prepare(QStringLiteral(R"(SELECT "رقم_الحصة", COUNT(*), MIN(rowid) FROM zearah
        WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الجدول" = ? GROUP BY "رقم_الحصة")"));
    counts.addBindValue(m_planner.term());
    counts.addBindValue(m_planner.week());
    counts.addBindValue(m_planner.timetableKey());
    ++m_planner.bookingQueries;
    QStringList singleRows;
    // After a failure every count stays 0, so the loop over the cells still runs and empties the
    // grid.
    if (!counts.exec()) {
        Messages::failure(m_planner.ui,
                          QCoreApplication::translate("WeekView", "تعذرت قراءة زيارات الأسبوع من قاعدة البيانات."),
                          counts.lastError().text());
    } else {
        while (counts.next()) {
            const int c = counts.value(0).toInt();
            // toInt() turns NULL into 0, so without the NULL test a booking with no cell would be
            // counted in the first one.
            if (c < 0 || c >= WeekGrid::CellCount || counts.value(0).isNull())
                continue;
            byCell[c].count = counts.value(1).toInt();
            if (byCell[c].count == 1)
                singleRows << counts.value(2).toString();
        }
    }
    // There is at most one id per cell, so the list never exceeds 40 entries.
    if (!singleRows.isEmpty()) {
        // Row ids are numbers the engine gave us, not user input.
        QSqlQuery names(db);
        names.setForwardOnly(true);
        if (names.exec(QStringLiteral(R"(SELECT "رقم_الحصة", "اسماء_الزائرين" FROM zearah WHERE rowid IN (%1))")
                           .arg(singleRows.join(',')))) {
            while (names.next()) {
                const int c = names.value(0).toInt();
                if (c >= 0 && c < WeekGrid::CellCount && !names.value(0).isNull())
                    byCell[c].firstNames = names.value(1).toString();
            }
        } else {
            Messages::failure(m_planner.ui,
                              QCoreApplication::translate("WeekView", "تعذرت قراءة زيارات الأسبوع من قاعدة البيانات."),
                              names.lastError().text());
        }
    }

    for (int c = 0; c < WeekGrid::CellCount; ++c) {
        CellState &cell = state.grid.cells[c];
        if (byCell[c].count == 1) {
            // The first and third visitors' marks stay; the background is the booking's.
            const QString &names = byCell[c].firstNames;
            // The names column also carries the two markers: text equal to one of them decides the
            // status, and other text makes the cell an ordinary visit.
            if (names == Vocabulary::StrategyMarker)
                cell.status = SlotStatus::WeekStrategy;
            else if (names == Vocabulary::FollowUpMarker)
                cell.status = SlotStatus::WeekFollowUp;
            else
                cell.status = SlotStatus::WeekVisit;
            cell.lesson.clear();
            cell.second = SecondVisitorMark::None;
            cell.enabled = true;
            continue;
        }
        // clearCell() must come before the shared status, which it would otherwise reset to Empty.
        // A cell with 3 bookings ends as WeekShared and enabled; one with none keeps its enabled
        // flag.
        state.grid.clearCell(c);
        if (byCell[c].count > 1) {
            cell.status = SlotStatus::WeekShared;
            cell.enabled = true;
        }
    }
    state.commands.previousBooking = false;
    state.commands.nextBooking = false;
}
