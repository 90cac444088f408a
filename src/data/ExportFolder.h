#pragma once

#include <QString>

// Where exported documents are saved, and in what form: settings of this
// computer's user (the school's settings live in its database). By default
// a Word file in a folder "Talvoris" in the user's documents.
namespace ExportFolder {

QString current();
void set(const QString &folder);

// What the export buttons make of a document.
enum class Output { Word, Pdf, Print };
Output output();
void setOutput(Output output);

} // namespace ExportFolder
