#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class AccessReader;

// The school's timetable (vbwintbl.mdb), read once through the Access
// reader into a private SQLite snapshot in a temporary folder; every later
// query runs there. The Access file itself is only read, never written.
class TimetableDatabase
{
public:
    static constexpr const char *ConnectionName = "timetable";

    TimetableDatabase();
    ~TimetableDatabase();

    // Reads the file; on failure errorMessage() names the problem in Arabic
    // and no snapshot is kept.
    bool load(const QString &mdbFile, const QStringList &tables = requiredTables())
    {
        return beginLoad(mdbFile, tables) && finishLoad();
    }
    // The same in two steps: the reading runs while the caller goes on.
    // Only the tables given are read: an export of bookings needs three.
    bool beginLoad(const QString &mdbFile, const QStringList &tables = requiredTables());
    bool finishLoad();
    // Opens a snapshot made earlier (a copy is used; the file stays as it is).
    bool loadSnapshot(const QString &snapshotFile);
    void close();
    bool isLoaded() const { return m_loaded; }
    QString errorMessage() const { return m_error; }

    // A folder that keeps a copy of the last snapshot read whole, named by
    // a hash of the file's bytes: a start on an unchanged file opens it and
    // does not run the reader. Empty (the default): nothing is kept.
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }
    // The cache folder of a data folder.
    static QString cacheFolderIn(const QString &dataDir);
    // Whether the last load came from that copy.
    bool loadedFromCache() const { return m_fromCache; }
    // The fingerprint of the file last loaded with a cache folder set
    // (TimetableFingerprint::of, taken once); empty otherwise.
    QString fingerprint() const { return m_fingerprint; }

    // Seconds the reader may take before the file counts as damaged (0: the
    // reader's default for the file's size).
    void setReaderTimeLimit(int seconds) { m_readerSeconds = seconds; }

    // The index for lessons of one teacher or one class in a timetable.
    enum LessonIndex { ByTeacher, ByClass };
    static void ensureLessonIndex(LessonIndex index);
    // Counts the snapshots opened in this process: what is read from one
    // may be kept while the number stays the same.
    static int generation();

    // The tables and columns the program reads.
    static QStringList requiredTables();
    // What a booking list needs besides our own tables: the school's name,
    // the timetables and the teachers.
    static QStringList bookingListTables() { return {"SDBBDBDD", "SDBTBNMC", "TECH"}; }
    // The observation forms: the booking lists' and the periods' times.
    static QStringList visitFormTables() { return {"SDBBDBDD", "SDBTBNMC", "TECH", "SDBCLBLC"}; }

private:
    bool openSnapshot(const QString &sourceFile);
    QString cachedSnapshot(const QString &mdbFile);
    void keepInCache(const QString &cached) const;

    QString m_error;
    bool m_loaded = false;
    int m_readerSeconds = 0;
    std::unique_ptr<QTemporaryDir> m_snapshotFolder;
    std::unique_ptr<AccessReader> m_reader;
    QString m_file;
    QStringList m_tables;
    QString m_cacheFolder;
    QString m_cacheTarget; // where the snapshot being read is kept
    QString m_cacheUsed;   // the kept copy this snapshot came from
    QStringList m_requestedTables;
    bool m_fromCache = false;
    QString m_fingerprint;
};
