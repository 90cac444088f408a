// talvoris-plan-solver: solves one plan model with COIN-OR CBC. The model
// comes on standard input and the answer goes to standard output, both in
// SolverProtocol's form. The program waits for it with a time limit of its
// own: a crash or a hang here costs the plan its solver, nothing more.
//
// Exit status: 0 answered, 2 the model could not be read.
#include "data/HelperProcess.h"
#include "planning/SolverProtocol.h"

#include <CbcEventHandler.hpp>
#include <CbcModel.hpp>
#include <CbcSolver.hpp>
#include <OsiClpSolverInterface.hpp>

#include <QFile>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <io.h> // dup, dup2
#else
#include <unistd.h>
#endif

namespace {

// Lets the tests stand in for a solver that crashes, hangs or answers
// nonsense; nothing else sets it.
void testFault()
{
    const QByteArray fault = qgetenv("TALVORIS_TEST_SOLVER_FAULT");
    if (fault == "abort")
        std::abort();
    if (fault == "hang")
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    if (fault == "garbage") {
        std::fputs("not an answer", stdout);
        std::exit(0);
    }
}

// Ends the search once the gap between the best plan found and the bound
// has not narrowed for a while: past that, CBC mostly spends its limit on
// a proof it will not reach, and the plan it has is the one it would give.
// The while starts at the search's first node, after the root's cuts.
class StallStop : public CbcEventHandler
{
public:
    explicit StallStop(double seconds) : m_seconds(seconds) {}
    CbcEventHandler *clone() const override { return new StallStop(*this); }

    CbcAction event(CbcEvent which) override
    {
        if (which != node && which != treeStatus && which != solution && which != heuristicSolution)
            return noAction;
        if (!model_ || !model_->bestSolution())
            return noAction; // nothing to end with
        const double gap = std::fabs(model_->getObjValue() - model_->getBestPossibleObjValue());
        const auto now = std::chrono::steady_clock::now();
        if (!m_seen || gap < m_gap - 1e-7 * std::max(1.0, m_gap)) {
            m_seen = true;
            m_gap = gap;
            m_narrowed = now;
            return noAction;
        }
        return now - m_narrowed >= std::chrono::duration<double>(m_seconds) ? stop : noAction;
    }

private:
    double m_seconds = 0;
    bool m_seen = false;
    double m_gap = 0;
    std::chrono::steady_clock::time_point m_narrowed;
};

std::unique_ptr<StallStop> stallStop;

// CBC's driver calls this at its stages; just before the search (3) is
// where the search's own model takes the handler.
int atStage(CbcModel *model, int stage)
{
    if (stage == 3 && stallStop)
        model->passInEventHandler(stallStop.get());
    return 0;
}

} // namespace

int main()
{
    testFault();
    // CBC prints what it has to say on standard output, whatever its log
    // level: the answer keeps the original descriptor to itself, and
    // everything else goes to standard error.
    HelperProcess::useBinaryMode(stdout); // the copy made here keeps the mode
    const int answerChannel = dup(fileno(stdout));
    if (answerChannel < 0 || dup2(fileno(stderr), fileno(stdout)) < 0)
        return 2;
    HelperProcess::useBinaryMode(stdin);
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 2;
    SolverModel model;
    if (!SolverProtocol::decode(in.readAll(), model))
        return 2;
    // The program stops a solver that overruns; should the program itself
    // be gone, the solver still ends well after its own limit.
    HelperProcess::endAfter(unsigned(model.seconds * 2) + 60);

    OsiClpSolverInterface solver;
    solver.messageHandler()->setLogLevel(0);
    solver.setIntParam(OsiNameDiscipline, 2); // names kept: a first solution finds its columns by them
    const std::vector<CoinBigIndex> start(model.start.begin(), model.start.end());
    solver.loadProblem(model.columns, model.rows, start.data(), model.index.constData(), model.value.constData(),
                       model.columnLower.constData(), model.columnUpper.constData(), model.objective.constData(),
                       model.rowLower.constData(), model.rowUpper.constData());
    solver.setObjSense(model.maximise ? -1 : 1);
    for (int c = 0; c < model.columns; ++c) {
        solver.setInteger(c);
        solver.setColName(c, "c" + std::to_string(c));
    }
    CbcModel cbc(solver);
    CbcSolverUsefulData settings;
    CbcMain0(cbc, settings);
    // CBC matches a first solution to the columns by their names.
    if (!model.firstSolution.isEmpty()) {
        std::vector<std::pair<std::string, double>> first;
        first.reserve(size_t(model.columns));
        for (int c = 0; c < model.columns; ++c)
            first.emplace_back("c" + std::to_string(c), model.firstSolution[c]);
        cbc.setMIPStart(first);
    }
    if (model.stallSeconds > 0)
        stallStop = std::make_unique<StallStop>(model.stallSeconds);

    // The driver's words, as its command line takes them.
    std::vector<std::string> words{"talvoris-plan-solver", "-log", "0"};
    for (const auto &[name, value] : model.parameters) {
        words.push_back("-" + name.toStdString());
        words.push_back(value.toStdString());
    }
    words.insert(words.end(), {"-seconds", std::to_string(model.seconds), "-solve", "-quit"});
    std::vector<const char *> argv;
    for (const std::string &word : words)
        argv.push_back(word.c_str());
    CbcMain1(int(argv.size()), argv.data(), cbc, atStage, settings);

    SolverAnswer answer;
    answer.provenInfeasible = cbc.isProvenInfeasible();
    if (const double *best = cbc.bestSolution()) {
        answer.found = true;
        answer.provenOptimal = cbc.isProvenOptimal();
        answer.objective = cbc.getObjValue();
        answer.bound = cbc.getBestPossibleObjValue();
        answer.solution = QVector<double>(best, best + model.columns);
    }
    std::fflush(stdout);
    QFile out;
    if (!out.open(answerChannel, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return 2;
    const QByteArray bytes = SolverProtocol::encode(answer);
    return out.write(bytes) == bytes.size() && out.flush() ? 0 : 2;
}
