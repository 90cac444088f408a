/*
 * Fills the timetable and teacher lists and changes which entry each one shows, all in the shared
 * PlanningState. Choices arrive as text or as a position; a teacher's choice first passes
 * visitsHimself, then changes the list, and shown resets the counters if nobody is left chosen.
 * The returned bool tells the caller whether anything changed, and a refusal gives false just as
 * an unchanged choice does.
 */
#include "planning/TeacherSelection.h"
#include "data/LineBreaks.h"

#include "data/TimetableQueries.h"
#include "planning/Messages.h"
#include "planning/PlanningState.h"

#include <QCoreApplication>
#include <QSet>

namespace {

constexpr TeacherRole kAllRoles[] = {TeacherRole::Visited, TeacherRole::FirstVisitor, TeacherRole::SecondVisitor,
                                     TeacherRole::ThirdVisitor};

// Shows text in the list; the chosen entry is the first of that text.
bool showText(BoundList &list, const QString &text)
{
    if (list.text == text)
        return false;
    list.text = text;
    // The index becomes -1 when no entry has this text; the text is shown all the same.
    list.index = int(list.names.indexOf(text));
    return true;
}

// Compares positions, not texts, so the choice can move between two entries of the same name,
// which showText cannot do.
bool showEntry(BoundList &list, int index)
{
    if (index < 0 || index >= list.names.size() || index == list.index)
        return false;
    list.text = list.names[index];
    list.index = index;
    return true;
}

} // namespace

TeacherChoice &TeacherSelection::choice(TeacherRole role)
{
    // Relies on the order of TeacherRole: Visited is 0, so FirstVisitor, 1, maps to visitors[0].
    // The result refers into the state, so writing to it changes the selection.
    return role == TeacherRole::Visited ? m_state.visited : m_state.visitors[int(role) - 1];
}

bool TeacherSelection::fillLists(QString *error)
{
    QVector<TimetableQueries::Named> timetables, teachers;
    // Both reads come before any list is touched, so a failure leaves the old lists and choices in
    // place.
    if (!TimetableQueries::timetables(timetables, error) || !TimetableQueries::teachers(teachers, error))
        return false;
    m_state.timetable = BoundList{};
    for (const TimetableQueries::Named &timetable : timetables) {
        m_state.timetable.codes << timetable.code;
        m_state.timetable.names << timetable.name;
    }
    BoundList roster;
    for (const TimetableQueries::Named &teacher : teachers) {
        roster.codes << teacher.code;
        roster.names << teacher.name;
        roster.details << teacher.specialty;
    }
    for (TeacherRole role : kAllRoles)
        choice(role).list = roster;
    warnOfSharedNames(roster.names);
    return true;
}

void TeacherSelection::warnOfSharedNames(const QStringList &names)
{
    // Bookings store teachers by name: two teachers of one name share
    // their bookings, counters and clash checks.
    QStringList shared;
    QSet<QString> seen;
    for (const QString &name : names) {
        // Names each shared name once: for A, B, A, A the third entry adds A and the fourth finds
        // it already listed.
        if (seen.contains(name) && !shared.contains(name))
            shared << name;
        seen.insert(name);
    }
    if (shared.isEmpty())
        return;
    Messages::notice(m_ui, withCrLf(QCoreApplication::translate(
                                        "TeacherSelection",
                                        "يوجد في جدول المدرسة أكثر من معلم بالاسم نفسه:\n%1\n"
                                        "تحفظ الزيارات باسم المعلم، فلا يميز البرنامج بين زيارات المعلمين "
                                        "الذين يحملون الاسم نفسه. غيّر الأسماء في برنامج الجداول ليتميز كل معلم."))
                               .arg(shared.join(QStringLiteral("\r\n"))));
}

bool TeacherSelection::showTimetable(const QString &name)
{
    return showText(m_state.timetable, name);
}

bool TeacherSelection::showTimetableEntry(int index)
{
    return showEntry(m_state.timetable, index);
}

bool TeacherSelection::visitsHimself(TeacherRole role, int index)
{
    // The same teacher is the same entry's code: two teachers may share a name.
    const BoundList &list = choice(role).list;
    const QVariant visited = m_state.visited.list.boundValue();
    // An index outside the list, such as the -1 of a name not found, is let through, and so is
    // everyone while no visited teacher is bound.
    if (role == TeacherRole::Visited || index < 0 || index >= list.codes.size() || visited.isNull()
        || list.codes[index] != visited)
        return false;
    const QString name = list.names[index];
    Messages::notice(
        m_ui, QCoreApplication::translate("TeacherSelection", "لا يكون المعلم زائرا في حصته: %1 هو المعلم المزار.")
                  .arg(name));
    return true;
}

bool TeacherSelection::shown(TeacherRole role, bool changed)
{
    TeacherChoice &chosen = choice(role);
    if (changed && chosen.name().isEmpty())
        chosen.termCount = chosen.weekCount = QStringLiteral("x"); // nobody to count for
    return changed;
}

bool TeacherSelection::showTeacher(TeacherRole role, const QString &name)
{
    // Checked before the list changes, so a refused visitor leaves the previous choice standing.
    if (visitsHimself(role, int(choice(role).list.names.indexOf(name))))
        return false;
    return shown(role, showText(choice(role).list, name));
}

bool TeacherSelection::showTeacherEntry(TeacherRole role, int index)
{
    if (visitsHimself(role, index))
        return false;
    return shown(role, showEntry(choice(role).list, index));
}
