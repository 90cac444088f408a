#pragma once

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

// A booking of the term as the plan weighs it.
struct PlannedBooking
{
    QString week, visited, timetableKey, firstVisitor; // firstVisitor trimmed: a marker or a name
    int cell = 0;
    QString outcome; // the recorded status's stored word; empty when none was recorded
};

// A visitor row of the term.
struct PlannedVisitor
{
    QString week, visitor, timetableKey;
    int cell = 0;
};

// What the term plan reads from our database. Failed reads say why with the
// database's words in error.
namespace PlanQueries {

bool bookings(const QString &term, const std::function<void(const PlannedBooking &)> &each, QString *error);
bool visitors(const QString &term, const std::function<void(const PlannedVisitor &)> &each, QString *error);

// Whether name is already in a booking at the term, week, cell and
// timetable of a booking row (positions of the bookings table), as the
// visited teacher or as a visitor.
bool alreadyBooked(const QVector<QVariant> &bookingRow, const QString &name, bool &booked, QString *error);

} // namespace PlanQueries
