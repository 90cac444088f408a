#pragma once

#include "data/ServerAddress.h"
#include "data/SessionMark.h"

#include <QString>
#include <functional>

// The program's own database: bookings (zearah, zearah1), the weeks of each
// term (week_code) and the timetable database location (prt), in one SQLite
// file of the data folder, or on a PostgreSQL server when the store chosen
// for this process is one (every open then opens the server). Tables are
// created when missing.
class VisitsDatabase
{
public:
    static constexpr const char *ConnectionName = "visits";
    static constexpr const char *FileName = "talvoris.sqlite";
    static constexpr const char *LegacyFileName = "zeart.mdb";

    ~VisitsDatabase();

    // Opens (and if needed creates) the database in dataDir. Reports a folder
    // or file that cannot be written in Arabic through errorMessage().
    bool open(const QString &dataDir);
    // Opens the school's schema on a server.
    bool openServer(const ServerAddress &address);
    bool isServer() const;
    void close();
    bool wasCreated() const { return m_created; }

    // Imports the four tables of a legacy zeart.mdb, rows in stored order, in
    // one transaction. Returns the number of rows imported, or -1.
    int importLegacy(const QString &mdbFile);

    // Opens the database of dataDir as every start does. A database made now
    // takes in the zeart.mdb lying beside it: it is built whole in a file of
    // its own, under a lock beside it, and renamed into place when done, so
    // that a start cut short, or two at once, import it exactly once.
    // importedRows is the number of rows imported, or -1 when nothing was.
    bool openWithLegacy(const QString &dataDir, int &importedRows);

    // The same for a command that only reads: a finished database is opened
    // read-only, so nothing can be written to it, and is not checked whole
    // first (a damaged page still fails the read that meets it). One not
    // made yet, or an earlier release's that lacks a table, is opened as
    // every start opens it.
    bool openForReading(const QString &dataDir, int &importedRows);

    // Makes our tables in a new, empty file open under connectionName (a
    // backup of a server, or the target of a copy).
    static bool makeTablesIn(const QString &connectionName);

    // Whether the file is a database this program finished making (or an
    // earlier release's, which holds rows).
    static bool isFinished(const QString &path);

    // The stored timetable database location: file of the first prt row.
    bool hasLocation() const;
    QString location() const;
    bool deleteFirstLocation();
    bool addLocation(const QString &path);
    // Replaces every stored location by one.
    bool replaceLocation(const QString &path);

    // Runs work inside one transaction; rolls back when it returns false.
    bool inTransaction(const std::function<bool()> &work);

    QString errorMessage() const { return m_error; }
    // The last open failed on a damaged database (not one busy or missing).
    bool isDamaged() const { return m_damaged; }
    // Puts a backup in the place of the damaged database of dataDir, which
    // is kept beside it, renamed; the database is not open meanwhile.
    bool replaceDamagedWith(const QString &dataDir, const QString &backupFile);
    QString filePath() const { return m_path; }

    // The data folder the process's database was last opened for: the
    // file's folder, or with a server this computer's own. Backups of
    // either go there, never to the working folder.
    static QString dataFolder();

private:
    bool checkFolder(const QString &dataDir);
    bool createSchema(const QString &connectionName);
    int importLegacy(const QString &mdbFile, const QString &connectionName);
    bool build(const QString &path, const QString &legacy, int &importedRows);

    QString m_path;
    QString m_error;
    bool m_created = false;
    bool m_open = false;
    bool m_busy = false;
    bool m_damaged = false;
    SessionMark m_session; // held while the file is open here
};
