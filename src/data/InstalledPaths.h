#pragma once

#include <QString>

// Where the program's own files are, found from the program's location: the
// same relative places serve an installed program (bin/, libexec/talvoris/,
// share/talvoris/) and the build tree, which mirrors them. No absolute path
// of the machine that built it is kept.
namespace InstalledPaths {

QString reader();     // the Access reader program
QString planSolver(); // the term plan's solver program
QString samples();    // the folder of the sample school

} // namespace InstalledPaths
