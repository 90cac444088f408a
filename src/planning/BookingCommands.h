#pragma once

#include "data/DataSource.h"

#include <QString>
#include <QVariant>
#include <QVector>

class Planner;

// The commands that write bookings: visits, strategy lessons, follow-ups
// and the observing administrator. Each write is one transaction.
class BookingCommands
{
public:
    explicit BookingCommands(Planner &planner) : m_planner(planner) {}

    void addVisit();
    void deleteVisit();
    void deleteAll();
    void addStrategy();
    void deleteStrategy();
    void addFollowUp();
    void deleteFollowUp();
    void reassignAdministrator();

private:
    QVector<QVariant> bookingBase() const; // positions 0 to 7
    bool write(const QVector<QVariant> &booking, const QVector<QVariant> &visitorNames);
    // Whether, inside the write's transaction, the visited teacher or one of
    // the visitors already has a booking in the clicked cell. False when
    // that could not be read.
    bool takenMeanwhile(const QVector<QVariant> &visitorNames, bool &taken, QString &error);
    // Whether, inside a write's transaction, the administrator already
    // follows up a lesson of the clicked period; false when unreadable.
    bool administratorTakenMeanwhile(bool &taken, QString &error);
    // The follow-ups of the administrator in the clicked period.
    QVector<Condition> administratorFollowUps() const;
    // A write's transaction failed: another user won (said as such), or the
    // failure is reported with its detail after the selections are read again.
    void reportFailedWrite(bool takenMeanwhile, const QString &detail);
    // Another user's booking or delete won: say so and paint the grid anew.
    void tellBookedMeanwhile();
    void addMarkedBooking(const QString &marker);
    // False, after saying why, when the week is not one of the term's or
    // the clicked day has no date.
    bool weekCanTakeBookings();
    bool deleteClickedBooking(const QString &confirmation);
    void reloadAfterRollback();
    void reportWriteFailure(const QString &detail);
    // True when the administrator already follows up another lesson of the
    // period (after saying so), or when that could not be checked.
    bool administratorClash();
    void showAdministratorClash();
    void selectVisitedBookingsOfCell();

    Planner &m_planner;
};
