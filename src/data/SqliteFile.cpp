/*
 * Wraps one SQLite C connection for short reads: a failed open leaves a null handle, which
 * column() and count() report as failure.
 */
#include "data/SqliteFile.h"

#include <sqlite3.h>
#include <utility>

SqliteFile::SqliteFile(const QString &path, int flags)
{
    // SQLite can hand out a handle even when opening fails, and it has to be closed all the same.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

bool SqliteFile::close()
{
    // The handle is cleared first, so the destructor's second close() passes null, which SQLite
    // accepts.
    return sqlite3_close(std::exchange(m_db, nullptr)) == SQLITE_OK;
}

bool SqliteFile::column(const char *sql, QStringList &values) const
{
    values.clear();
    sqlite3_stmt *statement = nullptr;
    if (!m_db || sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        values << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    // On a failure midway, values keeps the rows read so far.
    return rc == SQLITE_DONE;
}

int SqliteFile::count(const QString &table) const
{
    QStringList values;
    if (!column(("SELECT COUNT(*) FROM \"" + table.toUtf8() + "\"").constData(), values) || values.size() != 1)
        return -1;
    return values.first().toInt();
}
