#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Who has been visited in a term and who has visited whom: one row per
// teacher of the timetable (in its order), and the counts of visits by
// visited teacher and visitor.
class CoverageReport
{
public:
    struct Row
    {
        QString name;
        QString specialty;
        int timesVisited = 0; // ordinary visits: neither strategy lessons nor follow-ups
        int visitsMade = 0;   // rows as a visitor
        int strategies = 0;
        int followUps = 0;
        QString lastWeekVisited; // by the term's week order; empty when never visited
        // What became of his ordinary visits: done, missed or postponed,
        // and still planned (nothing recorded).
        int done = 0;
        int missed = 0;
        int planned() const { return timesVisited - done - missed; }
    };

    struct Matrix
    {
        QStringList visited;          // rows
        QStringList visitors;         // columns
        QVector<QVector<int>> counts; // [row][column]
        int largest = 0;
    };

    // Reads the term's bookings: of every timetable of the term, or of one
    // when timetableKey is given. False with error when they could not be
    // read.
    bool load(const QString &term, const QString &timetableKey, QString *error);

    const QVector<Row> &rows() const { return m_rows; }
    // Every teacher's row, only those not yet visited (no visit booked), or
    // those with no visit done.
    enum class Which { All, NotVisited, NoVisitDone };
    QVector<Row> rows(Which which) const;
    // Teachers with a visit in either role; only those of one specialty
    // when it is given.
    Matrix matrix(const QString &specialty = {}) const;
    QStringList specialties() const;

    // The per-teacher table and the matrix as CSV (UTF-8, a header line).
    QByteArray rowsCsv(Which which = Which::All) const;
    QByteArray matrixCsv(const QString &specialty = {}) const;
    static QStringList rowHeaders();

private:
    QVector<Row> m_rows;
    QVector<QVector<int>> m_pairs; // [visited teacher][visitor], by row index
};
