#pragma once

#include "planning/Colors.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// The state of one control of the main window, as the handlers read and
// write it. The window only renders it.
struct ControlState
{
    QString text;
    bool enabled = true;
    bool visible = true;
    Colour background = Colors::WindowBackground;
    Colour textColour = Colors::Black;
    bool checked = false; // check boxes
    // Lists: their entries and, for lists bound to a table, each entry's value.
    QStringList items;
    QVector<QVariant> values;
    // The entry the user chose: lists may hold one text twice (two teachers
    // of one name, a copied timetable), and the choice is the position.
    int currentIndex = -1;
};

// Every control of the main window by its name ("Command2", "DataCombo1",
// "Text11", ...), plus the window caption. The grid cells live in WeekGrid.
class FormState
{
public:
    ControlState &operator[](const QString &name) { return m_controls[name]; }
    const ControlState &at(const QString &name) const;
    bool contains(const QString &name) const { return m_controls.contains(name); }

    QString text(const QString &name) const { return at(name).text; }
    bool enabled(const QString &name) const { return at(name).enabled; }
    void enable(const QString &name, bool on = true) { m_controls[name].enabled = on; }
    void disable(const QString &name) { m_controls[name].enabled = false; }

    // The bound value of a list: the value of the chosen entry, or of the
    // first entry whose text is the list's text; null when none matches.
    QVariant boundValue(const QString &name) const;

    QString caption;

private:
    QHash<QString, ControlState> m_controls;
};
