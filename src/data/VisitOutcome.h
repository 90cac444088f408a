#pragma once

#include <QMap>
#include <QString>
#include <QVector>

// Whether a booked visit took place. Planned is the default and is not
// stored.
enum class VisitStatus { Planned, Done, Missed, Postponed };

// Why a visit did not take place.
enum class MissReason { None, TeacherAbsent, VisitorAbsent, SchoolActivity, Other };

// An answer to an item of the observation form: 1 to 4, or this when the
// item does not apply to the lesson.
constexpr int NotApplicable = 0;

// The booking an outcome belongs to: the keys by which the program finds a
// visited teacher's booking in a period (a renamed week carries its
// outcomes along; a deleted booking takes them with it).
struct VisitKey
{
    QString term;
    QString week;
    int cell = -1;
    QString timetableKey;
    QString visited;

    bool operator==(const VisitKey &other) const = default;
};

// One visitor's part in a visit: whether he came, and his form.
struct VisitorForm
{
    QString visitor;
    bool attended = true;
    QMap<int, int> answers; // form item id → 1..4 or NotApplicable
    QString strengths;
    QString recommendations;
    QString note;
};

struct VisitOutcome
{
    VisitKey key;
    VisitStatus status = VisitStatus::Planned;
    QString doneDate; // as the bookings write dates: yyyy/MM/dd
    MissReason reason = MissReason::None;
    QString reasonNote;
    QVector<VisitorForm> visitors;

    // Nothing to keep: a planned visit without a word of its visitors.
    bool isBlank() const
    {
        if (status != VisitStatus::Planned || !doneDate.isEmpty() || reason != MissReason::None
            || !reasonNote.isEmpty())
            return false;
        for (const VisitorForm &form : visitors)
            if (!form.attended || !form.answers.isEmpty() || !form.strengths.isEmpty()
                || !form.recommendations.isEmpty() || !form.note.isEmpty())
                return false;
        return true;
    }
};

// A visit owed again: a missed or postponed one.
inline bool isOwed(VisitStatus status)
{
    return status == VisitStatus::Missed || status == VisitStatus::Postponed;
}
