#pragma once

#include <QStringList>

// talvoris export KIND --output FILE.docx [--data-dir DIR] [--term T]
//                 [--timetable N] [--teacher NAME]
// Builds a document without a window from the stored data and timetable
// location. Returns the exit status; errors go to standard error.
int runExportCommand(const QStringList &arguments);
