#include "planning/TeacherSelection.h"

#include "data/TimetableQueries.h"
#include "planning/Messages.h"
#include "planning/Planner.h"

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
    list.index = int(list.names.indexOf(text));
    return true;
}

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
    PlanningState &state = m_planner.state;
    return role == TeacherRole::Visited ? state.visited : state.visitors[int(role) - 1];
}

bool TeacherSelection::fillLists(QString &error)
{
    PlanningState &state = m_planner.state;
    QVector<TimetableQueries::Named> timetables, teachers;
    if (!TimetableQueries::timetables(timetables, error) || !TimetableQueries::teachers(teachers, error))
        return false;
    state.timetable = BoundList{};
    for (const TimetableQueries::Named &timetable : timetables) {
        state.timetable.codes << timetable.code;
        state.timetable.names << timetable.name;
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
        if (seen.contains(name) && !shared.contains(name))
            shared << name;
        seen.insert(name);
    }
    if (shared.isEmpty())
        return;
    Messages::notice(m_planner.ui,
                     QCoreApplication::translate(
                         "TeacherSelection", "يوجد في جدول المدرسة أكثر من معلم بالاسم نفسه:\r\n%1\r\n"
                                             "تحفظ الزيارات باسم المعلم، فلا يميز البرنامج بين زيارات المعلمين "
                                             "الذين يحملون الاسم نفسه. غيّر الأسماء في برنامج الجداول ليتميز كل معلم.")
                         .arg(shared.join(QStringLiteral("\r\n"))));
}

void TeacherSelection::chooseTimetable(const QString &name)
{
    if (showText(m_planner.state.timetable, name))
        timetableChosen();
}

void TeacherSelection::chooseTimetableEntry(int index)
{
    if (showEntry(m_planner.state.timetable, index))
        timetableChosen();
}

void TeacherSelection::timetableChosen()
{
    clickTimetableList();
    m_planner.state.mode = GridMode::Teacher;
}

void TeacherSelection::clickTimetableList()
{
    PlanningState &state = m_planner.state;
    m_planner.cells.dropCellSelection();
    state.timetableKey = TimetableQueries::timetableKey(state.timetable.boundValue());
    for (TeacherRole role : kAllRoles)
        chooseTeacher(role, {});
    state.grid.clear();
}

bool TeacherSelection::visitsHimself(TeacherRole role, int index)
{
    // The same teacher is the same entry's code: two teachers may share a name.
    const BoundList &list = choice(role).list;
    const QVariant visited = m_planner.state.visited.list.boundValue();
    if (role == TeacherRole::Visited || index < 0 || index >= list.codes.size() || visited.isNull()
        || list.codes[index] != visited)
        return false;
    const QString name = list.names[index];
    Messages::notice(m_planner.ui, QCoreApplication::translate("TeacherSelection",
                                                               "لا يكون المعلم زائرا في حصته: %1 هو المعلم المزار.")
                                       .arg(name));
    return true;
}

void TeacherSelection::chooseTeacher(TeacherRole role, const QString &name)
{
    if (visitsHimself(role, int(choice(role).list.names.indexOf(name))))
        return;
    if (showText(choice(role).list, name))
        teacherChosen(role);
}

void TeacherSelection::chooseTeacherEntry(TeacherRole role, int index)
{
    if (visitsHimself(role, index))
        return;
    if (showEntry(choice(role).list, index))
        teacherChosen(role);
}

void TeacherSelection::teacherChosen(TeacherRole role)
{
    TeacherChoice &chosen = choice(role);
    if (chosen.name().isEmpty())
        chosen.termCount = chosen.weekCount = QStringLiteral("x"); // nobody to count for
    if (role == TeacherRole::Visited)
        visitedTeacherChanged();
    else
        visitorChanged();
}

void TeacherSelection::visitedTeacherChanged()
{
    PlanningState &state = m_planner.state;
    for (TeacherRole role : {TeacherRole::FirstVisitor, TeacherRole::SecondVisitor, TeacherRole::ThirdVisitor})
        chooseTeacher(role, {});
    state.grid.clear();
    m_planner.overlays.visitedOverlay();
    m_planner.cells.emptyDetails();
    if (!m_planner.visitedTeacher().isEmpty())
        state.mode = GridMode::Teacher;
}

void TeacherSelection::visitorChanged()
{
    m_planner.state.commands.deleteVisit = false;
    if (!m_planner.visitedTeacher().isEmpty())
        m_planner.overlays.run();
}

void TeacherSelection::clearChoice()
{
    m_planner.cells.dropCellSelection();
    for (TeacherRole role : kAllRoles)
        chooseTeacher(role, {});
    m_planner.state.grid.clear();
}

void TeacherSelection::setReservePeriodsFree(bool free)
{
    m_planner.state.reservePeriodsFree = free;
    m_planner.overlays.run();
}
