#pragma once

#include "data/Vocabulary.h"

#include <QVariant>

// Whether a timetable row of that subject is a reserve period, not a
// lesson: the reserve code, or no subject at all. (An empty subject that is
// not null is each aid's own call: see where this is used.)
inline bool isReservePeriod(const QVariant &subject)
{
    return subject.isNull() || subject.toString() == Vocabulary::ReserveSubject;
}
