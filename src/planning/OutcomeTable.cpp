/*
 * Turns recorded visits into the bytes of a CSV table, and answers, statuses and reasons into
 * translated words. csv() repeats the same 14 columns of a visit for each of its visitors, then
 * adds the visitor's name and attendance and, if asked, the ratings and remarks. The header and
 * the lines are built separately, so a column added to one must be added to the other at the same
 * place.
 */
#include "planning/OutcomeTable.h"

#include "data/CsvText.h"
#include "data/OutcomeWords.h"

#include <QCoreApplication>

namespace {

// The texts of this file, under its own context for the translation.
struct OutcomeTableText
{
    Q_DECLARE_TR_FUNCTIONS(OutcomeTable)
};

} // namespace

namespace OutcomeTable {

QString answerText(int answer)
{
    if (answer == NotApplicable)
        return OutcomeTableText::tr("لا ينطبق");
    // A number outside 1 to 4, such as 0 or -1, reads as an empty cell.
    return answer >= 1 && answer <= 4 ? QString::number(answer) : QString();
}

QString statusText(VisitStatus status)
{
    switch (status) {
    case VisitStatus::Planned: return OutcomeTableText::tr("مخطط لها");
    case VisitStatus::Done: return OutcomeTableText::tr("تمت");
    case VisitStatus::Missed: return OutcomeTableText::tr("لم تتم");
    case VisitStatus::Postponed: return OutcomeTableText::tr("أُجّلت");
    }
    // Reached only by a value outside the enumeration. Without a default case, the compiler can
    // warn when a new status has no text.
    return {};
}

QString reasonText(MissReason reason)
{
    switch (reason) {
    case MissReason::None: return {};
    case MissReason::TeacherAbsent: return OutcomeTableText::tr("غياب المعلم المزار");
    case MissReason::VisitorAbsent: return OutcomeTableText::tr("غياب الزائر");
    case MissReason::SchoolActivity: return OutcomeTableText::tr("نشاط مدرسي");
    case MissReason::Other: return OutcomeTableText::tr("سبب آخر");
    }
    return {};
}

QByteArray csv(const QVector<RecordedVisit> &visits, const QVector<FormItem> &items, bool withRatings)
{
    QStringList header{OutcomeTableText::tr("الفصل الدراسي"), OutcomeTableText::tr("الأسبوع"),
                       OutcomeTableText::tr("اليوم"),         OutcomeTableText::tr("التاريخ"),
                       OutcomeTableText::tr("الحصة"),         OutcomeTableText::tr("الصف"),
                       OutcomeTableText::tr("المادة"),        OutcomeTableText::tr("المعلم المزار"),
                       OutcomeTableText::tr("الجدول"),        OutcomeTableText::tr("الخانة"),
                       OutcomeTableText::tr("الحالة"),        OutcomeTableText::tr("تاريخ التنفيذ"),
                       OutcomeTableText::tr("السبب"),         OutcomeTableText::tr("ملاحظة السبب"),
                       OutcomeTableText::tr("الزائر"),        OutcomeTableText::tr("حضر")};
    if (withRatings) {
        // The order of items fixes the rating columns here and in the lines below. With 10 items a
        // line has 16 + 10 + 3 = 29 columns.
        for (const FormItem &item : items)
            header << item.text;
        header << OutcomeTableText::tr("نقاط القوة") << OutcomeTableText::tr("التوصيات")
               << OutcomeTableText::tr("ملاحظة");
    }
    QString text = CsvText::line(header);
    const QString yes = OutcomeTableText::tr("نعم"), no = OutcomeTableText::tr("لا");
    for (const RecordedVisit &visit : visits) {
        const BookedVisit &booking = visit.booking;
        const VisitOutcome &outcome = visit.outcome;
        const QStringList common{booking.key.term,
                                 booking.key.week,
                                 booking.day,
                                 booking.date,
                                 booking.period,
                                 booking.className,
                                 booking.subject,
                                 booking.key.visited,
                                 booking.key.timetableKey,
                                 QString::number(booking.key.cell),
                                 statusText(outcome.status),
                                 outcome.doneDate,
                                 reasonText(outcome.reason),
                                 outcome.reasonNote};
        QVector<VisitorForm> forms = outcome.visitors;
        // An empty form stands in for the missing visitors, so the loop below still writes one
        // line for the visit, with its visitor columns blank.
        if (forms.isEmpty())
            forms << VisitorForm{};
        for (const VisitorForm &form : std::as_const(forms)) {
            QStringList line = common;
            // Attendance is yes or no only for a named visitor of a visit that was done. For a
            // postponed visit it stays blank whatever the form holds, so that nobody is listed as
            // absent from a visit that never took place.
            line << form.visitor
                 << (outcome.status != VisitStatus::Done || form.visitor.isEmpty() ? QString()
                     : form.attended                                               ? yes
                                                                                   : no);
            if (withRatings) {
                // An item without an answer must still add its blank cell, or the later columns
                // would shift to the left. contains() is asked first because value() would return
                // 0 for a missing item.
                for (const FormItem &item : items)
                    line << (form.answers.contains(item.id) ? answerText(form.answers.value(item.id)) : QString());
                line << form.strengths << form.recommendations << form.note;
            }
            text += CsvText::line(line);
        }
    }
    // The mark has to be the very first bytes: spreadsheet programs use it to recognise UTF-8,
    // without which the Arabic may be misread.
    return CsvText::ByteOrderMark + text.toUtf8();
}

} // namespace OutcomeTable
