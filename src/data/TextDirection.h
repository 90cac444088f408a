#pragma once

#include <QString>

// A path or other left-to-right text set inside a right-to-left message:
// isolated, so that its slashes and dots keep their order on screen.
inline QString isolated(const QString &text)
{
    return QChar(0x2066) + text + QChar(0x2069); // left-to-right isolate .. pop
}
