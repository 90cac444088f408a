/*
 * Tells from lock files whether the database was last closed properly. take() looks for marks left
 * by ended programs and then sets its own, which release() or the destructor removes. Apart from
 * these, a check-next file makes take() answer true until passed() deletes it.
 */
#include "data/SessionMark.h"

#include "data/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QUuid>

namespace {

QString folderIn(const QString &dataDir)
{
    return QDir(dataDir).absoluteFilePath(QString::fromLatin1(SessionMark::FolderName));
}

QString checkNextIn(const QString &dataDir)
{
    return QDir(folderIn(dataDir)).filePath(QStringLiteral("check-next"));
}

} // namespace

SessionMark::SessionMark() = default;

SessionMark::~SessionMark()
{
    release();
}

bool SessionMark::take(const QString &dataDir)
{
    release();
    const QString folder = folderIn(dataDir);
    if (!PrivateFiles::makePrivateFolder(folder))
        return true;
    bool unclean = QFile::exists(checkNextIn(dataDir));
    // check-next lacks the .lock ending, so this scan passes over it.
    const QStringList marks = QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files);
    for (const QString &name : marks) {
        // A mark whose program still runs cannot be taken; one whose
        // program is gone can (QLockFile knows a lock is stale by its
        // process, never by its age here).
        QLockFile other(QDir(folder).filePath(name));
        other.setStaleLockTime(0);
        if (other.tryLock(0)) {
            unclean = true;
            // Unlocking deletes the leftover file, so one crash is reported once.
            other.unlock();
        }
    }
    // Made after the scan, so that take() does not test its own mark; the random name keeps
    // programs apart.
    m_lock = std::make_unique<QLockFile>(
        QDir(folder).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".lock")));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return true;
    }
    return unclean;
}

void SessionMark::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

void SessionMark::checkNextTime(const QString &dataDir)
{
    if (PrivateFiles::makePrivateFolder(folderIn(dataDir))) {
        QFile mark(checkNextIn(dataDir));
        // Opening for writing creates the file; only its existence counts.
        mark.open(QIODevice::WriteOnly);
    }
}

void SessionMark::passed(const QString &dataDir)
{
    QFile::remove(checkNextIn(dataDir));
}
