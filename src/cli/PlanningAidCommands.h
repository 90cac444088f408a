#pragma once

#include <QStringList>

// talvoris suggest --term T --week NAME --teacher NAME --cell N
//   [--timetable N] [--no-reserve] [--data-dir DIR]
// The teachers who could visit that lesson, best first: one per line, the
// name then the reasons, separated by tabs.
int runSuggestCommand(const QStringList &arguments);

// talvoris report coverage --term T [--timetable N] [--matrix]
//   --output FILE.docx|FILE.csv [--data-dir DIR]
int runReportCommand(const QStringList &arguments);
