#pragma once

#include <QString>

// Where exported documents are saved: a setting of this computer's user
// (the school's settings live in its database), by default a folder
// "Talvoris" in the user's documents.
namespace ExportFolder {

QString current();
void set(const QString &folder);

} // namespace ExportFolder
