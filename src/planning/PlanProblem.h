#pragma once

#include "data/TimetableQueries.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

struct SchoolLookups;

// A term's visits to plan: what the user asks for, and everything read for
// it once (the teachers, their lessons in one timetable, the weeks of the
// range, the bookings that stay). From these it builds the candidates the
// solver chooses among, few enough to solve in seconds: for each teacher to
// visit, a handful of his lessons spread over the weeks, and for each, the
// most fitting free colleagues.
class PlanProblem
{
public:
    enum class Specialty { Required, Preferred, Ignored };

    struct Request
    {
        QString term = QStringLiteral("1");
        QString timetableKey;
        QString firstWeek, lastWeek; // names, in the term's table order
        int visitsPerTeacher = 1;    // each teacher should receive, this term
        int visitorsPerVisit = 2;    // 1 to 3
        int maxVisitsPerWeek = 1;    // a teacher makes at most this many a week
        Specialty specialty = Specialty::Preferred;
        QSet<QString> notVisited, notVisiting; // teacher names
        bool reservePeriodsFree = true;
        QString administrator;
        // A visit recorded missed or postponed is owed again; with this it
        // counts as received, as before outcomes were recorded.
        bool missedCountAsReceived = false;
    };

    struct Teacher
    {
        QString name, code, specialty;
        QHash<int, TimetableQueries::Lesson> lessonAt; // by grid cell; reserve periods not included
        QSet<int> reserveCells;
        int visitsReceived = 0; // this term, before the plan
        int visitsMissed = 0;   // of them, recorded missed or postponed and not counted
        int visitsMade = 0;     // this term, before the plan
    };

    struct Week
    {
        QString name;
        std::array<QVariant, 6> dates;
    };

    // One visit the solver may choose: a lesson of `visited` in a week, and
    // the colleagues who could visit it, best first.
    struct Slot
    {
        int visited = -1; // index in teachers()
        int week = -1;    // index in weeks()
        int cell = -1;    // grid cell
        QVector<int> visitors;
        QVector<bool> sameSpecialty; // per entry of visitors
    };

    // Checks the request and reads what it needs; false with error (Arabic)
    // for a request that cannot be planned or data that cannot be read.
    bool load(const Request &request, const SchoolLookups &lookups, QString *error);

    const Request &request() const { return m_request; }
    const QVector<Teacher> &teachers() const { return m_teachers; }
    const QVector<Week> &weeks() const { return m_weeks; }
    const QVector<Slot> &candidates() const { return m_candidates; }

    // Visits owed because visits were missed or postponed: what the owed
    // visits would be less, were those counted as received.
    int visitsOwedFromMissed() const;
    // Visits still owed to teacher t this term (never below 0).
    int visitsOwed(int teacher) const;
    // Visits teacher t already makes in week w.
    int visitsMadeInWeek(int teacher, int week) const { return m_madeInWeek.value(qMakePair(teacher, week)); }
    int teachersToVisit() const;
    int visitsRequired() const;

    // How many lessons of one teacher may become candidates, and how many
    // colleagues for each: enough choice to balance, small enough to solve.
    static constexpr int SlotsPerTeacher = 8;
    static constexpr int VisitorsPerSlot = 8;

private:
    bool readTeachers(const SchoolLookups &lookups, QString *error);
    bool readWeeks(QString *error);
    bool readBookings(QString *error);
    void buildSlots();
    bool freeAt(int teacher, int week, int cell) const;

    Request m_request;
    QVector<Teacher> m_teachers;
    QHash<QString, int> m_byName;
    QVector<Week> m_weeks;
    QVector<Slot> m_candidates;
    // Names already in a booking of (week index, cell) in this timetable.
    QHash<QPair<int, int>, QSet<int>> m_busy;
    QSet<QPair<int, int>> m_visitedInWeek; // (teacher, week) already visited
    QHash<QPair<int, int>, int> m_madeInWeek;
};

// A visit of a plan: one of the problem's candidates and the colleagues
// chosen for it.
struct PlanVisit
{
    int slot = -1;         // in problem.candidates()
    QVector<int> visitors; // teacher indices, in the slot's order
};
