#pragma once

#include <QString>
#include <QStringList>

struct sqlite3;

// A connection of our own to one file, closed with the object.
class SqliteFile
{
public:
    // flags: SQLite's open flags (read-only, or read-write on a file that
    // exists).
    SqliteFile(const QString &path, int flags);
    ~SqliteFile() { close(); }
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    bool close();
    sqlite3 *handle() const { return m_db; }

    // The first column of each row of a statement; false when it fails.
    bool column(const char *sql, QStringList &values) const;
    // The rows of a table; -1 when they cannot be counted.
    int count(const QString &table) const;

private:
    sqlite3 *m_db = nullptr;
};
