/*
 * Runs makeDailyIfDueFrom on a thread started by the constructor and queues a failure's message to
 * the context's thread.
 */
#include "data/BackgroundBackup.h"

#include "data/Backups.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

BackgroundBackup::BackgroundBackup(const QString &dataDir, const QString &databaseFile, QObject *context,
                                   std::function<void(const QString &why)> failed)
{
    m_thread =
        std::thread([this, dataDir, databaseFile, receiver = QPointer<QObject>(context), failed = std::move(failed)] {
            Backups backups(dataDir);
            if (backups.makeDailyIfDueFrom(databaseFile, &m_cancelled) || m_cancelled.load() || !receiver)
                return;
            // The message is copied out here, as backups ends with the thread.
            QMetaObject::invokeMethod(
                receiver.data(), [failed, why = backups.errorMessage()] { failed(why); }, Qt::QueuedConnection);
        });
}

BackgroundBackup::~BackgroundBackup()
{
    // Set before the join, so that a running copy can stop early instead of holding up the
    // destructor.
    m_cancelled = true;
    wait();
}

void BackgroundBackup::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
