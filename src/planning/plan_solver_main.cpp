// talvoris-plan-solver: solves one plan model with COIN-OR CBC. The model
// comes on standard input and the answer goes to standard output, both in
// SolverProtocol's form. The program waits for it with a time limit of its
// own: a crash or a hang here costs the plan its solver, nothing more.
//
// Exit status: 0 answered, 2 the model could not be read.
#include "data/HelperProcess.h"
#include "planning/SolverProtocol.h"

#include <Cbc_C_Interface.h>

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <io.h>
#define dup _dup
#define dup2 _dup2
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

    std::unique_ptr<Cbc_Model, void (*)(Cbc_Model *)> cbc(Cbc_newModel(), Cbc_deleteModel);
    Cbc_setLogLevel(cbc.get(), 0);
    const std::vector<CoinBigIndex> start(model.start.begin(), model.start.end());
    Cbc_loadProblem(cbc.get(), model.columns, model.rows, start.data(), model.index.constData(),
                    model.value.constData(), model.columnLower.constData(), model.columnUpper.constData(),
                    model.objective.constData(), model.rowLower.constData(), model.rowUpper.constData());
    Cbc_setObjSense(cbc.get(), model.maximise ? -1 : 1);
    for (int c = 0; c < model.columns; ++c) {
        Cbc_setInteger(cbc.get(), c);
        // CBC matches a first solution to the columns by name: each needs its own.
        Cbc_setColName(cbc.get(), c, ("c" + QByteArray::number(c)).constData());
    }
    if (!model.firstSolution.isEmpty()) {
        std::vector<int> columns(model.columns);
        for (int c = 0; c < model.columns; ++c)
            columns[c] = c;
        Cbc_setMIPStartI(cbc.get(), model.columns, columns.data(), model.firstSolution.constData());
    }
    for (const auto &[name, value] : model.parameters)
        Cbc_setParameter(cbc.get(), name.constData(), value.constData());
    Cbc_setMaximumSeconds(cbc.get(), model.seconds);
    Cbc_solve(cbc.get());

    SolverAnswer answer;
    answer.provenInfeasible = Cbc_isProvenInfeasible(cbc.get());
    if (const double *best = Cbc_bestSolution(cbc.get())) {
        answer.found = true;
        answer.provenOptimal = Cbc_isProvenOptimal(cbc.get());
        answer.objective = Cbc_getObjValue(cbc.get());
        answer.bound = Cbc_getBestPossibleObjValue(cbc.get());
        answer.solution = QVector<double>(best, best + model.columns);
    }
    std::fflush(stdout);
    QFile out;
    if (!out.open(answerChannel, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return 2;
    const QByteArray bytes = SolverProtocol::encode(answer);
    return out.write(bytes) == bytes.size() && out.flush() ? 0 : 2;
}
