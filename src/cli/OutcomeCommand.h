#pragma once

#include <QStringList>

// talvoris outcome set|list: records whether a booked visit took place, and
// lists what was recorded as CSV.
int runOutcomeCommand(const QStringList &arguments);
