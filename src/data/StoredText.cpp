/*
 * Cleans typed text character by character, dropping the Unicode control characters and leaving
 * all others, spaces included, as they are.
 */
#include "data/StoredText.h"

#include <algorithm>

#include <QStringList>

namespace StoredText {

QString field(const QString &typed)
{
    QString kept;
    kept.reserve(typed.size());
    for (const QChar c : typed)
        if (c.category() != QChar::Other_Control)
            kept += c;
    return kept;
}

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString namesList(const QString &typed)
{
    QString list;
    for (QString line : typed.split(QLatin1Char('\n'))) {
        // The split leaves the CR of a pasted CR LF on the line; field() drops it before the new
        // ending is added.
        line = field(line).trimmed();
        if (!line.isEmpty())
            list += line + QStringLiteral("\r\n");
    }
    return list;
}

} // namespace StoredText
