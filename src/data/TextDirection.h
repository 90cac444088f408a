#pragma once

#include <QString>

#include <algorithm>

// Left-to-right text set inside a right-to-left message keeps its order on
// screen only inside an isolate.
namespace TextDirection {

inline constexpr QChar LeftToRightIsolate = QChar(0x2066);
inline constexpr QChar RightToLeftIsolate = QChar(0x2067);
inline constexpr QChar PopIsolate = QChar(0x2069);

inline bool isRightToLeft(QChar c)
{
    const QChar::Direction direction = c.direction();
    return direction == QChar::DirR || direction == QChar::DirAL;
}

} // namespace TextDirection

// A file name inside right-to-left text: its Arabic words read right to
// left, and the Latin letters, digits and dots that end it (a date and
// time, ".docx") left to right after them.
inline QString isolatedFileName(const QString &name)
{
    qsizetype tail = name.size();
    while (tail > 0 && !TextDirection::isRightToLeft(name[tail - 1]))
        --tail;
    while (tail < name.size() && name[tail].isSpace())
        ++tail;
    using namespace TextDirection;
    const QString ending = name.mid(tail);
    return RightToLeftIsolate + name.left(tail)
           + (ending.isEmpty() ? QString() : LeftToRightIsolate + ending + PopIsolate) + PopIsolate;
}

// A path or other left-to-right text set inside a right-to-left message:
// isolated, so that its slashes and dots keep their order on screen. A
// path's last part that holds Arabic is a file name of its own reading.
inline QString isolated(const QString &text)
{
    using namespace TextDirection;
    const qsizetype slash = std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\')));
    const QString last = text.mid(slash + 1);
    for (const QChar c : last)
        if (isRightToLeft(c))
            return LeftToRightIsolate + text.left(slash + 1) + isolatedFileName(last) + PopIsolate;
    return LeftToRightIsolate + text + PopIsolate;
}
