#pragma once

#include <QString>

struct PlanningState;
struct ScreenSources;
struct SchoolLookups;
class DataSource;
class ScreenQueries;
class UserInterface;

// A click on a grid cell: the booking it holds or the visit it could hold,
// the visitors' clash check and the commands it enables; the browse
// commands of the week view; the detail fields.
class CellSelection
{
public:
    CellSelection(PlanningState &state, ScreenSources &sources, const ScreenQueries &queries,
                  const SchoolLookups &lookups, UserInterface &ui)
        : m_state(state), m_sources(sources), m_queries(queries), m_lookups(lookups), m_ui(ui)
    {
    }

    void select(int cell);

    void previousBooking();
    void nextBooking();
    // After a write: the browsed cell read again from its first booking, so
    // that the browse buttons never step to a booking that is gone.
    void rereadBrowsedCell();

private:
    void showBooking(const DataSource &source);
    void selectInWeekView(int cell);
    void selectBookedCell(int cell);
    void selectLesson(int cell);

    PlanningState &m_state;
    ScreenSources &m_sources;
    const ScreenQueries &m_queries;
    const SchoolLookups &m_lookups;
    UserInterface &m_ui;
};
