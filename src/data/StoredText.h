#pragma once

#include <QString>

// What typed text becomes before it is stored: a field of one line keeps
// no control character (a tab typed into a box, a pasted line break), and
// the visitors' names list keeps its lines, each trimmed and ended by CR LF.
namespace StoredText {

QString field(const QString &typed);
QString namesList(const QString &typed);

} // namespace StoredText
