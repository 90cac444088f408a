#pragma once

#include "data/HijriCalendar.h"
#include "data/SchoolWeek.h"
#include "data/WeekRecord.h"

#include <QVector>

// The weeks of a term from the Hijri date of the first week's first school
// day: one week per school week, that day and the four after it, dated with
// the Umm al-Qura calendar. Holidays are calendar weeks counted from the first (1) that get
// no row; the count is of school weeks, the rows written.
namespace WeekGenerator {

inline constexpr int MaxWeeks = 99;

struct Request
{
    QString term;
    HijriDate start;
    int count = 0;
    QVector<int> skip;                                              // calendar weeks, 2 and on, ascending
    int firstNumber = 1;                                            // ordinal of the first week's name
    SchoolWeek::FirstDay firstDay = SchoolWeek::FirstDay::Saturday; // the weekday start must fall on
};

// Each check returns an Arabic message for a value it refuses, empty when
// the value is fine; the weeks window shows them beside the fields.
QString checkStart(const QString &text, SchoolWeek::FirstDay firstDay, HijriDate *start = nullptr);
QString checkCount(const QString &text, int *count = nullptr);
QString checkSkip(const QString &text, int count, QVector<int> *skip = nullptr);

// All checks, the term's included; the first message in error. The start
// is checked against request.firstDay, which the caller sets.
bool makeRequest(const QString &term, const QString &start, const QString &count, const QString &skip, Request &request,
                 QString *error);

// The rows of a checked request, in order (rowId 0, week_id null).
QVector<WeekRecord> weeks(const Request &request);

// The ordinal that follows the weeks a term already has.
int nextNumber(const QVector<WeekRecord> &rows, const QString &term);

// What becomes of a term's weeks when more are generated for it.
enum class ExistingWeeks { Refuse, Replace, Append };

// Adds the request's weeks to rows (every term's, in table order): with
// Replace the term's weeks go first and the names start again; with Append
// the new weeks follow the term's last one and must start after it ends.
// False with error when the term has weeks and how is Refuse, or when the
// dates would overlap; rows are then unchanged. added counts the new rows.
bool place(QVector<WeekRecord> &rows, Request request, ExistingWeeks how, int &added, QString *error);

// A start date that falls on the first day, for examples.
QString exampleStart(SchoolWeek::FirstDay firstDay);

// «السبت 2025/08/23»; empty for a date the calendar lacks.
QString gregorianText(const HijriDate &date);

} // namespace WeekGenerator
