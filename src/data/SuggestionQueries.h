#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The week and timetable the suggestions are for.
struct SuggestionWeek
{
    QString term, week, timetableKey;
};

// A booking of the visited teacher in the term's timetable: its week, cell,
// visitor columns and recorded status (stored word, empty when none).
struct TeacherBooking
{
    QString week;
    int cell = 0;
    QStringList visitors;
    QString outcome;
};
// What the visitor suggestions read from our database; teachers' names come
// back trimmed, as they meet the timetable's. Failed reads say why with the
// database's words in error.
namespace SuggestionQueries {

// Who already takes part in a booking of each cell of the week: visited,
// strategy and follow-up teachers, and visitors.
bool bookedInCells(const SuggestionWeek &week, QHash<int, QSet<QString>> &booked, QString *error);
// The visits each teacher made in the term and in its week, in every
// timetable of the term: a teacher visits whatever timetable was current.
bool visitsMade(const SuggestionWeek &week, QHash<QString, int> &inTerm, QHash<QString, int> &inWeek, QString *error);
bool bookingsOf(const SuggestionWeek &week, const QString &visited, QVector<TeacherBooking> &bookings, QString *error);

// Who visited the teacher in the term, in any of its timetables.
bool visitorsOf(const SuggestionWeek &week, const QString &visited, QSet<QString> &visitors, QString *error);

} // namespace SuggestionQueries
