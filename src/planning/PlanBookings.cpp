/*
 * Turns a solved plan into table rows, then stores them or prints them as CSV. bookings() replaces
 * the plan's indices with names and builds one zearah row and the zearah1 rows of each visit;
 * apply() checks everybody in the whole plan before it writes the first row, and csv() prints the
 * zearah rows alone. Values are found by position, so the order in which bookings() appends them
 * must match the table's columns, the positions apply() reads and the header csv() writes.
 */
#include "planning/PlanBookings.h"

#include "data/ErrorText.h"
#include "data/BookingTables.h"
#include "data/CsvText.h"
#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/SchoolLookups.h"
#include "data/VisitsDatabase.h"
#include "data/PlanQueries.h"
#include "data/Vocabulary.h"
#include "data/TermWeeks.h"
#include "planning/WeekGrid.h"

#include <QCoreApplication>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>

namespace PlanBookings {

QVector<Booking> bookings(const PlanProblem &problem, const QVector<PlanVisit> &visits, const SchoolLookups &lookups)
{
    const PlanProblem::Request &request = problem.request();
    QVector<Booking> made;
    for (const PlanVisit &visit : visits) {
        const PlanProblem::Slot &slot = problem.candidates()[visit.slot];
        const PlanProblem::Teacher &visited = problem.teachers()[slot.visited];
        const PlanProblem::Week &week = problem.weeks()[slot.week];
        const int day = WeekGrid::dayOf(slot.cell);
        // value() returns a default lesson when the teacher has none in this cell, and className
        // stays empty unless the lookup fills it.
        const TimetableQueries::Lesson lesson = visited.lessonAt.value(slot.cell);
        QString className;
        lookups.className(lesson.classCode, className);
        // These eight values open the rows of both tables. Periods count from 1 and the captions
        // from 0, hence the - 1: period 3 takes caption 2.
        const QVector<QVariant> base{request.term,
                                     week.name,
                                     SchoolWeek::storedDayNames(lookups.firstDay)[day],
                                     TermWeeks::dateOfDay(week.dates, day),
                                     Vocabulary::periodCaptions()[WeekGrid::periodOf(slot.cell) - 1],
                                     className,
                                     lookups.subjectName(lesson.subject),
                                     visited.name};
        Booking booking;
        booking.people << visited.name;
        booking.row = base;
        QString names;
        // The three visitor columns are filled even when fewer come, with null for the rest, so
        // that the names, administrator, cell and timetable keep their places. Visitors A and B
        // give A, B, null and the names "A\r\nB\r\n".
        for (int v = 0; v < 3; ++v) {
            if (v < visit.visitors.size()) {
                const QString name = problem.teachers()[visit.visitors[v]].name;
                booking.row << name;
                booking.people << name;
                names += name + QStringLiteral("\r\n");
                booking.visitorRows << (QVector<QVariant>(base) << name << slot.cell << request.timetableKey);
            } else {
                booking.row << QVariant();
            }
        }
        booking.row << names << request.administrator << slot.cell << request.timetableKey;
        made << booking;
    }
    return made;
}

bool apply(const QVector<Booking> &bookings, QStringList &clashes, QString *error)
{
    clashes.clear();
    DataSource bookingTable(VisitsDatabase::ConnectionName), visitorTable(VisitsDatabase::ConnectionName);
    bookingTable.setTable(Schema::Bookings);
    visitorTable.setTable(Schema::BookingVisitors);
    // Tells a database error already put into error from the other reasons for not writing, which
    // are sorted out after the transaction.
    bool failed = false;
    const bool written = inTransaction(VisitsDatabase::ConnectionName, [&] {
        // Checked inside the transaction: nothing can be booked between the
        // check and the writes.
        QSet<QString> placed; // week, cell and name of the plan's own people
        for (const Booking &booking : bookings) {
            for (const QString &name : booking.people) {
                bool booked = false;
                if (!PlanQueries::alreadyBooked(booking.row, name, booked, error)) {
                    failed = true;
                    return false;
                }
                // Finds clashes within the plan itself, which the database cannot know yet: a
                // teacher visited in cell 12 and visiting in cell 12 of the same week clashes at
                // the second booking. The line breaks keep week 1, cell 12 apart from week 11,
                // cell 2. Term and timetable are left out because bookings() gives all rows of a
                // plan the same ones.
                const QString key = booking.row[Schema::BkWeek].toString() + '\n'
                                    + booking.row[Schema::BkCell].toString() + '\n' + name;
                if (booked || placed.contains(key))
                    clashes << QCoreApplication::translate("PlanBookings", "%1، %2 %3، %4: %5 له حجز في هذه الحصة")
                                   .arg(booking.row[Schema::BkWeek].toString(), booking.row[Schema::BkDay].toString(),
                                        booking.row[Schema::BkDate].toString(),
                                        booking.row[Schema::BkPeriod].toString(), name);
                placed.insert(key);
            }
        }
        // Tested after the loop and not inside it, so the user gets the full list of clashes at
        // once. No row has been added yet.
        if (!clashes.isEmpty())
            return false;
        for (const Booking &booking : bookings) {
            if (!bookingTable.addRow(booking.row)) {
                setError(error, bookingTable.errorMessage());
                failed = true;
                return false;
            }
            for (const QVector<QVariant> &row : booking.visitorRows)
                if (!visitorTable.addRow(row)) {
                    setError(error, visitorTable.errorMessage());
                    failed = true;
                    return false;
                }
        }
        return true;
    });
    // Neither a clash nor a failed check or row explains the result, so the transaction itself did
    // not go through, and the connection's last error is reported.
    if (!written && !failed && clashes.isEmpty())
        setError(error, QSqlDatabase::database(VisitsDatabase::ConnectionName, false).lastError().text());
    return written;
}

QByteArray csv(const QVector<Booking> &bookings)
{
    QString text = CsvText::line(BookingTables::columnNames(Schema::Bookings));
    for (const Booking &booking : bookings) {
        QStringList values;
        // A null value, such as an unused visitor column, becomes an empty field, so each line
        // keeps the columns of the header.
        for (const QVariant &value : booking.row)
            values << value.toString();
        text += CsvText::line(values);
    }
    return CsvText::ByteOrderMark + text.toUtf8();
}

} // namespace PlanBookings
