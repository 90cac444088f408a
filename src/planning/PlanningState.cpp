/*
 * Finds which entry a list shows and the code bound to it, picks the visitors field's colour from
 * its text, and ends a cell selection together with the commands that act on it.
 */
#include "planning/PlanningState.h"

#include "data/TermWeeks.h"

int BoundList::shownIndex() const
{
    // With names A, B, B, text B and index 2 this gives 2, where the search below would give 1. A
    // chosen index whose text is no longer shown is ignored.
    if (index >= 0 && index < names.size() && names[index] == text)
        return index;
    return int(names.indexOf(text));
}

QVariant BoundList::boundValue() const
{
    const int shown = shownIndex();
    if (shown < 0 || shown >= codes.size())
        return {};
    return codes[shown];
}

Colour BookingDetails::visitorsBackground() const
{
    if (visitors.isEmpty())
        return Colors::ButtonFace;
    if (visitors == Vocabulary::FollowUpMarker)
        return Colors::FollowUpBlue;
    if (visitors == Vocabulary::StrategyMarker)
        return Colors::StrategyGrey;
    return Colors::VisitorsPink;
}

void CommandStates::dropCellCommands()
{
    addVisit = deleteVisit = addStrategy = deleteStrategy = false;
    addFollowUp = deleteFollowUp = reassignAdministrator = false;
}

QString PlanningState::cellDate() const
{
    return TermWeeks::dateOfDay(weekDates, selectedDay);
}

void PlanningState::dropCellSelection()
{
    commands.dropCellCommands();
    cellSelected = false;
}
