#pragma once

#include "data/WeekRecord.h"

#include <QByteArray>
#include <QVector>

// The weeks as CSV: UTF-8, a header line with the nine column names of
// week_code in their order, then one line per week in table order. Fields
// holding a comma, a quote or a line break are quoted; an empty date part
// is null.
namespace WeeksCsv {

inline constexpr const char *Header =
    "week_id,term_id,week_name,start_day,start_month,start_year,end_day,end_month,end_year";

QByteArray write(const QVector<WeekRecord> &rows);

// Reads every line or none: the first malformed line (a wrong header, a
// wrong number of fields, an open quote, a value WeekRules refuses, a name
// repeated within a term) gives an Arabic message with its line number.
// A UTF-8 byte order mark and CR LF line ends are accepted.
bool parse(const QByteArray &data, QVector<WeekRecord> &rows, QString *error);

bool writeFile(const QString &path, const QVector<WeekRecord> &rows, QString *error);
bool readFile(const QString &path, QVector<WeekRecord> &rows, QString *error);

} // namespace WeeksCsv
