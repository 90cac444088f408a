#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVector>
#include <functional>

// A booking as the check reads it: where it is, what lesson it names, who.
// The texts are UTF-8 as stored, valid while the row is handed on: a
// check compares and numbers them, and decodes each distinct one once.
struct CheckedBooking
{
    QByteArrayView term, week, day, period, className, subject, visited, names, timetableKey;
    bool hasCell = false;
    int cell = 0;
    qint64 row = -1;
};

// A visitor row, by the keys that tie it to its booking.
struct CheckedVisitor
{
    QByteArrayView term, week;
    bool hasCell = false;
    int cell = 0;
    QByteArrayView timetableKey, visited, visitor;
};

// What the booking check reads from our database: every booking of a term
// (or of every term) and its visitor rows, in stored order, each handed on
// as it is read so that a school's whole history is never held twice.
// Failed reads say why with the database's words in error.
namespace CheckQueries {

// Every term's (term, week) pairs in the order of their start dates, then
// of their terms; weeks without dates last.
bool weeks(QVector<QPair<QString, QString>> &weeks, QString *error);
bool bookings(const QString &term, const std::function<void(const CheckedBooking &)> &each, QString *error);
bool visitors(const QString &term, const std::function<void(const CheckedVisitor &)> &each, QString *error);

} // namespace CheckQueries
