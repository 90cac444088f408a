#pragma once

#include "planning/PlanSolver.h"

#include <QString>
#include <QStringList>

// The figures of a solved plan in words, as the plan window and the
// command line show them.
namespace PlanFigures {

// One line each: teachers covered, visits placed, same-specialty places,
// largest load, and whether the solver proved the plan best.
QStringList lines(const PlanProblem &problem, const PlanResult &result);
inline QString text(const PlanProblem &problem, const PlanResult &result)
{
    return lines(problem, result).join('\n');
}

} // namespace PlanFigures
