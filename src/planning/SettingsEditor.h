#pragma once

#include "data/ExportFolder.h"
#include "data/FormItems.h"
#include "data/SchoolSettings.h"
#include "data/ServerAddress.h"
#include "planning/UserInterface.h"

#include <QString>
#include <QStringList>

// The logic of the settings window: the school's settings (first school
// day, time zone, the observation form's items) and this computer's export folder and output and where
// its bookings are kept, checked before they are stored.
class SettingsEditor
{
public:
    explicit SettingsEditor(UserInterface &ui);

    // False, with a notice, when the school's settings cannot be read.
    bool load();

    SchoolSettings::Values school;
    QString exportFolder;
    ExportFolder::Output exportOutput = ExportFolder::Output::Word;
    // This computer's store: a PostgreSQL server's address (empty: the
    // local file) and the school's name on it. Taken at the next start.
    QString serverUrl;
    QString serverSchool;
    // The term the main window shows: its weeks are checked against a
    // changed first school day.
    QString shownTerm;
    // The school's observation form, in the order it is asked. Items are
    // added, renamed, moved and retired here; none is ever removed.
    QVector<FormItem> formItems;
    int addFormItem();                     // a new item at the end, its text to be written; returns its index
    int moveFormItem(int index, int step); // its new index, or -1 when it cannot move

    // The first problem of the values, in Arabic; empty when they can be saved.
    QString problem() const;
    // Stores everything; false, with a notice, when something stops it.
    bool save();

    // The time zones the system knows, the school's own first.
    static QStringList timeZones();

    // The weeks of the shown term whose first day is not the chosen first
    // school day (weeks without a date are not counted); -1 when the weeks
    // cannot be read.
    int weeksStartingOnAnotherDay() const;

private:
    // The store chosen in the fields; the problem with them, or nothing.
    QString chosenStore(ServerAddress &address) const;

    UserInterface &m_ui;
    QVector<FormItem> m_storedFormItems;
    SchoolWeek::FirstDay m_storedFirstDay = SchoolWeek::FirstDay::Saturday;
};
