// Visits: add the prepared visit, delete the clicked one, delete everything.
#include "planning/Planner.h"

#include "data/Schema.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>

void Planner::addVisit()
{
    // The marks are read from the cell now, not from the names in Text4.
    const CellRecord &cell = grid.cells[selectedCell];
    const bool marked[3] = {cell.textColour == Colors::FreeRed, cell.background == Colors::FreeThisWeek, cell.flat};
    const char *lists[3] = {"DataCombo2", "DataCombo3", "DataCombo4"};

    QVector<QVariant> booking;
    if (!form.text("Text4").isEmpty()) {
        booking = bookingBase();
        for (int v = 0; v < 3; ++v)
            booking << (marked[v] ? QVariant(form.text(lists[v])) : QVariant());
        booking << form.text("Text4") << form.text("Combo3") << selectedCell << timetableKey();
    }
    QVector<QVariant> visitors;
    for (int v = 0; v < 3; ++v)
        if (marked[v])
            visitors << form.text(lists[v]);
    if (!writeBooking(booking, visitors))
        return;
    form.disable("Command2");
    weekChange(true);
    m_ui.beep();
}

void Planner::deleteVisit()
{
    deleteSelectedBooking(QStringLiteral("سوف يقوم البرنامج بحذف هذه \r\nالزيـارة هل أنت متأكد من ذلك"),
                          QStringLiteral("Command4"));
}

void Planner::deleteAllBookings()
{
    if (!confirm(QStringLiteral("سوف يقوم البرنامج بحذف جميع \r\nالزيـارات هل أنت متأكد من ذلك")))
        return;
    const bool deleted = inTransaction(VisitsDatabase::ConnectionName, [] {
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
        return query.exec("DELETE FROM zearah") && query.exec("DELETE FROM zearah1");
    });
    if (!deleted) {
        reportWriteFailure();
        return;
    }
    // The cursors of Data2 and Data3 end up on empty selections.
    m_bookings.setTable(Schema::Bookings);
    m_bookings.refresh();
    m_visitors.setTable(Schema::BookingVisitors);
    m_visitors.refresh();
    m_ui.beep();
}
