#pragma once

#include <QString>

// What typed text becomes before it is stored: a field of one line keeps
// no control character (a tab typed into a box, a pasted line break), and
// the visitors' names list keeps its lines, each trimmed and ended by CR LF.
namespace StoredText {

QString field(const QString &typed);
QString namesList(const QString &typed);

// Whether text holds a control character (a line break, a tab, NUL, ...):
// a name or a line of a form holds none.
bool hasControlCharacter(const QString &text);

} // namespace StoredText
