#pragma once

#include "data/VisitOutcome.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVector>

struct TermWeek;

// The week the planning screen shows, as its reads need it.
struct ScreenWeek
{
    QString term;
    QString week;
    QString timetableKey;
};

// A teacher's counters under the lists: bookings this term and this week;
// -1 each when they cannot be read.
struct BookingCounts
{
    int inTerm = -1;
    int inWeek = -1;
};

// A cell of the week view: how many bookings it holds, and the visitor
// names of the first (what kind the cell shows when it holds one).
struct WeekCellBookings
{
    int count = 0;
    QString firstNames;
};

// What the planning screen reads from our database, as the timetable's
// reads are in TimetableQueries: each read takes the values it needs and
// gives back what it found. Reads that can fail say so with the database's
// words in error.
class ScreenQueries
{
public:
    explicit ScreenQueries(QString connectionName) : m_connection(std::move(connectionName)) {}

    bool termWeeks(double term, QVector<TermWeek> &weeks, QString *error) const;

    // The visited teacher's ordinary visits (not strategy lessons or
    // follow-ups) and a visitor's visits, in the term and in its week.
    BookingCounts visitedCounts(const ScreenWeek &week, const QString &teacher) const;
    BookingCounts visitorCounts(const ScreenWeek &week, const QString &teacher) const;

    // The visitor names of the first booking of each cell of the visited
    // teacher's week (a marker for a strategy lesson or follow-up).
    bool firstBookingPerCell(const ScreenWeek &week, const QString &teacher, QHash<int, QString> &names,
                             QString *error);
    // The cells of the week where the teacher already takes part in a
    // booking: visited, strategy or follow-up teacher, or visitor. Only the
    // tooltip reads them: a failed read gives none.
    QSet<int> cellsBookedFor(const ScreenWeek &week, const QString &teacher);
    // The week view's cells: counted from the index alone, and the kind of
    // each cell that holds one booking. What was read stays when the second
    // read fails.
    bool weekCells(const ScreenWeek &week, QHash<int, WeekCellBookings> &cells, QString *error);

    // The recorded outcomes of the week's visits by cell: the teacher's, or
    // with an empty teacher every visited teacher's.
    bool outcomes(const ScreenWeek &week, const QString &teacher, QHash<int, VisitStatus> &byCell, QString *error);

    // The reads of bookings the grid sent, for tests that hold it to one a
    // painting.
    int bookingReads = 0;

private:
    QString m_connection;
};
