#pragma once

#include "data/Store.h"

#include "data/WeekRecord.h"

#include <QVector>
#include <functional>

// What a week may hold before it is written: the same rules for the weeks
// window, the generator, the CSV import and the command line.
namespace WeekRules {

// Trimmed, with Arabic-Indic digits as ASCII digits (what an Arabic
// keyboard types).
QString normalised(const QString &text);

// The longest week name, in characters.
constexpr int MaximumNameLength = 100;

// An Arabic message for a value the field cannot take; empty when the value
// is fine. A name is at most MaximumNameLength characters, with no control
// character. Date parts may be empty (the week list allows a week without
// dates); a day is 1 to 30, a month 1 to 12, a year a four-digit number.
QString fieldError(WeekField field, const QString &text);

// The message for a name another week of the same term already has.
QString repeatedName();

// The column's name, in Arabic, for messages.
QString fieldName(WeekField field);

// Terms are compared as numbers, as the week list compares term_id with
// the term box.
bool sameTerm(const QString &a, const QString &b);
// The same comparison in SQL: the column against one bound term.
inline QString sameTermSql(const QString &column, const QSqlDatabase &db)
{
    return Store::of(db).asNumber(column, true) + " = " + Store::of(db).asNumber("?");
}
// A key that terms sameTerm() calls the same share, for hashing.
QString termKey(const QString &term);

struct Problem
{
    int row;
    WeekField field;
    QString message;
};

// The problems of the rows that checked(row) selects: each field, and a name
// that another week of the same term already has (bookings find their week
// by its name, so two weeks of one name would share them).
QVector<Problem> problems(const QVector<WeekRecord> &rows, const std::function<bool(int)> &checked);

// The values bound for a valid record's term_id, week_name and date parts.
QVariant storedValue(WeekField field, const QString &text);

} // namespace WeekRules
