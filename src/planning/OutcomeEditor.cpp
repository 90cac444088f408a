/*
 * Keeps two copies of a visit's record: the one last read or written, and the one being edited.
 * load() fills both and picks the form items to show; the setters touch just the edited copy, and
 * isModified() compares the two. save() refuses while problem() returns a text, then writes the
 * edited copy and makes it the stored one. A successful load() has to come first, since the forms
 * the setters reach are those it read.
 */
#include "planning/OutcomeEditor.h"

#include "planning/Messages.h"
#include "planning/VisitDate.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// The texts of this file, under its own context for the translation.
struct OutcomeEditorText
{
    Q_DECLARE_TR_FUNCTIONS(OutcomeEditor)
};

// Forms are compared position by position, so the same forms in another order count as a change.
bool sameForms(const QVector<VisitorForm> &a, const QVector<VisitorForm> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a[i].visitor != b[i].visitor || a[i].attended != b[i].attended || a[i].answers != b[i].answers
            || a[i].strengths != b[i].strengths || a[i].recommendations != b[i].recommendations
            || a[i].note != b[i].note)
            return false;
    return true;
}

} // namespace

bool OutcomeEditor::load(const VisitKey &key)
{
    QString error;
    bool found = false;
    QVector<FormItem> all;
    // The record and the form items are read only once the booking is found. m_outcome and m_items
    // are replaced after all reads have succeeded, while m_visit and m_stored are handed to the
    // reads directly.
    if (!OutcomeQueries::bookedVisit(key, m_visit, found, &error)
        || (found && (!OutcomeQueries::read(m_visit, m_stored, &error) || !FormItems::read(all, &error)))) {
        Messages::failure(m_ui, OutcomeEditorText::tr("تعذرت قراءة نتيجة الزيارة."), error);
        return false;
    }
    if (!found) {
        Messages::notice(m_ui, OutcomeEditorText::tr("لا توجد زيارة صفية محجوزة في هذه الحصة."));
        return false;
    }
    // Answers of all visitors are pooled: a retired item that one visitor answered stays in the
    // list for the others too.
    QSet<int> answered;
    for (const VisitorForm &form : std::as_const(m_stored.visitors))
        for (auto answer = form.answers.cbegin(); answer != form.answers.cend(); ++answer)
            answered.insert(answer.key());
    m_items.clear();
    for (const FormItem &item : std::as_const(all))
        if (!item.retired || answered.contains(item.id))
            m_items << item;
    m_outcome = m_stored;
    return true;
}

void OutcomeEditor::setStatus(VisitStatus status)
{
    m_outcome.status = status;
    // A visit that took place is dated by default with its booking's date;
    // only one not made has a reason.
    if (status == VisitStatus::Done && m_outcome.doneDate.isEmpty())
        m_outcome.doneDate = m_visit.date;
    // Going from Done to Missed and back gives the booking's date again, not the one typed before.
    if (status != VisitStatus::Done)
        m_outcome.doneDate.clear();
    if (!isOwed(status)) {
        m_outcome.reason = MissReason::None;
        m_outcome.reasonNote.clear();
    }
}

// The pointer leads into m_outcome.visitors and is good only until that list changes, so callers
// use it at once. An index out of range gives null, and the setters then do nothing.
VisitorForm *OutcomeEditor::form(int visitor)
{
    return visitor >= 0 && visitor < m_outcome.visitors.size() ? &m_outcome.visitors[visitor] : nullptr;
}

void OutcomeEditor::setAttended(int visitor, bool attended)
{
    if (VisitorForm *f = form(visitor))
        f->attended = attended;
}

void OutcomeEditor::setAnswer(int visitor, int item, int answer)
{
    VisitorForm *f = form(visitor);
    if (!f)
        return;
    // No answer is stored as a missing entry, never as a value: -1 or 5 removes the item. Giving
    // an answer and taking it back therefore leaves the form equal to the stored one.
    if (answer == NotApplicable || (answer >= 1 && answer <= 4))
        f->answers.insert(item, answer);
    else
        f->answers.remove(item);
}

void OutcomeEditor::setStrengths(int visitor, const QString &text)
{
    if (VisitorForm *f = form(visitor))
        f->strengths = text.trimmed();
}

void OutcomeEditor::setRecommendations(int visitor, const QString &text)
{
    if (VisitorForm *f = form(visitor))
        f->recommendations = text.trimmed();
}

void OutcomeEditor::setNote(int visitor, const QString &text)
{
    if (VisitorForm *f = form(visitor))
        f->note = text.trimmed();
}

QString OutcomeEditor::problem() const
{
    if (m_outcome.status == VisitStatus::Done && !VisitDate::isValid(m_outcome.doneDate))
        return OutcomeEditorText::tr("اكتب تاريخ تنفيذ الزيارة سنة/شهر/يوم، مثل 1448/03/12.");
    if (isOwed(m_outcome.status) && m_outcome.reason == MissReason::None)
        return OutcomeEditorText::tr("اختر سبب عدم تنفيذ الزيارة.");
    return {};
}

bool OutcomeEditor::isModified() const
{
    return m_outcome.status != m_stored.status || m_outcome.doneDate != m_stored.doneDate
           || m_outcome.reason != m_stored.reason || m_outcome.reasonNote != m_stored.reasonNote
           || !sameForms(m_outcome.visitors, m_stored.visitors);
}

bool OutcomeEditor::save()
{
    if (const QString why = problem(); !why.isEmpty()) {
        Messages::notice(m_ui, why);
        return false;
    }
    if (m_outcome.status == VisitStatus::Done)
        m_outcome.doneDate = VisitDate::normalised(m_outcome.doneDate);
    QString error;
    if (!OutcomeQueries::write(m_outcome, &error)) {
        Messages::failure(m_ui, OutcomeEditorText::tr("لم تُحفظ نتيجة الزيارة."), error);
        return false;
    }
    // Reached only after a successful write: when it fails, isModified() still compares with the
    // old record and the user can save again.
    m_stored = m_outcome;
    return true;
}
