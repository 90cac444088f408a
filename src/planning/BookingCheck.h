#pragma once

#include "data/SchoolLookups.h"

#include <QString>
#include <QVector>

#include <functional>

// One booking that the timetable as it is now no longer bears out.
struct BookingProblem
{
    QString term;
    QString week;
    int weekOrder = 0; // the week's place in the week list; past the end when it has none
    QString day;
    QString period;
    QString visitedTeacher;
    int cell = 0;
    bool hasCell = true; // false: the booking names no period
    QString timetableKey;
    QString what;         // in words
    qint64 row = -1;      // the booking's row: several problems may share it
    QString visitorNames; // the stored names list, or a strategy or follow-up marker
    // Within one check, the same number for the same words (a problem of
    // the same kind and person): a printer may encode each once. -1 for
    // words of one booking only.
    int wording = -1;
};

// The number of bookings among the problems (one booking may have several).
int bookingsAmong(const QVector<BookingProblem> &problems);

// Checks bookings against the loaded timetable and the weeks: the visited
// teacher still teaches the booked class and subject at that cell, each
// visitor is still free there (reserve periods count as free), nobody is in
// two bookings of one period, and the week still exists.
class BookingCheck
{
public:
    explicit BookingCheck(const SchoolLookups &lookups) : m_lookups(lookups) {}

    // Also reports a visitor's visits of a week beyond the first perWeek
    // (every timetable's count; 0, the default: no limit).
    void setWeeklyCap(int perWeek) { m_weeklyCap = perWeek; }
    // Leaves each problem's visitorNames empty, for a reader that shows
    // none (the command line): a school's history has one list a booking.
    void leaveOutVisitorNames() { m_withVisitorNames = false; }

    // term empty: every term. Problems sorted by week, then cell. False when
    // the bookings or the timetable cannot be read; error says why.
    bool run(const QString &term, QVector<BookingProblem> &problems, QString *error);
    // The same, each problem handed to `found` in that order as it is
    // found (none kept): a school's history checked in little memory. Some
    // may have been handed on before a failed read of the timetable.
    bool run(const QString &term, const std::function<void(const BookingProblem &)> &found, QString *error);

private:
    const SchoolLookups &m_lookups;
    int m_weeklyCap = 0;
    bool m_withVisitorNames = true;
};
