#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Whether the database was last closed cleanly. Every program that opens
// the database file holds a lock file of its own in <data>/sessions while
// it has it open, and removes it when it closes the file; a lock file whose
// program is gone was left by a crash, a kill or a power cut, and the file
// is then worth checking whole before it is used. A clean start checks
// nothing: the check grows with the data.
class SessionMark
{
public:
    static constexpr const char *FolderName = "sessions";

    SessionMark();
    ~SessionMark();

    // Takes this open's mark; true when a program that had the database
    // open ended without closing it (its marks are cleared), or when no
    // mark can be kept (a check is then never skipped).
    bool take(const QString &dataDir);
    // Removes the mark: the database was closed cleanly.
    void release();

    // The next open checks the file whole whatever happens before it (a
    // check failed, or a read met a damaged page); passed() forgets that
    // once a check passed.
    static void checkNextTime(const QString &dataDir);
    static void passed(const QString &dataDir);

private:
    std::unique_ptr<QLockFile> m_lock;
};
