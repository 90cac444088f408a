/*
 * Turns a term's recorded visits into tallies and writes them out as CSV. load reads visits, weeks
 * and form items, then hands them to compute, which rebuilds the whole report in one pass over the
 * visits. csv only formats what compute left in the members, so one of the two must run before it.
 * The total, the weeks and the subjects are all tallied by the same helper, so each visit weighs
 * the same in all three.
 */
#include "planning/TermReport.h"

#include "data/CsvText.h"
#include "data/OutcomeQueries.h"
#include "data/TermWeeks.h"
#include "planning/OutcomeTable.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// The texts of this file, under its own context for the translation.
struct TermReportText
{
    Q_DECLARE_TR_FUNCTIONS(TermReport)
};

// Planned visits raise only booked, because Counts::planned() is found by subtraction: 10 booked
// with 6 done, 1 missed and 1 postponed leaves 2.
void count(TermReport::Counts &counts, VisitStatus status)
{
    ++counts.booked;
    switch (status) {
    case VisitStatus::Done: ++counts.done; break;
    case VisitStatus::Missed: ++counts.missed; break;
    case VisitStatus::Postponed: ++counts.postponed; break;
    case VisitStatus::Planned: break;
    }
}

// The order must stay that of countHeaders after its first column, or numbers land under the wrong
// heading.
QStringList countsOf(const TermReport::Counts &counts)
{
    return {QString::number(counts.booked), QString::number(counts.done), QString::number(counts.missed),
            QString::number(counts.postponed), QString::number(counts.planned())};
}

} // namespace

// The reads fill locals and stop at the first failure, so a failed load leaves the previous report
// as it was.
bool TermReport::load(const QString &term, QString *error)
{
    QVector<RecordedVisit> visits;
    QVector<TermWeek> weeks;
    QVector<FormItem> items;
    if (!OutcomeQueries::visits(term, {}, true, visits, error) || !TermWeeks::read(term, weeks, error)
        || !FormItems::read(items, error))
        return false;
    QStringList order;
    for (const TermWeek &week : std::as_const(weeks))
        order << week.name;
    compute(visits, order, items);
    return true;
}

// Starts from an empty report, so a second call does not add to the numbers of the first.
void TermReport::compute(const QVector<RecordedVisit> &visits, const QStringList &weekOrder,
                         const QVector<FormItem> &items)
{
    *this = TermReport();
    QHash<QString, Counts> weeks, subjects;
    QHash<int, int> reasons; // by MissReason
    QSet<QString> booked, visited;
    QHash<QString, Visitor> visitors;
    // Item id to its place in m_answers. The places hold only until the erase at the end, which
    // comes after all counting.
    QHash<int, int> itemIndex;
    for (const FormItem &item : items) {
        itemIndex.insert(item.id, int(m_answers.size()));
        m_answers.append({item.text, item.retired, {}});
    }
    for (const RecordedVisit &visit : visits) {
        const VisitStatus status = visit.outcome.status;
        count(m_total, status);
        count(weeks[visit.booking.key.week], status);
        // Trimmed, so that stray spaces do not split a subject in two. The week above stays as
        // written, since it is matched exactly against weekOrder.
        count(subjects[visit.booking.subject.trimmed()], status);
        if (isOwed(status))
            ++reasons[int(visit.outcome.reason)];
        // Sets, so a teacher booked three times counts once, and one done visit is enough to count
        // him as visited.
        booked.insert(visit.booking.key.visited.trimmed());
        if (status == VisitStatus::Done)
            visited.insert(visit.booking.key.visited.trimmed());
        // Each form counts as a booking for its visitor whatever became of the visit; made and the
        // answers need the visit done and the visitor present.
        for (const VisitorForm &form : visit.outcome.visitors) {
            Visitor &visitor = visitors[form.visitor];
            visitor.name = form.visitor;
            ++visitor.booked;
            if (status == VisitStatus::Done && form.attended) {
                ++visitor.made;
                for (auto answer = form.answers.cbegin(); answer != form.answers.cend(); ++answer) {
                    // An answer to an item that is not in the list gets -1 and is passed over.
                    const int at = itemIndex.value(answer.key(), -1);
                    const int value = answer.value();
                    // The range is checked before the value becomes an index: a rating of 3 goes
                    // to index 2, NotApplicable to index 4.
                    if (at >= 0 && value >= NotApplicable && value <= 4)
                        ++m_answers[at].counts[value == NotApplicable ? 4 : value - 1];
                }
            }
        }
    }
    // Weeks in the term's order; a week no longer listed after them.
    for (const QString &week : weekOrder)
        if (weeks.contains(week))
            m_byWeek.append({week, weeks.take(week)});
    // take removed the listed weeks above, so only unlisted ones remain. They are sorted because a
    // QHash keeps no order.
    QStringList rest = weeks.keys();
    std::sort(rest.begin(), rest.end());
    for (const QString &week : std::as_const(rest))
        m_byWeek.append({week, weeks.value(week)});
    QStringList subjectNames = subjects.keys();
    std::sort(subjectNames.begin(), subjectNames.end());
    for (const QString &subject : std::as_const(subjectNames))
        m_bySubject.append({subject, subjects.value(subject)});
    // This list fixes the order of the rows, with None last; a reason that no visit has gets no
    // row.
    for (MissReason reason : {MissReason::TeacherAbsent, MissReason::VisitorAbsent, MissReason::SchoolActivity,
                              MissReason::Other, MissReason::None})
        if (reasons.value(int(reason)) > 0)
            m_reasons.append({reason, reasons.value(int(reason))});
    m_teachersBooked = int(booked.size());
    m_teachersVisited = int(visited.size());
    m_visitors = visitors.values().toVector();
    std::sort(m_visitors.begin(), m_visitors.end(), [](const Visitor &a, const Visitor &b) { return a.name < b.name; });
    // Items nobody answered that are no longer asked say nothing.
    m_answers.erase(std::remove_if(m_answers.begin(), m_answers.end(),
                                   [](const ItemAnswers &item) {
                                       // A retired item stays if it has even one answer, and a
                                       // current item stays even with none.
                                       return item.retired
                                              && std::all_of(item.counts.begin(), item.counts.end(),
                                                             [](int n) { return n == 0; });
                                   }),
                    m_answers.end());
}

