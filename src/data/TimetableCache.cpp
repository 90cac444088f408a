/*
 * Keeps timetable snapshots on disk and hands them out again only after checking them. keep copies
 * and hashes a snapshot, writes a seal of four lines beside it, then renames the copy into place.
 * take compares the seal with the source file, copies the snapshot out while hashing it, and
 * accepts it only if the hash matches. Each mismatch ends in discard, which removes copy and seal
 * together, so the caller has to read the source again.
 */
#include "data/TimetableCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace TimetableCache {
namespace {

constexpr char SealVersion[] = "talvoris-timetable-seal 1";

QString sealOf(const QString &cached)
{
    return cached + QStringLiteral(".seal");
}

// The part of a fingerprint that is the hash of the file's bytes.
QString bytesHash(const QString &fingerprint)
{
    // For "12:34:ab" this is "ab": size and time are left out, so a file whose time alone changed
    // still matches its seal.
    return fingerprint.section(QLatin1Char(':'), -1);
}

QString sourceName(const QString &source)
{
    return QFileInfo(source).absoluteFilePath();
}

// Copies from to to (when to is given) and hashes what it copied; empty
// when either file fails. This process's own copy is not synced to disk.
QByteArray copyHashing(const QString &from, const QString &to)
{
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || (!to.isEmpty() && !out.open(QIODevice::WriteOnly | QIODevice::Truncate)))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece;
    while (!(piece = in.read(1 << 20)).isEmpty()) {
        hash.addData(piece);
        if (!to.isEmpty() && out.write(piece) != piece.size())
            return {};
    }
    // An empty read means either the end of the file or an error, so the error is checked after
    // the loop. The flush brings out write failures still held in the buffer.
    if (in.error() != QFileDevice::NoError || (!to.isEmpty() && !out.flush()))
        return {};
    return hash.result().toHex();
}

} // namespace

bool keep(const QString &snapshot, const QString &cached, const QString &source, const QString &fingerprint)
{
    // The process id keeps two running programs from writing to the same partial file.
    const QString partial = cached + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    const QByteArray hash = copyHashing(snapshot, partial);
    QSaveFile seal(sealOf(cached));
    const QStringList lines{QString::fromLatin1(SealVersion), sourceName(source), bytesHash(fingerprint),
                            QString::fromLatin1(hash)};
    const QByteArray sealText = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    // The seal goes first: a copy without its seal is not used, one with
    // the seal of an earlier copy fails its hash.
    QFile::remove(cached);
    // The order matters: the seal is committed before the rename, so the copy never appears under
    // its final name ahead of its seal. A failure at any step removes all three files.
    if (hash.isEmpty() || !seal.open(QIODevice::WriteOnly) || seal.write(sealText) != sealText.size() || !seal.commit()
        || !QFile::rename(partial, cached)) {
        QFile::remove(partial);
        QFile::remove(cached);
        QFile::remove(sealOf(cached));
        return false;
    }
    return true;
}

bool take(const QString &cached, const QString &source, const QString &fingerprint, const QString &target)
{
    if (!QFileInfo::exists(cached))
        return false;
    QFile sealFile(sealOf(cached));
    if (!sealFile.open(QIODevice::ReadOnly)) {
        discard(cached, QStringLiteral("no seal"));
        return false;
    }
    // The closing newline yields a fifth, empty element, hence the test for fewer than four.
    const QStringList seal = QString::fromUtf8(sealFile.read(64 * 1024)).split(QLatin1Char('\n'));
    sealFile.close();
    if (seal.size() < 4 || seal[0] != QLatin1String(SealVersion)) {
        discard(cached, QStringLiteral("seal unreadable"));
        return false;
    }
    if (seal[1] != sourceName(source) || seal[2] != bytesHash(fingerprint)) {
        discard(cached, QStringLiteral("sealed for another file"));
        return false;
    }
    // The hash is taken from the same bytes that are written to target, so the file is read once
    // and what was checked is what the caller gets.
    const QByteArray hash = copyHashing(cached, target);
    if (hash.isEmpty() || hash != seal[3].toLatin1()) {
        discard(cached, hash.isEmpty() ? QStringLiteral("unreadable") : QStringLiteral("not what was sealed"));
        // The target was already written before the hash was known, so it must not stay behind.
        QFile::remove(target);
        return false;
    }
    return true;
}

void discard(const QString &cached, const QString &why)
{
    qWarning("timetable cache %s discarded: %s", qUtf8Printable(QDir::toNativeSeparators(cached)), qUtf8Printable(why));
    QFile::remove(cached);
    QFile::remove(sealOf(cached));
}

void removeOthers(const QString &folder, const QString &keep)
{
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("timetable-*")}, QDir::Files)) {
        const QString path = dir.filePath(name);
        // Partial files are spared because another process may still be writing one. Paths compare
        // as text, so keep must be spelled as folder joined with the file name.
        if (path != keep && path != sealOf(keep) && !name.endsWith(QLatin1String(".part")))
            QFile::remove(path);
    }
}

} // namespace TimetableCache
