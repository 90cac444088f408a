#pragma once

#include <QString>

// What the command line asks of a start of the program.
struct ProgramOptions
{
    QString dataDir;          // empty: the user's data folder
    QString timetableDb;      // store this file as the location, then start
    QString screenshot;       // render the main window into this PNG and end
    bool demo = false;        // the bundled sample school in a folder of its own
    bool sampleIfNew = false; // the sample school when the user has no data yet
};

// Whether a start finds nothing to start from: no database of our own, no
// old database to import, and no timetable file named; the welcome window
// then asks how to begin.
bool needsWelcome(const ProgramOptions &options, const QString &dataDir);

// Start-up to the running main window; returns the exit status.
int runProgram(const ProgramOptions &options);

// The user's data folder, and the bundled sample files.
QString defaultDataDir();
QString samplesDir();
