/*
 * Identifies a state of the timetable file as size, modification time and SHA-256 joined by
 * colons, and remembers one such value in the settings. of always reads the whole file, while
 * current first tries the stored value and falls back to of. The stored value, its file and its
 * day belong together, and store writes all three.
 */
#include "data/TimetableFingerprint.h"

#include "data/SchoolSettings.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace TimetableFingerprint {
namespace {

const QString kKey = QStringLiteral("timetable-fingerprint");
// The file the stored fingerprint is of, and the day it was last hashed.
const QString kFileKey = QStringLiteral("timetable-fingerprint-file");
const QString kDayKey = QStringLiteral("timetable-fingerprint-day");

QString today()
{
    return QDate::currentDate().toString(Qt::ISODate);
}

} // namespace

QString of(const QString &file)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&input))
        return {};
    const QFileInfo info(file);
    return QStringLiteral("%1:%2:%3")
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(QString::fromLatin1(hash.result().toHex()));
}

QString current(const QString &file)
{
    const QString last = stored();
    const QFileInfo info(file);
    const bool sameFile = SchoolSettings::value(kFileKey).value_or(QString()) == info.absoluteFilePath();
    // The prefix ends with a colon, so a stored time cannot match merely because it begins with
    // the same digits.
    if (!last.isEmpty() && info.exists() && sameFile && SchoolSettings::value(kDayKey).value_or(QString()) == today()
        && last.startsWith(QStringLiteral("%1:%2:").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch())))
        return last;
    // A differing fingerprint is returned but not stored, so stored() still gives the old one for
    // comparison. Until store is called, each call for the changed file hashes it again.
    const QString now = of(file);
    // Hashed today and the stored bytes: the shortcut holds for this file
    // until tomorrow.
    if (!now.isEmpty() && now == last)
        store(file, now);
    return now;
}

QString stored()
{
    return SchoolSettings::value(kKey).value_or(QString());
}

bool store(const QString &file, const QString &fingerprint)
{
    return SchoolSettings::setValue(kKey, fingerprint)
           && SchoolSettings::setValue(kFileKey, QFileInfo(file).absoluteFilePath())
           && SchoolSettings::setValue(kDayKey, today());
}

} // namespace TimetableFingerprint
