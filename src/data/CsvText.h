#pragma once

#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets read it: a field holding a comma, a
// quote or a line break is quoted, its quotes doubled; lines end in CR LF.
namespace CsvText {

inline QString field(const QString &value)
{
    if (!value.contains(',') && !value.contains('"') && !value.contains('\n') && !value.contains('\r'))
        return value;
    return '"' + QString(value).replace('"', QStringLiteral("\"\"")) + '"';
}

inline QString line(const QStringList &values)
{
    QStringList fields;
    for (const QString &value : values)
        fields << field(value);
    return fields.join(',') + QStringLiteral("\r\n");
}

} // namespace CsvText
