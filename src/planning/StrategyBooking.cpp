// Strategy lessons: a booking with the strategy marker and no visitors.
#include "planning/Planner.h"

#include "data/Schema.h"

void Planner::addStrategy()
{
    addMarkedBooking(Schema::StrategyMarker);
}

void Planner::deleteStrategy()
{
    deleteSelectedBooking(QStringLiteral("سوف يقوم البرنامج بحذف هذه \r\nالاسترتيجية هل أنت متأكد من ذلك"),
                          QStringLiteral("Command17"));
}
