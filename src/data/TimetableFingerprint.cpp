#include "data/TimetableFingerprint.h"

#include "data/SchoolSettings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace TimetableFingerprint {
namespace {

const QString kKey = QStringLiteral("timetable-fingerprint");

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
    if (!last.isEmpty() && info.exists()
        && last.startsWith(QStringLiteral("%1:%2:").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch())))
        return last;
    return of(file);
}

QString stored()
{
    return SchoolSettings::value(kKey).value_or(QString());
}

bool store(const QString &fingerprint)
{
    return SchoolSettings::setValue(kKey, fingerprint);
}

} // namespace TimetableFingerprint
