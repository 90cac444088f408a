#pragma once

#include "data/FormItems.h"
#include "data/VisitOutcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

struct RecordedVisit;

// «تقرير الزيارات للفصل»: what became of a term's ordinary visits, for the
// education office. Counts of every timetable of the term; the ratings
// appear only as the school's distribution per item, with no name beside
// them.
class TermReport
{
public:
    struct Counts
    {
        int booked = 0;
        int done = 0;
        int missed = 0;
        int postponed = 0;
        int planned() const { return booked - done - missed - postponed; }
    };
    struct Group
    {
        QString name;
        Counts counts;
    };
    struct Visitor
    {
        QString name;
        int booked = 0; // visits he was booked for
        int made = 0;   // done visits he attended
    };
    struct ItemAnswers
    {
        QString item;
        bool retired = false;
        std::array<int, 5> counts{}; // answers 1..4, then "does not apply"
    };

    bool load(const QString &term, QString *error);
    // The same from visits already read (tests, benchmarks).
    void compute(const QVector<RecordedVisit> &visits, const QStringList &weekOrder, const QVector<FormItem> &items);

    const Counts &total() const { return m_total; }
    const QVector<Group> &byWeek() const { return m_byWeek; }
    const QVector<Group> &bySubject() const { return m_bySubject; }
    // Visits missed or postponed, by reason (in the reasons' order).
    const QVector<std::pair<MissReason, int>> &reasons() const { return m_reasons; }
    int teachersBooked() const { return m_teachersBooked; }
    int teachersVisited() const { return m_teachersVisited; } // with a visit done
    const QVector<Visitor> &visitors() const { return m_visitors; }
    const QVector<ItemAnswers> &answers() const { return m_answers; }

    QByteArray csv() const;
    static QStringList countHeaders(const QString &first);

private:
    Counts m_total;
    QVector<Group> m_byWeek;
    QVector<Group> m_bySubject;
    QVector<std::pair<MissReason, int>> m_reasons;
    int m_teachersBooked = 0;
    int m_teachersVisited = 0;
    QVector<Visitor> m_visitors;
    QVector<ItemAnswers> m_answers;
};
