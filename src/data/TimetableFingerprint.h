#pragma once

#include <QString>

// What identifies one state of the timetable file: its size, its time and a
// hash of its bytes. Kept in our database, so that a start on a changed file
// can check the bookings made against the old one.
namespace TimetableFingerprint {

// Empty when the file cannot be read.
QString of(const QString &file);

// The same, without reading the file when its size and time are those of
// the stored fingerprint (the file then counts as unchanged, as a copy
// program decides): every start reads it only after it changed.
QString current(const QString &file);

// The fingerprint stored in our database; empty when none is.
QString stored();
bool store(const QString &fingerprint);

} // namespace TimetableFingerprint
