// Strategy lessons: a booking with the strategy marker and no visitors.
#include "app/Planner.h"

#include "data/Schema.h"

void Planner::addStrategy()
{
    QVector<QVariant> booking = bookingBase();
    booking << Schema::StrategyMarker << QVariant() << QVariant() << Schema::StrategyMarker << form.text("Combo3")
            << selectedCell << timetableKey();
    // A booking that was not written leaves the buttons and the shown week as they are.
    if (!writeBooking(booking, {Schema::StrategyMarker}))
        return;
    form.disable("Command16");
    form.disable("Command20");
    weekChange(true);
    m_ui.beep();
}

// The common deletion does the work; only the question asked and the control's name are the
// strategy's own.
void Planner::deleteStrategy()
{
    deleteSelectedBooking(QStringLiteral("سوف يقوم البرنامج بحذف هذه \r\nالاسترتيجية هل أنت متأكد من ذلك"),
                          QStringLiteral("Command17"));
}
