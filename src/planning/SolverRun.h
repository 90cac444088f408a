#pragma once

#include "planning/SolverProtocol.h"

#include <QElapsedTimer>
#include <QProcess>

#include <atomic>

// One model solved in the solver process, waited for at most a wall time
// (past it the process is stopped). Several may run at once: each is
// polled in turn, so that none waits on a full pipe.
class SolverRun
{
public:
    enum class Round { Running, Solved, NoSolution, Failed, Stopped, Cancelled };

    SolverRun(const SolverModel &model, double wallSeconds);

    // Waits at most `milliseconds` for the round to end; Running until it
    // has. A crash, a refusal or an answer that does not fit the model is
    // a failed round.
    Round poll(int milliseconds, const std::atomic<bool> *cancelled);
    // The round to its end.
    Round wait(const std::atomic<bool> *cancelled);

    const SolverAnswer &answer() const { return m_answer; }
    double seconds() const { return m_clock.elapsed() / 1000.0; }

private:
    Round stop(Round why);

    QProcess m_process;
    int m_columns;
    double m_wallSeconds;
    QElapsedTimer m_clock;
    SolverAnswer m_answer;
    Round m_round = Round::Running;
};
