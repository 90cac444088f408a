#pragma once

#include <QString>
#include <QStringList>

// The school's timetable (vbwintbl.mdb), read once through the Access
// reader into an in-memory SQLite snapshot; every later query runs there.
// The Access file itself is opened read-only and never written.
class TimetableDatabase
{
public:
    static constexpr const char *ConnectionName = "timetable";

    ~TimetableDatabase();

    // Reads the file; on failure errorMessage() names the problem in Arabic
    // and no snapshot is kept.
    bool load(const QString &mdbFile);
    void close();
    bool isLoaded() const { return m_loaded; }
    QString errorMessage() const { return m_error; }

    // Seconds the reader may take before the file counts as damaged (0: the
    // reader's default for the file's size).
    void setReaderTimeLimit(int seconds) { m_readerSeconds = seconds; }

    // The tables and columns the program reads.
    static QStringList requiredTables();

private:
    QString m_error;
    bool m_loaded = false;
    int m_readerSeconds = 0;
};
