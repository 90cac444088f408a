#pragma once

#include "data/DataSource.h"

#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

struct CommandStates;
struct PlanningState;
struct ScreenSources;
class ScreenQueries;
class UserInterface;

// What a booking command leaves for the screen to do, in this order: the
// browsed cell read again, the grid painted anew (with or without the
// detail fields emptied), a beep, and a last word to the user.
struct CommandOutcome
{
    enum class Repaint { None, KeepDetails, EmptyDetails };

    bool rereadBrowsedCell = false;
    Repaint repaint = Repaint::None;
    bool beep = false;
    QString information;
};

// The commands that write bookings: visits, strategy lessons, follow-ups
// and the observing administrator. Each write is one transaction.
class BookingCommands
{
public:
    // betweenBookingRows runs inside a booking's transaction, between its
    // row and its visitor rows (tests stop a process there).
    BookingCommands(PlanningState &state, ScreenSources &sources, const ScreenQueries &queries, UserInterface &ui,
                    const std::function<void()> &betweenBookingRows)
        : m_state(state), m_sources(sources), m_queries(queries), m_ui(ui), m_betweenBookingRows(betweenBookingRows)
    {
    }

    CommandOutcome addVisit();
    CommandOutcome deleteVisit();
    CommandOutcome deleteAll();
    CommandOutcome addStrategy();
    CommandOutcome deleteStrategy();
    CommandOutcome addFollowUp();
    CommandOutcome deleteFollowUp();
    CommandOutcome reassignAdministrator();

private:
    QVector<QVariant> bookingBase() const; // positions 0 to 7
    bool write(const QVector<QVariant> &booking, const QVector<QVariant> &visitorNames, CommandOutcome &outcome);
    // Whether, inside the write's transaction, the visited teacher or one of
    // the visitors already has a booking in the clicked cell. False when
    // that could not be read.
    bool takenMeanwhile(const QVector<QVariant> &visitorNames, bool &taken, QString *error);
    // Whether, inside a write's transaction, the administrator already
    // follows up a lesson of the clicked period; false when unreadable.
    bool administratorTakenMeanwhile(bool &taken, QString *error);
    // The follow-ups of the administrator in the clicked period.
    QVector<Condition> administratorFollowUps() const;
    // A write's transaction failed: another user won (said as such), or the
    // failure is reported with its detail after the selections are read again.
    void reportFailedWrite(bool takenMeanwhile, const QString &detail, CommandOutcome &outcome);
    // After a commit whose outcome the lost connection hid: reconnects,
    // reads whether the booking is there and says so. Whether it is.
    bool reportUnknownCommit(const QVector<QVariant> &visitorNames);
    CommandOutcome addMarkedBooking(const QString &marker);
    // False, after saying why, when the week is not one of the term's or
    // the clicked day has no date.
    bool weekCanTakeBookings();
    // Deletes the clicked cell's booking of that kind (marker; empty for a
    // visit) after asking, and turns its delete command off.
    CommandOutcome deleteClickedBooking(const QString &marker, bool CommandStates::*command);
    void reloadAfterRollback();
    void reportWriteFailure(const QString &detail);
    // True when the administrator already follows up another lesson of the
    // period (after saying so), or when that could not be checked.
    bool administratorClash();
    void showAdministratorClash();
    void selectVisitedBookingsOfCell();

    PlanningState &m_state;
    ScreenSources &m_sources;
    const ScreenQueries &m_queries;
    UserInterface &m_ui;
    const std::function<void()> &m_betweenBookingRows;
};
