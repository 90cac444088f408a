#pragma once

#include "planning/PlanningState.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

class ScreenQueries;
class UserInterface;

// The term box and the week list: the weeks of the term, and the caption
// and dates of the week shown.
class TermAndWeek
{
public:
    // The term box as a number; false when it holds none.
    static bool termNumber(const QString &term, double &number);

    // The names of the term's weeks in order; none for a box that holds no
    // number. A failed read is said, and gives no weeks.
    static QStringList weekNames(const ScreenQueries &queries, const QString &term, UserInterface &ui);
    // The week list of a term: the names, each week's Hijri dates
    // («05/03 – 09/03/1447») and its Gregorian ones for the hover.
    static EditableList weekList(const ScreenQueries &queries, const QString &term, UserInterface &ui);
    // Whether the term has a week of that name, as the week list would show
    // it. A failed read sets error (and is not a missing week).
    static bool termHasWeek(const ScreenQueries &queries, const QString &term, const QString &week, QString *error);

    struct ShownWeek
    {
        // Start day, month, year, end day, month, year; all null when the
        // week box names no week of the term.
        std::array<QVariant, 6> dates;
        QString caption;
    };
    // The dates and the window's caption of the week named in the box.
    // termHasWeeks: whether the week list holds any week.
    ShownWeek readWeek(const ScreenQueries &queries, const QString &term, const QString &week, bool termHasWeeks,
                       UserInterface &ui);

private:
    bool lastDatesComplete() const;

    std::array<QVariant, 6> m_lastDatesFound; // of the last week the box named
};