QStringList TermReport::countHeaders(const QString &first)
{
    return {first,
            TermReportText::tr("المحجوزة"),
            TermReportText::tr("المنفذة"),
            TermReportText::tr("الفائتة"),
            TermReportText::tr("المؤجلة"),
            TermReportText::tr("المخطط لها")};
}

// Sections of differing widths follow one another, parted by an empty line.
QByteArray TermReport::csv() const
{
    QString text;
    text += CsvText::line(countHeaders(TermReportText::tr("الفصل كله")));
    text += CsvText::line(QStringList{TermReportText::tr("المجموع")} + countsOf(m_total));
    text += CsvText::line({});
    text += CsvText::line(countHeaders(TermReportText::tr("الأسبوع")));
    for (const Group &group : m_byWeek)
        text += CsvText::line(QStringList{group.name} + countsOf(group.counts));
    text += CsvText::line({});
    text += CsvText::line(countHeaders(TermReportText::tr("المادة")));
    for (const Group &group : m_bySubject)
        text += CsvText::line(QStringList{group.name} + countsOf(group.counts));
    text += CsvText::line({});
    text += CsvText::line({TermReportText::tr("سبب عدم التنفيذ"), TermReportText::tr("عدد الزيارات")});
    for (const auto &[reason, number] : m_reasons)
        text += CsvText::line(
            {reason == MissReason::None ? TermReportText::tr("لم يُذكر") : OutcomeTable::reasonText(reason),
             QString::number(number)});
    text += CsvText::line({});
    text += CsvText::line({TermReportText::tr("معلمون لهم زيارة محجوزة"), QString::number(m_teachersBooked)});
    text += CsvText::line({TermReportText::tr("معلمون زيروا مرة على الأقل"), QString::number(m_teachersVisited)});
    text += CsvText::line({});
    text += CsvText::line(
        {TermReportText::tr("الزائر"), TermReportText::tr("زيارات محجوزة له"), TermReportText::tr("زيارات قام بها")});
    for (const Visitor &visitor : m_visitors)
        text += CsvText::line({visitor.name, QString::number(visitor.booked), QString::number(visitor.made)});
    text += CsvText::line({});
    // The columns follow the indexes of ItemAnswers::counts: ratings 1 to 4, then NotApplicable.
    text += CsvText::line({TermReportText::tr("بند الملاحظة"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("3"), QStringLiteral("4"), OutcomeTable::answerText(NotApplicable)});
    for (const ItemAnswers &item : m_answers) {
        QStringList line{item.item};
        for (int n : item.counts)
            line << QString::number(n);
        text += CsvText::line(line);
    }
    // The mark goes in front of the UTF-8 bytes so that spreadsheet programs recognise the
    // encoding and show the Arabic text properly.
    return CsvText::ByteOrderMark + text.toUtf8();
}
