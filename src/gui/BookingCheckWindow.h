#pragma once

#include "planning/BookingCheck.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class FittedColumns;
class QTableWidget;
class UserInterface;

// «مراجعة الحجوزات»: the bookings the timetable no longer bears out, one row
// each, sorted by week. It stays open while the user works; a double-click
// takes the main window to the booking, and the chosen rows' bookings can
// be deleted here (the way out when the main window cannot reach them).
class BookingCheckWindow : public QDialog
{
    Q_OBJECT
public:
    BookingCheckWindow(const SchoolLookups &lookups, UserInterface &ui, QWidget *parent = nullptr);

    // Checks the term (empty: every term) again and shows the result.
    void check(const QString &term);
    const QVector<BookingProblem> &problems() const { return m_problems; }

    std::function<void(const BookingProblem &)> goToBooking;
    // Bookings were deleted here: what the main window shows is out of date.
    std::function<void()> bookingsDeleted;

private:
    void showProblems();
    void deleteChosen();

    const SchoolLookups &m_lookups;
    UserInterface &m_ui;
    QString m_term;
    QVector<BookingProblem> m_problems;
    QCheckBox *m_everyTerm;
    QLabel *m_summary;
    QTableWidget *m_table;
    FittedColumns *m_columns;
    QPushButton *m_delete;
};
