#pragma once

#include "data/FormItems.h"
#include "data/OutcomeQueries.h"
#include "planning/UserInterface.h"

#include <QString>
#include <QVector>

// The logic of the visit's outcome window without a window: the booking,
// what is recorded of it as it is being edited, and the form's items.
// Nothing is stored before save().
class OutcomeEditor
{
public:
    explicit OutcomeEditor(UserInterface &ui) : m_ui(ui) {}

    // Reads the visit booked under key, its record and the form. False,
    // said to the user, when any cannot be read or there is no such visit.
    bool load(const VisitKey &key);

    const BookedVisit &visit() const { return m_visit; }
    const VisitOutcome &outcome() const { return m_outcome; }
    // The items each visitor answers: those still asked, and a retired one
    // that this visit's forms answered (its answers are shown, not lost).
    const QVector<FormItem> &items() const { return m_items; }

    void setStatus(VisitStatus status);
    void setDoneDate(const QString &date) { m_outcome.doneDate = date.trimmed(); }
    void setReason(MissReason reason) { m_outcome.reason = reason; }
    void setReasonNote(const QString &note) { m_outcome.reasonNote = note.trimmed(); }
    void setAttended(int visitor, bool attended);
    // answer: 1..4, NotApplicable, or -1 for none given.
    void setAnswer(int visitor, int item, int answer);
    void setStrengths(int visitor, const QString &text);
    void setRecommendations(int visitor, const QString &text);
    void setNote(int visitor, const QString &text);

    // What stops a save, in the user's words; empty when nothing does.
    QString problem() const;
    bool isModified() const;
    // Stores the record; says what stops it or what failed.
    bool save();

private:
    VisitorForm *form(int visitor);

    UserInterface &m_ui;
    BookedVisit m_visit;
    VisitOutcome m_stored;
    VisitOutcome m_outcome;
    QVector<FormItem> m_items;
};
