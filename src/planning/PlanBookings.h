#pragma once

#include "planning/PlanSolver.h"

#include <QStringList>
#include <QVariant>
#include <QVector>

struct SchoolLookups;

// A solved plan as bookings: for each visit, exactly the rows the add
// command writes when the same visit is booked by hand (the date by the
// clicked-day rule, the period caption, the class and subject names, the
// names list, the administrator), and the writing of them all at once.
namespace PlanBookings {

struct Booking
{
    QVector<QVariant> row;                  // zearah, in table order
    QVector<QVector<QVariant>> visitorRows; // zearah1, one per visitor
    QStringList people;                     // the visited teacher, then the visitors
};

QVector<Booking> bookings(const PlanProblem &problem, const QVector<PlanVisit> &visits, const SchoolLookups &lookups);

// Writes every booking in one transaction. Each is checked again inside
// it: when a teacher of one is already in a booking of that term, week,
// cell and timetable (booked meanwhile), nothing is written and clashes
// lists them, in Arabic. False with error when the database fails.
bool apply(const QVector<Booking> &bookings, QStringList &clashes, QString *error);

// The bookings' rows as CSV: a header of the booking columns, then a line
// per booking (UTF-8 with a byte-order mark, CR LF).
QByteArray csv(const QVector<Booking> &bookings);

} // namespace PlanBookings
