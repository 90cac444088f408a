#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

struct SchoolLookups;
struct TeacherBooking;
struct TermWeek;
struct PlanningState;

// Who could visit a lesson, best first. Everything is read once by load()
// for one term, week, timetable and visited teacher; ranking a cell after
// that reads nothing, so a whole week's lessons cost one load.
class VisitorSuggestions
{
public:
    struct Choice
    {
        QString term;
        QString week;
        QString timetableKey;
        int visitedIndex = -1; // in the teacher list (table order)
        bool reservePeriodsFree = true;
    };

    struct Candidate
    {
        int index = -1; // in the teacher list: a choice is a position, as in the lists
        QString name;
        QString specialty;
        bool sameSpecialty = false;
        int visitsThisTerm = 0;
        bool visitedHimThisTerm = false;
        int visitsThisWeek = 0;
        QStringList reasons; // in words, for the panel and the command line
    };

    // What the planning screen shows now.
    static Choice shownOn(const PlanningState &state);

    // False when the timetable or the bookings could not be read.
    bool load(const Choice &choice, const SchoolLookups &lookups, QString *error);

    // The teachers who could visit the lesson in grid cell `cell`, ranked:
    // same specialty, fewest visits made this term, has not visited this
    // teacher this term, fewest visits made this week, then name.
    QVector<Candidate> candidates(int cell) const;
    int freeCount(int cell) const { return int(candidates(cell).size()); }

    // The visited teacher's lessons in the grid (cells with a lesson of his).
    QVector<int> visitedLessons() const;

    QStringList teacherNames() const { return m_names; }

    // A visit of the visited teacher recorded missed or postponed in an
    // earlier week of the term, and not booked again since (no later
    // booking of his holds all its visitors): owed again.
    struct OwedVisit
    {
        QString week;
        int cell = -1;
        QStringList visitors;
    };
    const QVector<OwedVisit> &owedVisits() const { return m_owed; }
    // The owed visits whose visitors are all free at the visited teacher's
    // lesson in cell this week (no lesson, no booking there).
    QVector<OwedVisit> owedVisitsFreeAt(int cell) const;

private:
    bool busy(int teacher, int column) const;
    void findOwedVisits(const QVector<TeacherBooking> &bookings, const QVector<TermWeek> &weeks);
    bool readTimetable(const QString &timetableKey, QString *error);

    Choice m_choice;
    int m_periodsPerDay = 0;
    QStringList m_names, m_codes, m_specialties;
    // Per teacher, per timetable column (1..5P): 0 free, 1 lesson, 2 reserve.
    QVector<QVector<char>> m_lessons;
    QHash<int, QSet<QString>> m_bookedInCell; // names in a booking of that cell this week
    QHash<QString, int> m_termVisits, m_weekVisits;
    QSet<QString> m_visitedHim; // visitors who visited the visited teacher this term
    QVector<OwedVisit> m_owed;
};
