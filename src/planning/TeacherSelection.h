#pragma once

#include <QString>
#include <QStringList>

struct PlanningState;
struct TeacherChoice;
class UserInterface;

enum class TeacherRole { Visited, FirstVisitor, SecondVisitor, ThirdVisitor };

// The timetable list, the visited teacher and the three visitors: what each
// list shows and which entry is chosen. What a choice changes on the grid
// is the Planner's to do.
class TeacherSelection
{
public:
    TeacherSelection(PlanningState &state, UserInterface &ui) : m_state(state), m_ui(ui) {}

    // Fills the lists from the timetable; false when it cannot be read.
    bool fillLists(QString *error);

    // By text (the first entry of that text) or by the entry's position;
    // true when the list shows another entry than before.
    bool showTimetable(const QString &name);
    bool showTimetableEntry(int index);
    // The same for a teacher; a visitor who is the visited teacher is
    // refused, with a message. An emptied list's counters say "x".
    bool showTeacher(TeacherRole role, const QString &name);
    bool showTeacherEntry(TeacherRole role, int index);

    TeacherChoice &choice(TeacherRole role);

private:
    void warnOfSharedNames(const QStringList &names);
    bool visitsHimself(TeacherRole role, int index);
    bool shown(TeacherRole role, bool changed);

    PlanningState &m_state;
    UserInterface &m_ui;
};
