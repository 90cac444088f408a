#pragma once

#include <QString>
#include <functional>

// The program's own database: bookings (zearah, zearah1), the weeks of each
// term (week_code) and the timetable database location (prt), in one SQLite
// file of the data folder. Tables are created when missing.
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
    void close();
    bool wasCreated() const { return m_created; }

    // Imports the four tables of a legacy zeart.mdb, rows in stored order, in
    // one transaction. Returns the number of rows imported, or -1.
    int importLegacy(const QString &mdbFile);

    // Opens the database of dataDir as every start does: a database made now
    // takes in the zeart.mdb lying beside it. importedRows is the number of
    // rows imported, or -1 when there was nothing to import. A failed import
    // removes the new database again, so that the next start retries it.
    bool openWithLegacy(const QString &dataDir, int &importedRows);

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
    QString filePath() const { return m_path; }

private:
    bool createSchema();

    QString m_path;
    QString m_error;
    bool m_created = false;
    bool m_open = false;
};
