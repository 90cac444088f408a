#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes whole to path through a QSaveFile: the file is replaced only
// once everything is written, so a failure leaves nothing half made and the
// file that was there untouched. On failure error names the file and the
// system's reason, in Arabic, and says so when the disk is full.
bool saveWholeFile(const QString &path, const QByteArray &bytes, QString *error);

// Puts the file from in to's place in one step, replacing a file there
// (std::rename would refuse that on Windows: NativeFiles). False, with from left as
// it was, when it cannot.
bool replaceFile(const QString &from, const QString &to);

// After a failed write of about needed bytes to path: when the disk has
// no room left for it, replaces error with a message that says so and
// where (the system's own words for it are often "Unknown error").
void explainFullDisk(const QString &path, qint64 needed, QString *error);
