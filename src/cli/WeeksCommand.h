#pragma once

// talvoris weeks generate --term T --start YYYY/MM/DD --count N [--skip K,L] [--data-dir DIR]
// talvoris weeks import FILE.csv [--data-dir DIR]
// talvoris weeks export FILE.csv [--term T] [--data-dir DIR]
// The weeks of the terms without a window, by the rules of the weeks window.
// Returns the exit status; messages go to standard error, a summary to
// standard output.
// Runs in the QCoreApplication that main() made for every command.
int runWeeksCommand();
