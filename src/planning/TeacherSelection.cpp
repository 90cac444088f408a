// The timetable and teacher lists, the clear command and the browse commands.
#include "planning/Planner.h"

#include "data/Schema.h"

void Planner::setListText(const QString &list, const QString &text)
{
    ControlState &control = form[list];
    if (control.text == text)
        return;
    control.text = text;
    control.currentIndex = int(control.items.indexOf(text));
    listChanged(list);
}

void Planner::chooseListEntry(const QString &list, int index)
{
    ControlState &control = form[list];
    if (index < 0 || index >= control.items.size() || index == control.currentIndex)
        return;
    control.text = control.items[index];
    control.currentIndex = index;
    listChanged(list);
}

void Planner::listChanged(const QString &list)
{
    if (list == "DataCombo5") {
        chooseTimetable();
        form.enable("Command7");
    } else if (list == "DataCombo1") {
        visitedTeacherChanged();
    } else if (list == "DataCombo2" || list == "DataCombo3" || list == "DataCombo4") {
        visitorChanged();
    }
}

void Planner::clickTimetableList()
{
    chooseTimetable();
}

void Planner::chooseTimetable()
{
    dropCellSelection();
    form["Text11"].text = "000" + form.boundValue("DataCombo5").toString();
    for (const char *list : {"DataCombo1", "DataCombo2", "DataCombo3", "DataCombo4"})
        setListText(list, {});
    grid.clear();
}

void Planner::visitedTeacherChanged()
{
    form.disable("Command4");
    // The reassign command acts on the clicked teacher's booking: once the
    // teacher changes, that booking is no longer the one shown.
    form.disable("Command22");
    for (const char *list : {"DataCombo2", "DataCombo3", "DataCombo4"})
        setListText(list, {});
    grid.clear();
    dc1();
    emptyDetailBoxes();
    if (!visitedTeacher().isEmpty())
        form.enable("Command7");
}

void Planner::visitorChanged()
{
    form.disable("Command4");
    if (!visitedTeacher().isEmpty())
        runOverlays();
}

void Planner::clearChoice()
{
    dropCellSelection();
    for (const char *list : {"DataCombo1", "DataCombo2", "DataCombo3", "DataCombo4"})
        setListText(list, {});
    grid.clear();
}

void Planner::clickReservePeriods(bool ticked)
{
    form["Ch1"].checked = ticked;
    runOverlays();
}

void Planner::previousBooking()
{
    if (m_browse.atBeginning())
        return;
    m_browse.movePrevious();
    if (m_browse.atBeginning()) {
        // Nothing before the shown row: stay on it.
        m_browse.moveNext();
        form.disable("Command6_0");
        return;
    }
    form.enable("Command6_1");
    showBooking(m_browse);
    m_browse.movePrevious();
    if (m_browse.atBeginning())
        form.disable("Command6_0");
    m_browse.moveNext();
}

void Planner::nextBooking()
{
    if (m_browse.atEnd())
        return;
    m_browse.moveNext();
    if (m_browse.atEnd()) {
        m_browse.movePrevious();
        form.disable("Command6_1");
        return;
    }
    form.enable("Command6_0");
    showBooking(m_browse);
    m_browse.moveNext();
    if (m_browse.atEnd())
        form.disable("Command6_1");
    m_browse.movePrevious();
}
