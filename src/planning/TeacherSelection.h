#pragma once

#include <QString>
#include <QStringList>

class Planner;
struct TeacherChoice;

enum class TeacherRole { Visited, FirstVisitor, SecondVisitor, ThirdVisitor };

// The timetable list, the visited teacher and the three visitors, the clear
// command and the reserve-period check box.
class TeacherSelection
{
public:
    explicit TeacherSelection(Planner &planner) : m_planner(planner) {}

    // Fills the lists from the timetable; false when it cannot be read.
    bool fillLists(QString &error);

    // By text (the first entry of that text) or by the entry's position.
    void chooseTimetable(const QString &name);
    void chooseTimetableEntry(int index);
    void clickTimetableList(); // every click chooses the timetable again
    void chooseTeacher(TeacherRole role, const QString &name);
    void chooseTeacherEntry(TeacherRole role, int index);

    void clearChoice();
    void setReservePeriodsFree(bool free);

    TeacherChoice &choice(TeacherRole role);

private:
    void timetableChosen();
    void teacherChosen(TeacherRole role);
    void visitedTeacherChanged();
    void visitorChanged();
    void warnOfSharedNames(const QStringList &names);
    // A visitor who is the visited teacher: refused, with a message.
    bool visitsHimself(TeacherRole role, int index);

    Planner &m_planner;
};
