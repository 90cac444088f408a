/*
 * Reads the weeks of a term from the database and works with their dates. The shorter read passes
 * the program's own connection to the longer one, which fills TermWeek rows in rowid order. The
 * dates stay as raw variants, so sortByStart and dateOfDay each parse the parts themselves and
 * handle a missing one in their own way.
 */
#include "data/TermWeeks.h"

#include "data/DataSource.h"
#include "data/VisitsDatabase.h"
#include "data/WeekRules.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <climits>
#include <tuple>

namespace TermWeeks {

bool read(const QString &connectionName, const QVariant &term, QVector<TermWeek> &weeks, QString *error)
{
    weeks.clear();
    // The false keeps Qt from opening the connection here; it must be open already, or the query
    // fails and the reason goes to error.
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare("SELECT week_name, start_day, start_month, start_year, end_day, end_month, end_year "
                       "FROM week_code WHERE "
                       + WeekRules::sameTermSql(QStringLiteral("term_id"), db) + " ORDER BY rowid")) {
        if (error)
            *error = failureOf(query);
        return false;
    }
    query.addBindValue(term);
    if (!query.exec()) {
        if (error)
            *error = failureOf(query);
        return false;
    }
    while (query.next()) {
        TermWeek week;
        week.name = query.value(0).toString();
        for (int part = 0; part < 6; ++part)
            week.dates[part] = query.value(1 + part);
        weeks << week;
    }
    return true;
}

bool read(const QVariant &term, QVector<TermWeek> &weeks, QString *error)
{
    return read(VisitsDatabase::ConnectionName, term, weeks, error);
}

void sortByStart(QVector<TermWeek> &weeks)
{
    // (year, month, day) of the start, or a key past every date.
    const auto start = [](const TermWeek &week) {
        // All three parts must parse. One missing part gives the INT_MAX key, which puts the week
        // after every dated one, and equal keys keep their stored order.
        bool day = false, month = false, year = false;
        const int d = week.dates[0].toString().toInt(&day), m = week.dates[1].toString().toInt(&month),
                  y = week.dates[2].toString().toInt(&year);
        return day && month && year ? std::tuple(y, m, d) : std::tuple(INT_MAX, 0, 0);
    };
    std::stable_sort(weeks.begin(), weeks.end(),
                     [&](const TermWeek &a, const TermWeek &b) { return start(a) < start(b); });
}

QString dateOfDay(const std::array<QVariant, 6> &weekDates, int day)
{
    int parts[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        parts[i] = weekDates[i].toString().toInt(&ok);
        if (weekDates[i].isNull() || !ok)
            return {}; // a week without its dates has no date to give
    }
    const auto [startDay, startMonth, startYear, endDay, endMonth, endYear] =
        std::tuple(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    // Assume the start month first; only a day past that month's end moves to the end month and
    // year below.
    int year = startYear, month = startMonth, date = startDay + day;
    if (startDay >= endDay) {
        // The week runs into the next month, whose predecessor has 29 or 30 days.
        const int firstMonthLength = (30 - startDay) + endDay == 4 ? 30 : 29;
        // For a week from 28 to 2, (30 - 28) + 2 is 4, so the month has 30 days; day 3 gives 31,
        // which is past 30, so the date is 1 in the end month.
        if (startDay + day > firstMonthLength) {
            year = endYear;
            month = endMonth;
            date = startDay + day - firstMonthLength;
        }
    }
    // Zero padding gives each part a fixed width, so these dates sort as text in date order.
    return QStringLiteral("%1/%2/%3")
        .arg(year, 4, 10, QChar('0'))
        .arg(month, 2, 10, QChar('0'))
        .arg(date, 2, 10, QChar('0'));
}

} // namespace TermWeeks
