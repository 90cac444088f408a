#pragma once

#include "data/VisitOutcome.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// An ordinary visit as its booking has it.
struct BookedVisit
{
    VisitKey key;
    QString day, date, period, className, subject;
    QStringList visitors; // the booking's visitor columns, in order
};

// A booked visit with what was recorded of it (planned when nothing was).
struct RecordedVisit
{
    BookedVisit booking;
    VisitOutcome outcome;
};

// A visit's status where the grids show it.
struct CellStatus
{
    int cell = -1;
    QString visited;
    VisitStatus status = VisitStatus::Planned;
};

// What was recorded of the visits: reads and writes of the outcome tables
// beside the bookings. Failed reads and writes say why with the database's
// words in error.
namespace OutcomeQueries {

// The ordinary visit booked under key; found is false when there is none
// (none at all, or a strategy lesson or follow-up).
bool bookedVisit(const VisitKey &key, BookedVisit &visit, bool &found, QString *error);

// What is recorded of the visit, with a form for each of its visitors; a
// visit without a record is planned, every visitor attending.
bool read(const BookedVisit &visit, VisitOutcome &outcome, QString *error);

// Replaces what is recorded of the visit, in one transaction, while its
// booking still stands; a blank outcome leaves nothing stored.
bool write(const VisitOutcome &outcome, QString *error);

// The recorded statuses of a week's visits (planned ones are not listed).
bool weekStatuses(const QString &term, const QString &week, const QString &timetableKey, QVector<CellStatus> &statuses,
                  QString *error);

// Every ordinary visit of a term (of one week when week is not empty), in
// the bookings' order, with its outcome; the forms' answers only with
// withAnswers.
bool visits(const QString &term, const QString &week, bool withAnswers, QVector<RecordedVisit> &visits, QString *error);

} // namespace OutcomeQueries
