/*
 * Reads what a planning screen shows for one week and hands it back keyed by cell number. The
 * three texts of ScreenWeek (term, week, timetable key) narrow the booking reads; a teacher's name
 * narrows some of them further. Some reads go through Schema names and conditions, others send
 * their own SQL on the connection named by m_connection. The grid's reads of the booking tables
 * also advance bookingReads, which is the only state a call leaves in the object, so the methods
 * can be called in any order.
 */
#include "data/ScreenQueries.h"
#include "data/OutcomeQueries.h"

#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/TermWeeks.h"
#include "data/Vocabulary.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

bool ScreenQueries::termWeeks(double term, QVector<TermWeek> &weeks, QString *error) const
{
    return TermWeeks::read(m_connection, term, weeks, error);
}

BookingCounts ScreenQueries::visitedCounts(const ScreenWeek &week, const QString &teacher) const
{
    const QVector<Condition> counted{{Schema::Term, week.term},
                                     {Schema::VisitedTeacher, teacher},
                                     {Schema::TimetableKey, week.timetableKey},
                                     {Schema::FirstVisitor, Vocabulary::StrategyMarker, Condition::NotEqual},
                                     {Schema::FirstVisitor, Vocabulary::FollowUpMarker, Condition::NotEqual}};
    // Both counters in one read: on a server each read is a round trip.
    BookingCounts counts;
    // The week stays out of the conditions above and is passed on its own, because one read has to
    // give both the term's figure and the week's figure within it.
    countRowsAndInWeek(m_connection, Schema::Bookings, counted, {Schema::Week, week.week}, counts.inTerm,
                       counts.inWeek);
    return counts;
}

// Looks the teacher up as a visitor, so it counts rows of Schema::BookingVisitors, and unlike
// visitedCounts() it filters out no marker.
BookingCounts ScreenQueries::visitorCounts(const ScreenWeek &week, const QString &teacher) const
{
    const QVector<Condition> counted{
        {Schema::Term, week.term}, {Schema::VisitingTeacher, teacher}, {Schema::TimetableKey, week.timetableKey}};
    BookingCounts counts;
    countRowsAndInWeek(m_connection, Schema::BookingVisitors, counted, {Schema::Week, week.week}, counts.inTerm,
                       counts.inWeek);
    return counts;
}

bool ScreenQueries::firstBookingPerCell(const ScreenWeek &week, const QString &teacher, QHash<int, QString> &names,
                                        QString *error)
{
    // Emptied before the read, so a failed one leaves no names of a week shown earlier.
    names.clear();
    DataSource bookings(m_connection);
    bookings.setSelection(Schema::Bookings, {{Schema::Term, week.term},
                                             {Schema::Week, week.week},
                                             {Schema::VisitedTeacher, teacher},
                                             {Schema::TimetableKey, week.timetableKey}});
    // Counted before the read runs, so a failed read counts too.
    ++bookingReads;
    if (!bookings.refresh()) {
        if (error)
            *error = bookings.errorMessage();
        return false;
    }
    for (; !bookings.atEnd(); bookings.moveNext()) {
        const QVariant cell = bookings.field(Schema::BkCell);
        if (cell.isNull())
            continue; // a booking of no cell is shown nowhere
        // QHash::insert() would overwrite, so the check is what keeps the first booking: rows (3,
        // A) and (3, B) give 3 -> A.
        if (!names.contains(cell.toInt()))
            names.insert(cell.toInt(), bookings.field(Schema::BkVisitorNames).toString());
    }
    return true;
}

QSet<int> ScreenQueries::cellsBookedFor(const ScreenWeek &week, const QString &teacher)
{
    // The false argument looks the connection up without opening it.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        R"(SELECT "رقم_الحصة" FROM zearah WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الجدول" = ?
             AND "اسم_المعلم_المزار" = ?
           UNION SELECT "رقم_الحصة" FROM zearah1 WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الجدول" = ?
             AND "اسم_المعلم_الزائر" = ?)"));
    // The placeholders are positional. Each half of the UNION takes term, week, timetable key and
    // teacher in this order, eight values in all; a condition moved in the SQL has to move here as
    // well.
    for (int table = 0; table < 2; ++table) {
        query.addBindValue(week.term);
        query.addBindValue(week.week);
        query.addBindValue(week.timetableKey);
        query.addBindValue(teacher);
    }
    ++bookingReads;
    QSet<int> cells;
    if (!query.exec())
        return cells;
    while (query.next())
        if (!query.value(0).isNull())
            cells.insert(query.value(0).toInt());
    return cells;
}

bool ScreenQueries::weekCells(const ScreenWeek &week, QHash<int, WeekCellBookings> &cells, QString *error)
{
    // Counted per cell from the index, then the kind of each cell that holds
    // exactly one: the cost follows the cells, not the bookings stored.
    cells.clear();
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery counts(db);
    counts.setForwardOnly(true);
    // MIN(rowid) matters only for a group of one, where it is the row id of that single booking.
    counts.prepare(QStringLiteral(R"(SELECT "رقم_الحصة", COUNT(*), MIN(rowid) FROM zearah
        WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الجدول" = ? GROUP BY "رقم_الحصة")"));
    counts.addBindValue(week.term);
    counts.addBindValue(week.week);
    counts.addBindValue(week.timetableKey);
    ++bookingReads;
    if (!counts.exec()) {
        if (error)
            *error = failureOf(counts);
        return false;
    }
    QStringList singleRows;
    while (counts.next()) {
        // GROUP BY gathers the bookings without a cell into a group of their own, which belongs to
        // no place in the grid.
        if (counts.value(0).isNull())
            continue;
        WeekCellBookings &cell = cells[counts.value(0).toInt()];
        cell.count = counts.value(1).toInt();
        // With cell 4 holding only row 17 and cell 5 holding three rows, the list is just 17. Cell
        // 5 keeps its count of 3 and empty names.
        if (cell.count == 1)
            singleRows << counts.value(2).toString();
    }
    if (singleRows.isEmpty())
        return true;
    // Row ids are numbers the engine gave us, not user input.
    QSqlQuery names(db);
    names.setForwardOnly(true);
    if (!names.exec(QStringLiteral(R"(SELECT "رقم_الحصة", "اسماء_الزائرين" FROM zearah WHERE rowid IN (%1))")
                        .arg(singleRows.join(',')))) {
        if (error)
            *error = failureOf(names);
        return false;
    }
    // The contains() check keeps operator[] from adding a cell the first read did not count,
    // should a booking have moved between the two reads.
    while (names.next())
        if (!names.value(0).isNull() && cells.contains(names.value(0).toInt()))
            cells[names.value(0).toInt()].firstNames = names.value(1).toString();
    return true;
}

// Adds to byCell without clearing it, so the caller passes an empty hash to get this week alone.
// When several statuses share a cell, the last one in the list stays.
bool ScreenQueries::outcomes(const ScreenWeek &week, const QString &teacher, QHash<int, VisitStatus> &byCell,
                             QString *error)
{
    QVector<CellStatus> statuses;
    if (!OutcomeQueries::weekStatuses(week.term, week.week, week.timetableKey, statuses, error))
        return false;
    for (const CellStatus &status : std::as_const(statuses))
        if (teacher.isEmpty() || status.visited == teacher)
            byCell.insert(status.cell, status.status);
    return true;
}
