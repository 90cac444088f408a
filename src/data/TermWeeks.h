#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>

// One week of a term: its name and its six date parts (start day, month,
// year, end day, month, year), each null where the week has none.
struct TermWeek
{
    QString name;
    std::array<QVariant, 6> dates;
};

namespace TermWeeks {

// The weeks of a term in the week list's order. Terms compare as numbers
// (WeekRules::sameTermSql): the one rule by which every reader finds a
// term's weeks. False, with the database's words in error, when the weeks
// cannot be read.
bool read(const QString &connectionName, const QVariant &term, QVector<TermWeek> &weeks, QString *error);
// The same from the program's own database.
bool read(const QVariant &term, QVector<TermWeek> &weeks, QString *error);

// The weeks in the order of their start dates (stable: weeks of one date
// keep their stored order); weeks without a start date follow, in stored
// order. What "later in the term" means, whatever order the rows were
// stored in.
void sortByStart(QVector<TermWeek> &weeks);

// The date of a day (0 for the first school day) of a week with those date
// parts, "yyyy/MM/dd"; empty when a part is missing.
QString dateOfDay(const std::array<QVariant, 6> &weekDates, int day);

} // namespace TermWeeks
