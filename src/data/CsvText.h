#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets read it: a field holding a comma, a
// quote or a line break is quoted, its quotes doubled; a field that would
// run as a formula is kept as text; lines end in CR LF; the file starts
// with a UTF-8 byte-order mark.
namespace CsvText {

// Whether a spreadsheet would take the value for a formula: it begins with
// =, +, -, @, a tab or a carriage return and is not a plain number.
inline bool readAsFormula(const QString &value)
{
    if (value.isEmpty() || !QStringLiteral("=+-@\t\r").contains(value.front()))
        return false;
    bool number = false;
    value.toDouble(&number);
    return !number;
}

// A value as one field. A value a spreadsheet would run as a formula (a
// teacher's name typed as "=HYPERLINK(...)") gets a leading apostrophe, as
// spreadsheets themselves mark text; readers of our own files take it off
// (unneutralised()).
inline QString field(const QString &value)
{
    const QString text = readAsFormula(value) ? QLatin1Char('\'') + value : value;
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
        return text;
    return '"' + QString(text).replace('"', QStringLiteral("\"\"")) + '"';
}

// A field read back from a file field() wrote: without the apostrophe
// field() put before a formula-like value.
inline QString unneutralised(const QString &read)
{
    return read.startsWith(QLatin1Char('\'')) && readAsFormula(read.mid(1)) ? read.mid(1) : read;
}

// Written first in every CSV file: spreadsheet programs take a file without
// it for the system's code page and show the Arabic as noise.
inline const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

inline QString line(const QStringList &values)
{
    QStringList fields;
    for (const QString &value : values)
        fields << field(value);
    return fields.join(',') + QStringLiteral("\r\n");
}

} // namespace CsvText
