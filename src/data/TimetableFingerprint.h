#pragma once

#include <QString>

// What identifies one state of the timetable file: its size, its time and a
// hash of its bytes. Kept in our database, so that a start on a changed file
// can check the bookings made against the old one.
namespace TimetableFingerprint {

// Empty when the file cannot be read.
QString of(const QString &file);

// The same, without reading the file when it is the file whose fingerprint
// is stored, its size and time are the stored ones (it then counts as
// unchanged, as a copy program decides) and it was hashed today: the file
// is read at least once a day and after every change.
QString current(const QString &file);

// The fingerprint stored in our database; empty when none is.
QString stored();
// Stores file's fingerprint, taken today.
bool store(const QString &file, const QString &fingerprint);

} // namespace TimetableFingerprint
