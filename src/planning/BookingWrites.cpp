// What every booking command shares: the row values from the window, the
// write and the delete, each in one transaction, and the confirmation.
#include "planning/Planner.h"

#include "data/Schema.h"
#include "data/VisitsDatabase.h"

QVector<QVariant> Planner::bookingBase() const
{
    return {term(),
            week(),
            form.text("Text3"),
            form.text("Text13"),
            form.text("Text5"),
            form.text("Text7"),
            form.text("Text6"),
            visitedTeacher()};
}

bool Planner::writeBooking(const QVector<QVariant> &booking, const QVector<QVariant> &visitorNames)
{
    // The booking row and its visitor rows land together or not at all.
    const bool written = inTransaction(VisitsDatabase::ConnectionName, [&] {
        if (!booking.isEmpty()) {
            m_bookings.setTable(Schema::Bookings);
            if (!m_bookings.addRow(booking))
                return false;
        }
        if (betweenBookingRows)
            betweenBookingRows();
        m_visitors.setTable(Schema::BookingVisitors);
        for (const QVariant &name : visitorNames) {
            QVector<QVariant> row = bookingBase();
            row << name << selectedCell << timetableKey();
            if (!m_visitors.addRow(row))
                return false;
        }
        return true;
    });
    if (!written) {
        reloadAfterRollback();
        reportWriteFailure();
    }
    return written;
}

void Planner::addMarkedBooking(const QString &marker)
{
    // A strategy lesson or a follow-up: the marker stands in for the visitors.
    QVector<QVariant> booking = bookingBase();
    booking << marker << QVariant() << QVariant() << marker << form.text("Combo3") << selectedCell << timetableKey();
    if (!writeBooking(booking, {marker}))
        return;
    form.disable("Command16");
    form.disable("Command20");
    weekChange(true);
    m_ui.beep();
}

void Planner::reloadAfterRollback()
{
    // The cursors moved past rows the rollback brought back: read the same
    // selections again, so that a retry acts on every row the user saw.
    m_bookings.refresh();
    m_visitors.refresh();
}

void Planner::reportWriteFailure()
{
    MessageRequest failure;
    failure.title = QStringLiteral("تنبيه");
    failure.icon = MessageRequest::Warning;
    failure.text = QStringLiteral("تعذر حفظ التغيير في قاعدة بيانات الزيارات، ولم يتغير شيء.");
    m_ui.message(failure);
}

bool Planner::confirm(const QString &text)
{
    MessageRequest question;
    question.title = QStringLiteral("تحذير");
    question.text = text;
    question.icon = MessageRequest::Stop;
    question.buttons = MessageRequest::OkCancel;
    return m_ui.message(question) == MessageAnswer::Ok;
}

bool Planner::deleteSelectedBooking(const QString &confirmation, const QString &commandToDisable)
{
    if (!confirm(confirmation))
        return false;
    const bool deleted = inTransaction(VisitsDatabase::ConnectionName,
                                       [&] { return m_bookings.deleteToEnd() && m_visitors.deleteToEnd(); });
    if (!deleted) {
        reloadAfterRollback();
        reportWriteFailure();
        return false;
    }
    weekChange(true);
    m_ui.beep();
    form.disable(commandToDisable);
    return true;
}
