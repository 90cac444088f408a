// Administrative follow-ups, and changing the observing administrator of a
// booked lesson. An administrator has at most one follow-up per period.
#include "planning/Planner.h"

#include "data/Schema.h"

// The visited teacher is not among the conditions, so a follow-up with any teacher in this cell
// counts as a clash. On true, m_bookings stands on the clashing booking, which
// showAdministratorClash() reads for the teacher's name.
bool Planner::administratorClash()
{
    QVector<Condition> conditions{{Schema::Term, term()},
                                  {Schema::Week, week()},
                                  {Schema::CellNumber, selectedCell},
                                  {Schema::Administrator, form.text("Combo3")},
                                  {Schema::FirstVisitor, Schema::FollowUpMarker},
                                  {Schema::TimetableKey, timetableKey()}};
    m_bookings.setSelection(Schema::Bookings, conditions);
    m_bookings.refresh();
    return !m_bookings.atEnd();
}

void Planner::showAdministratorClash()
{
    MessageRequest clash;
    clash.title = QStringLiteral("تحذير");
    clash.text = QStringLiteral(" ( ") + form.text("Combo3") + QStringLiteral(" ) مشغول فى هذه الحصة فى زيارة ")
                 + QStringLiteral(" ( الاستاذ/ ") + m_bookings.field(Schema::BkVisited).toString()
                 + QStringLiteral(" ) انصحك بتغير الاسبوع");
    m_ui.message(clash);
}

// Replaces whatever m_bookings had selected, including the row found by administratorClash();
// anything needed from that row must be read first.
void Planner::selectVisitedBookingsOfCell()
{
    QVector<Condition> conditions = cellConditions(selectedCell);
    conditions << Condition{Schema::VisitedTeacher, visitedTeacher()};
    m_bookings.setSelection(Schema::Bookings, conditions);
    m_bookings.refresh();
}

// The check comes before the write, so a clash ends in the message and no booking is added.
void Planner::addFollowUp()
{
    if (administratorClash()) {
        showAdministratorClash();
        return;
    }
    addMarkedBooking(Schema::FollowUpMarker);
}

void Planner::deleteFollowUp()
{
    deleteSelectedBooking(QStringLiteral("سوف يقوم البرنامج بحذف هذه \r\nالمتابعة الادارية هل أنت متأكد من ذلك"),
                          QStringLiteral("Command19"));
}

void Planner::reassignAdministrator()
{
    if (!administratorClash()) {
        // The clash check left m_bookings on its own empty result, so the clicked teacher's
        // booking has to be selected again before it can be edited.
        selectVisitedBookingsOfCell();
        // Nothing to change when the clicked teacher's booking is gone.
        if (!m_bookings.atEnd() && !m_bookings.editCurrent(Schema::BkAdministrator, form.text("Combo3")))
            reportWriteFailure();
    } else {
        // The message needs the clashing row, so it is shown before the selection changes. Combo3
        // then goes back to the administrator stored in the booking, undoing the user's choice.
        showAdministratorClash();
        selectVisitedBookingsOfCell();
        if (!m_bookings.atEnd())
            form["Combo3"].text = m_bookings.field(Schema::BkAdministrator).toString();
    }
    form.disable("Command22");
}
