#pragma once

#include <QString>

// The kept snapshot of a timetable file (under the data folder's cache/),
// sealed: beside each copy a seal names the Access file it was read from
// (its path and the hash of its bytes) and holds a hash of the copy
// itself. A copy whose seal does not hold (cut short, damaged, another
// school's copy under this name) is never used: it is deleted, the reason
// logged, and the Access file read again.
namespace TimetableCache {

// Keeps snapshot as cached, sealed for source of fingerprint
// (TimetableFingerprint's form). Written aside and renamed: whoever reads
// finds a copy and seal whole or none. False when it could not be kept.
bool keep(const QString &snapshot, const QString &cached, const QString &source, const QString &fingerprint);

// Copies cached to target when its seal holds for source and fingerprint
// and the copy is what was sealed. Otherwise deletes it (if there) and
// returns false.
bool take(const QString &cached, const QString &source, const QString &fingerprint, const QString &target);

// Deletes a kept copy and its seal, logging why.
void discard(const QString &cached, const QString &why);

// Deletes every copy in folder but keep, and their seals.
void removeOthers(const QString &folder, const QString &keep);

} // namespace TimetableCache
