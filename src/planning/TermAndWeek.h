#pragma once

#include <QString>
#include <QVariant>
#include <array>

class Planner;

// The term box and the week list: the weeks of the term, the week change
// with its caption, and the dates of the chosen week.
class TermAndWeek
{
public:
    explicit TermAndWeek(Planner &planner) : m_planner(planner) {}

    void typeTerm(const QString &text);   // typing: the week list stays
    void chooseTerm(const QString &text); // chosen from the list: refill
    void fillWeekList();
    // The week list read again (the weeks were edited): the week shown
    // stays if it still exists, else the term's first week.
    void reloadWeeks();
    void typeWeek(const QString &text);   // typed or set by the program
    void chooseWeek(const QString &text); // chosen from the list
    void weekChange(bool clearDetails);

    // The term box as a number; false when it holds none.
    bool termNumber(double &number) const;
    // Whether the term in the box has a week of that name, as the week list
    // would show it (read afresh: the box may hold a term typed since).
    // A failed read sets error (and is not a missing week).
    bool termHasWeek(const QString &week, QString &error) const;
    // The date of a day (row 0 .. 4, the first school day first) of the
    // chosen week, "yyyy/MM/dd"; empty when the week has no complete dates.
    QString cellDate(int day) const;
    // The same for any week's six date parts.
    static QString dateOfDay(const std::array<QVariant, 6> &weekDates, int day);

    // The shown week's start day, month, year, end day, month, year; each
    // may be null, all are when the week box names no week of the term.
    std::array<QVariant, 6> weekDates;

private:
    bool lastDatesComplete() const;

    Planner &m_planner;
    std::array<QVariant, 6> m_lastDatesFound; // of the last week the box named
};
