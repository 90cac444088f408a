#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class QProcess;

// One table read out of an Access file: column names, their kinds and the
// rows in stored order. A NULL field is a null QVariant; empty text is "".
struct AccessTable
{
    QString name;
    QStringList columns;
    QVector<char> types; // 'i' whole number, 'r' real, 't' text
    QVector<QVector<QVariant>> rows;

    int columnIndex(const QString &column) const { return columns.indexOf(column); }
};

// Reads whole tables of an Access file through the helper process
// talvoris-mdb-reader, so that a file that crashes libmdb only ends that
// process. On failure, errorMessage() says in Arabic what is wrong.
class AccessReader
{
public:
    AccessReader();
    ~AccessReader();

    bool read(const QString &file, const QStringList &tables, QVector<AccessTable> &out);
    // Copies the tables into a new SQLite file at sqliteFile (typed columns,
    // NULLs kept), the fast path for a whole timetable. The copy runs while
    // the caller goes on; finish() waits for it.
    bool startCopyToSqlite(const QString &file, const QStringList &tables, const QString &sqliteFile);
    bool finish();
    QString errorMessage() const { return m_error; }

    static QString readerPath();

    // How long the reader may take before the file counts as damaged; by
    // default 10 seconds, 5 more for each megabyte past the second.
    void setTimeLimit(int seconds) { m_seconds = seconds; }

private:
    // Starts the reader on file; paths (the file's, and the copy's) go to
    // it one a line, arguments on its command line.
    bool start(const QString &file, const QStringList &paths, const QStringList &arguments);
    bool finish(QByteArray &output);

    QString m_error;
    QString m_file;
    int m_runSeconds = 0;
    std::unique_ptr<QProcess> m_process;
    int m_seconds = 0;
};
