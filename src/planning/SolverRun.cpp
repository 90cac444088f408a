/*
 * Solves one model in a child process and reduces its end to a Round. The constructor starts the
 * process, writes the encoded model and closes the input; poll, directly or through wait, then
 * looks for an exit, a cancellation or the wall time. Once the round is no longer Running, poll
 * keeps returning the same result.
 */
#include "planning/SolverRun.h"

#include "data/InstalledPaths.h"

SolverRun::SolverRun(const SolverModel &model, double wallSeconds)
    : m_columns(model.columns), m_wallSeconds(wallSeconds)
{
    m_clock.start();
    m_process.start(InstalledPaths::planSolver(), QStringList{});
    if (!m_process.waitForStarted()) {
        m_round = Round::Failed;
        return;
    }
    m_process.write(SolverProtocol::encode(model));
    m_process.closeWriteChannel();
}

SolverRun::Round SolverRun::stop(Round why)
{
    m_process.kill();
    m_process.waitForFinished();
    if (why == Round::Stopped)
        qWarning("plan solver stopped after %.1f s", seconds());
    return m_round = why;
}

SolverRun::Round SolverRun::poll(int milliseconds, const std::atomic<bool> *cancelled)
{
    if (m_round != Round::Running)
        return m_round;
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(milliseconds)) {
        // Tested before the wall time, so a cancellation wins when both apply. A null pointer
        // means the run cannot be cancelled.
        if (cancelled && cancelled->load())
            return stop(Round::Cancelled);
        if (m_clock.elapsed() > qint64(m_wallSeconds * 1000))
            return stop(Round::Stopped);
        // The process may have ended although the wait returned false, so its state is asked
        // again.
        if (m_process.state() != QProcess::NotRunning)
            return Round::Running;
    }
    const bool answered = m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    if (!answered || !SolverProtocol::decode(m_process.readAllStandardOutput(), m_answer)
        || (m_answer.found && m_answer.solution.size() != m_columns)) {
        // Logged for whoever looks into it; the user is told the plan is approximate.
        qWarning("plan solver failed (%s %d): %s", m_process.exitStatus() == QProcess::NormalExit ? "exit" : "crash",
                 m_process.exitCode(), m_process.readAllStandardError().right(400).constData());
        // A failed decode can leave the answer partly filled.
        m_answer = SolverAnswer{};
        return m_round = Round::Failed;
    }
    return m_round = m_answer.found ? Round::Solved : Round::NoSolution;
}

SolverRun::Round SolverRun::wait(const std::atomic<bool> *cancelled)
{
    Round round = Round::Running;
    while ((round = poll(100, cancelled)) == Round::Running) {
    }
    return round;
}
