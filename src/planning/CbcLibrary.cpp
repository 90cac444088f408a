/*
 * Binds the solver's C functions at run time. The first call of get() runs load(), which opens the
 * shared library and resolves the functions by name into one static table that callers then share.
 */
#include "planning/CbcLibrary.h"

#include <QLibrary>

namespace {

// Function is deduced from the table's member, so the cast follows the signature in the library's
// header.
template <typename Function>
bool resolve(QLibrary &library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

const CbcLibrary *load()
{
    static QLibrary library(QStringLiteral("CbcSolver"), 3); // Debian's coinor-libcbc3
    if (!library.load())
        return nullptr;
    static CbcLibrary cbc;
    // The chain stops at the first name not found and leaves later pointers null, so the table is
    // handed out only when complete.
    const bool complete =
        resolve(library, cbc.newModel, "Cbc_newModel") && resolve(library, cbc.deleteModel, "Cbc_deleteModel")
        && resolve(library, cbc.clone, "Cbc_clone") && resolve(library, cbc.setLogLevel, "Cbc_setLogLevel")
        && resolve(library, cbc.loadProblem, "Cbc_loadProblem") && resolve(library, cbc.setObjSense, "Cbc_setObjSense")
        && resolve(library, cbc.setInteger, "Cbc_setInteger") && resolve(library, cbc.setColName, "Cbc_setColName")
        && resolve(library, cbc.setMaximumSeconds, "Cbc_setMaximumSeconds")
        && resolve(library, cbc.setParameter, "Cbc_setParameter")
        && resolve(library, cbc.setMIPStartI, "Cbc_setMIPStartI") && resolve(library, cbc.solve, "Cbc_solve")
        && resolve(library, cbc.bestSolution, "Cbc_bestSolution")
        && resolve(library, cbc.isProvenOptimal, "Cbc_isProvenOptimal")
        && resolve(library, cbc.getObjValue, "Cbc_getObjValue")
        && resolve(library, cbc.getBestPossibleObjValue, "Cbc_getBestPossibleObjValue");
    return complete ? &cbc : nullptr;
}

} // namespace

const CbcLibrary *CbcLibrary::get()
{
    // Runs once, even with several threads; a nullptr is kept too, so a failed load is not tried
    // again.
    static const CbcLibrary *const loaded = load();
    return loaded;
}
