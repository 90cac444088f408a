#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

#include <atomic>

// Copies of the program's own database in <dataDir>/backups, made through
// SQLite's online backup of the open "visits" connection, so that a copy is
// consistent even while the program holds the file open. Each copy is
// named talvoris-yyyyMMdd-HHmmss-zzz-<reason>.sqlite by the time it was made.
class Backups
{
public:
    static constexpr const char *FolderName = "backups";
    static constexpr int KeptNewest = 20;
    static constexpr int KeptDays = 60;

    struct BackupInfo
    {
        QString path;
        QDateTime made;
        int weeks = 0;
        int bookings = 0;
        bool valid = false;
    };

    explicit Backups(const QString &dataDir);

    QString folder() const;

    // Copies the open database into the backups folder, then prunes. The
    // reason is an ASCII word (daily, manual, delete-all, ...). On failure
    // no file is left behind and errorMessage() says why, in Arabic.
    bool make(const QString &reason, QString *createdPath = nullptr);

    // Makes a "daily" backup when none of today's date exists. Returns
    // false only when one was due and could not be made.
    bool makeDailyIfDue();

    // The same from the database file itself, through connections of its
    // own, as a thread of its own may make it while the program runs: the
    // copy is checked (a damaged page found there is the database's, and the
    // next start checks the file whole) and kept only when sound. Stops,
    // leaving nothing and no error, when cancelled becomes true.
    bool makeDailyIfDueFrom(const QString &databaseFile, const std::atomic<bool> *cancelled);

    // Keeps the KeptNewest newest backups and the newest of each of the
    // last KeptDays days; removes the other backups. Other files are left.
    void prune();

    // Every backup, newest first, with its counts of weeks and bookings.
    QVector<BackupInfo> list() const;

    // Replaces the open database's content by the file's, in one step,
    // after a "before-restore" backup. Refuses a file that is not a sound
    // database of this program; on failure nothing has changed.
    bool restore(const QString &file);

    QString errorMessage() const { return m_error; }

private:
    struct Entry
    {
        QString path;
        QDateTime made;
    };
    QVector<Entry> entries() const;
    bool madeToday() const; // a backup of today's date is there
    bool copyOut(const QString &reason, QString *createdPath, const QString &sourceFile = {},
                 const std::atomic<bool> *cancelled = nullptr);

    QString m_dataDir;
    QString m_error;
};
