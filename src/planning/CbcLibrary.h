#pragma once

#include <Cbc_C_Interface.h>

// COIN-OR CBC's C interface, loaded when the first plan is solved: the
// solver and its dozen libraries cost every start of the program and every
// command a few milliseconds of loading, and only the plan uses them.
struct CbcLibrary
{
    decltype(&Cbc_newModel) newModel = nullptr;
    decltype(&Cbc_deleteModel) deleteModel = nullptr;
    decltype(&Cbc_clone) clone = nullptr;
    decltype(&Cbc_setLogLevel) setLogLevel = nullptr;
    decltype(&Cbc_loadProblem) loadProblem = nullptr;
    decltype(&Cbc_setObjSense) setObjSense = nullptr;
    decltype(&Cbc_setInteger) setInteger = nullptr;
    decltype(&Cbc_setColName) setColName = nullptr;
    decltype(&Cbc_setMaximumSeconds) setMaximumSeconds = nullptr;
    decltype(&Cbc_setParameter) setParameter = nullptr;
    decltype(&Cbc_setMIPStartI) setMIPStartI = nullptr;
    decltype(&Cbc_solve) solve = nullptr;
    decltype(&Cbc_bestSolution) bestSolution = nullptr;
    decltype(&Cbc_isProvenOptimal) isProvenOptimal = nullptr;
    decltype(&Cbc_getObjValue) getObjValue = nullptr;
    decltype(&Cbc_getBestPossibleObjValue) getBestPossibleObjValue = nullptr;

    // The library, loaded once; nullptr when it cannot be (the plan then
    // stays the greedy one).
    static const CbcLibrary *get();
};
