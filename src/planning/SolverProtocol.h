#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QVector>

// What the plan hands its solver process and what comes back. CBC runs in
// a process of its own (talvoris-plan-solver): a model it crashes on, or
// loops on, ends that process, never the program.

// A mixed-integer programme by columns; every column is a whole number.
struct SolverModel
{
    int columns = 0;
    int rows = 0;
    QVector<qint64> start; // columns + 1 offsets into index and value
    QVector<int> index;    // row of each coefficient
    QVector<double> value;
    QVector<double> columnLower, columnUpper, objective, rowLower, rowUpper;
    bool maximise = true;
    QVector<double> firstSolution;                   // a plan to start from, one value per column; empty: none
    QList<QPair<QByteArray, QByteArray>> parameters; // CBC's own settings, by name
    double seconds = 0;                              // CBC's own time limit, at most a day
    // Ends the search when the gap between the best plan and the bound has
    // not narrowed for this long; 0: only the limit ends it.
    double stallSeconds = 0;
};

struct SolverAnswer
{
    bool found = false; // a solution within the limit
    bool provenOptimal = false;
    bool provenInfeasible = false; // no solution exists (not merely none found in the time)
    double objective = 0;
    double bound = 0;
    QVector<double> solution;
};

namespace SolverProtocol {

QByteArray encode(const SolverModel &model);
bool decode(const QByteArray &bytes, SolverModel &model);
QByteArray encode(const SolverAnswer &answer);
bool decode(const QByteArray &bytes, SolverAnswer &answer);

} // namespace SolverProtocol
