#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets read it: a field holding a comma, a
// quote or a line break is quoted, its quotes doubled; lines end in CR LF;
// the file starts with a UTF-8 byte-order mark.
namespace CsvText {

inline QString field(const QString &value)
{
    if (!value.contains(',') && !value.contains('"') && !value.contains('\n') && !value.contains('\r'))
        return value;
    return '"' + QString(value).replace('"', QStringLiteral("\"\"")) + '"';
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
