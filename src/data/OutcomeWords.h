#pragma once

#include "data/VisitOutcome.h"

#include <QString>
#include <QStringList>

// The words an outcome is stored under, and given on the command line:
// Latin, never translated.
namespace OutcomeWords {

QString of(VisitStatus status);
QString of(MissReason reason);
// False for a word that is none of them.
bool parse(const QString &word, VisitStatus &status);
bool parse(const QString &word, MissReason &reason);
QStringList statusWords(); // done, missed, postponed
QStringList reasonWords(); // teacher-absent, visitor-absent, school-activity, other

} // namespace OutcomeWords
