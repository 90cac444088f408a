#pragma once

#include "planning/BookingCheck.h"

#include <QString>
#include <QVector>

// Deletes bookings the check listed, the way out of bookings the timetable
// no longer bears out one by one. Each goes as the delete command takes a
// clicked cell's booking: every booking of its visited teacher in its
// period (term, week, period, timetable), with their visitor rows. All in
// one transaction.
namespace BookingRemoval {

bool remove(const QVector<BookingProblem> &bookings, QString *error);

} // namespace BookingRemoval
