#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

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
    bool read(const QString &file, const QStringList &tables, QVector<AccessTable> &out);
    QString errorMessage() const { return m_error; }

    static QString readerPath();

    // How long the reader may take before the file counts as damaged; by
    // default 10 seconds, 5 more for each megabyte past the second.
    void setTimeLimit(int seconds) { m_seconds = seconds; }

private:
    QString m_error;
    int m_seconds = 0;
};
