#pragma once

#include "planning/SlotStatus.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>

// The days-by-periods grid: 5 days top to bottom, 8 periods right to left.
// CellIndex = day * 8 + period - 1.
struct WeekGrid
{
    static constexpr int Days = 5;
    static constexpr int Periods = 8;
    static constexpr int CellCount = Days * Periods;

    std::array<CellState, CellCount> cells;

    CellLook look(int cell) const { return lookOf(cells[cell]); }
    QVector<CellLook> looks() const;

    // Empty, without marks; enabled flags stay.
    void clear();
    void clearCell(int cell);

    static int dayOf(int cell) { return cell / Periods; }
    static int periodOf(int cell) { return cell % Periods + 1; }
};

// TimetableIndex (TBLCOL - 1) to CellIndex. Returns -1 for a period past the
// grid's eighth column, which no cell can show.
int test_zp(int timetableIndex, int periodsPerDay);
// CellIndex of row day to TimetableIndex.
int test_zp2(int cell, int day, int periodsPerDay);

// One entry of cellData: the lesson at one TBLCOL. Each value is unset
// (invalid QVariant), NULL, a text or a number.
struct LessonEntry
{
    QVariant classText;
    QVariant subjectValue;
    bool classSet = false;
    bool subjectSet = false;

    // A number or a non-empty text; unset, NULL and "" are free.
    bool occupied() const;
    void clear() { *this = LessonEntry{}; }
};

// The per-TBLCOL working table, index 0 to 40 (more when a school has more
// than 8 periods a day, so that no lesson position overruns it).
struct CellData
{
    QVector<LessonEntry> entries = QVector<LessonEntry>(41);

    void ensureSize(int lastTimetableColumn);
    bool contains(int k) const { return k >= 0 && k < entries.size(); }
    LessonEntry &operator[](int k) { return entries[k]; }
    const LessonEntry &operator[](int k) const { return entries[k]; }
};
