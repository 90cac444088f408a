#pragma once

#include <QString>

// The rules for the timetable database's location: which stored path is
// valid, and how a chosen file becomes the stored one.
namespace LocationRules {

inline const QString FileName = QStringLiteral("vbwintbl.mdb");

// A file exists at the path (or at the path in lower case) whose own name
// on disk is exactly vbwintbl.mdb; blanks around the path do not count.
bool isValid(const QString &storedPath);

// Accepts a chosen file: a name that is vbwintbl.mdb in other letter case is
// renamed to exactly that inside its folder, never over another file. On
// success path holds the absolute path to store; otherwise error says why,
// in Arabic, and nothing was changed.
bool acceptChosenFile(QString &path, QString *error);

} // namespace LocationRules
