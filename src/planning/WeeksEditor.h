#pragma once

#include "planning/UserInterface.h"
#include "data/WeekGenerator.h"
#include "data/WeekRecord.h"
#include "data/WeekRules.h"

#include <QStringList>
#include <QVector>

// The logic of the weeks window without a window: the week_code rows as
// they are being edited (every term; the window shows one), their problems,
// and the commands. Nothing reaches the table before save().
class WeeksEditor
{
public:
    WeeksEditor(UserInterface &ui, const QString &connectionName);

    bool load();

    // The term shown, and the terms to choose from: 1, 2 and every term
    // the weeks name.
    QString term() const { return m_term; }
    void setTerm(const QString &term);
    QStringList terms() const;

    // Indices into rows() of the shown term's weeks, in table order.
    QVector<int> shownRows() const;
    const QVector<WeekRecord> &rows() const { return m_rows; }

    void setText(int row, WeekField field, const QString &text);
    // A week for the shown term with the next free ordinal name, dated a
    // week after the last one when its dates are known. Returns its index.
    int addWeek();
    // Asks first; true when the week was removed.
    bool deleteWeek(int row);
    // The week list follows the table's order: a week moves one place up
    // (step -1) or down (+1) among its term's weeks; returns its new index
    // in rows(), or -1 when it cannot move.
    int moveWeek(int row, int step);
    // The shown term's weeks in the order of their start dates (weeks
    // without one keep their places at the end).
    void sortByStartDate();
    // Appends the weeks of a checked request; the shown term follows it.
    void generate(WeekGenerator::Request request);
    // Replaces the weeks of every term the file names; asks first. Reports
    // a malformed file and changes nothing.
    bool importCsv(const QString &path);
    bool exportCsv(const QString &path);

    // The problem of a field, or every problem of the row with its field's
    // name; empty when there is none.
    // Only new and changed weeks are checked: rows as they are stored were
    // not written by us and are not refused here.
    QString problem(int row, WeekField field) const;
    QString rowProblem(int row) const;
    bool hasProblems() const { return !m_problems.isEmpty(); }
    bool isModified() const;

    // Writes every change in one transaction; reports what stops it. When
    // the shown term's weeks changed and now all start on the other first
    // school day than the school's, offers to make it the school's.
    bool save();

    // The school's first school day: what the generator offers first.
    SchoolWeek::FirstDay firstDay() const { return m_firstDay; }
    void setFirstDay(SchoolWeek::FirstDay day) { m_firstDay = day; }

    // The Gregorian date of the week's first or last day, with its weekday;
    // empty when a part is missing, a notice when the calendar lacks it.
    QString gregorian(int row, bool first) const;

private:
    void check();
    void notice(const QString &text);
    void offerFirstDay();

    UserInterface &m_ui;
    QString m_connection;
    QVector<WeekRecord> m_stored;
    QVector<WeekRecord> m_rows;
    QVector<WeekRules::Problem> m_problems;
    QString m_term = QStringLiteral("1");
    SchoolWeek::FirstDay m_firstDay = SchoolWeek::FirstDay::Saturday;
    bool m_imported = false; // weeks read from a file wait to be saved
};
