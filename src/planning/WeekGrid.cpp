/*
 * Resets and reads the cells of the week's grid, and converts between timetable positions, which
 * run on through the week, and grid cells, which come eight to a day.
 */
#include "planning/WeekGrid.h"

QVector<CellLook> WeekGrid::looks() const
{
    QVector<CellLook> all;
    all.reserve(CellCount);
    for (const CellState &cell : cells)
        all << lookOf(cell);
    return all;
}

void WeekGrid::clearCell(int cell)
{
    CellState &state = cells[cell];
    // Saved first, because resetting the whole state would lose it.
    const bool enabled = state.enabled;
    state = CellState{};
    state.status = SlotStatus::Empty;
    state.enabled = enabled;
}

void WeekGrid::clear()
{
    for (int cell = 0; cell < CellCount; ++cell)
        clearCell(cell);
}

int test_zp(int t, int periodsPerDay)
{
    if (periodsPerDay <= 0)
        return -1;
    if (t + 1 > periodsPerDay) {
        // With 7 periods a day, t = 10 is day 1, column 3, so cell 8 + 3 = 11.
        const int day = t / periodsPerDay;
        const int column = t - day * periodsPerDay;
        if (column >= WeekGrid::Periods || day >= WeekGrid::Days)
            return -1;
        return WeekGrid::Periods * day + column;
    }
    return t < WeekGrid::Periods ? t : -1;
}

// The way back from test_zp: cell 11 on day 1 with 7 periods gives 11 - 1 * 1 = 10.
int test_zp2(int cell, int day, int periodsPerDay)
{
    // Within the first periodsPerDay cells the day is 0 and both branches
    // agree; the single formula also holds for days longer than the grid.
    return cell - (WeekGrid::Periods - periodsPerDay) * day;
}

bool LessonEntry::occupied() const
{
    if (!subjectSet || subjectValue.isNull() || !subjectValue.isValid())
        return false;
    if (subjectValue.typeId() == QMetaType::QString)
        return !subjectValue.toString().isEmpty();
    return true;
}

void CellData::ensureSize(int lastTimetableColumn)
{
    // The table only grows; existing entries are kept.
    if (entries.size() < lastTimetableColumn + 1)
        entries.resize(lastTimetableColumn + 1);
}
