#pragma once

#include <QString>

#include <atomic>
#include <functional>
#include <thread>

class QObject;

// The day's first backup of the database file, made in a thread of its own
// once the window is up: a school's years of bookings take a second to
// copy, and no click should wait for it. What went wrong is handed to
// `failed`, in the thread of `context`. Going, it stops a copy still under
// way (the next start makes it) and waits for the thread.
class BackgroundBackup
{
public:
    BackgroundBackup(const QString &dataDir, const QString &databaseFile, QObject *context,
                     std::function<void(const QString &why)> failed);
    ~BackgroundBackup();
    BackgroundBackup(const BackgroundBackup &) = delete;
    BackgroundBackup &operator=(const BackgroundBackup &) = delete;

    // Waits for the backup to end (the tests and the benchmarks).
    void wait();

private:
    std::atomic<bool> m_cancelled{false};
    std::thread m_thread;
};
