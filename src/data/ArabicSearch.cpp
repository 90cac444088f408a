/*
 * Folds Arabic text to one spelling and looks for query words in it. matches passes both the text
 * and the query through folded, so a change to the folding reaches both sides alike.
 */
#include "data/ArabicSearch.h"

#include <QStringList>

namespace ArabicSearch {

QString folded(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool blank = true; // drops leading blanks and collapses runs
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Skipped before blank is touched, so a mark neither starts nor ends a run of blanks.
        if ((u >= 0x064B && u <= 0x065F) || u == 0x0670 || u == 0x0640)
            continue; // harakat, dagger alif, tatweel
        if (c.isSpace()) {
            if (!blank)
                out += QLatin1Char(' ');
            blank = true;
            continue;
        }
        blank = false;
        switch (u) {
        case 0x0622: // آ
        case 0x0623: // أ
        case 0x0625: // إ
        case 0x0671: // ٱ
            out += QChar(0x0627);
            break;
        case 0x0649: out += QChar(0x064A); break; // ى → ي
        case 0x0629: out += QChar(0x0647); break; // ة → ه
        default: out += c.toLower();
        }
    }
    // A run of blanks at the end has left one space: «أحمد  علي » would otherwise become «احمد علي
    // ».
    if (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

bool matches(const QString &text, const QString &query)
{
    const QString haystack = folded(text);
    const QStringList words = folded(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &word : words)
        if (!haystack.contains(word))
            return false;
    return true;
}

} // namespace ArabicSearch
