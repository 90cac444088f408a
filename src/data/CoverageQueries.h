#pragma once

#include <QString>
#include <QVector>
#include <functional>

// A booking as coverage counts it: whose lesson, its first visitor's column
// (a marker for a strategy lesson or follow-up), its week.
struct CoveredBooking
{
    QString visited, firstVisitor, week;
};

// How many visitor rows pair a visitor with a visited teacher.
struct VisitPair
{
    QString visited, visitor;
    int count = 0;
};

// How many of each visited teacher's visits were recorded under each
// status (stored words: done, missed, postponed).
struct RecordedCount
{
    QString visited, status;
    int count = 0;
};

// What the coverage report reads from our database for a term and a
// timetable. Failed reads say why with the database's words in error.
// Each reads the term's rows of one timetable, or of every timetable when
// timetableKey is empty.
namespace CoverageQueries {

// Each booking once, in stored order.
bool bookings(const QString &term, const QString &timetableKey, const std::function<void(const CoveredBooking &)> &each,
              QString *error);
bool visitPairs(const QString &term, const QString &timetableKey, QVector<VisitPair> &pairs, QString *error);
bool recordedOutcomes(const QString &term, const QString &timetableKey, QVector<RecordedCount> &counts, QString *error);

} // namespace CoverageQueries
