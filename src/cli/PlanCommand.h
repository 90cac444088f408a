#pragma once

#include <QStringList>

// talvoris plan --term T --weeks FIRST..LAST [--timetable N]
//   [--visits-per-teacher K] [--visitors N] [--max-per-week V]
//   [--specialty required|preferred|ignored] [--time-limit S]
//   [--output plan.csv] [--apply] [--data-dir DIR]
// Solves the term's visit plan, prints its figures, writes it as CSV and,
// with --apply, books it in one transaction.
int runPlanCommand(const QStringList &arguments);
