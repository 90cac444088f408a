#pragma once

#include <QString>

class Planner;
class DataSource;

// A click on a grid cell: the booking it holds or the visit it could hold,
// the visitors' clash check and the commands it enables; the browse
// commands of the week view; the detail fields.
class CellSelection
{
public:
    explicit CellSelection(Planner &planner) : m_planner(planner) {}

    void select(int cell);
    // Disables every command that acts on the clicked cell; anything that
    // changes what the grid shows calls it, until the next click.
    void dropCellSelection();

    void previousBooking();
    void nextBooking();
    // After a write: the browsed cell read again from its first booking, so
    // that the browse buttons never step to a booking that is gone.
    void rereadBrowsedCell();

    void emptyDetails();
    void showBooking(const DataSource &source);

private:
    void selectInWeekView(int cell);
    void selectBookedCell(int cell);
    void selectLesson(int cell);

    Planner &m_planner;
};
