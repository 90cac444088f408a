#include "data/TimetableFingerprint.h"

#include "data/VisitsDatabase.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace TimetableFingerprint {
namespace {

const QString kKey = QStringLiteral("timetable-fingerprint");

// A small table of our own settings beside the four tables of the format.
bool ensureTable(QSqlQuery &query)
{
    return query.exec("CREATE TABLE IF NOT EXISTS talvoris_meta (key TEXT PRIMARY KEY, value TEXT)");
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

QString stored()
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    if (!ensureTable(query))
        return {};
    query.prepare("SELECT value FROM talvoris_meta WHERE key = ?");
    query.addBindValue(kKey);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

bool store(const QString &fingerprint)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    if (!ensureTable(query))
        return false;
    query.prepare("INSERT OR REPLACE INTO talvoris_meta (key, value) VALUES (?, ?)");
    query.addBindValue(kKey);
    query.addBindValue(fingerprint);
    return query.exec();
}

} // namespace TimetableFingerprint
