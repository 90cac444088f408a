#pragma once

// talvoris backup [--data-dir DIR]
// talvoris restore FILE [--data-dir DIR]
// A backup of the program's database into the data folder's backups (its
// path on standard output), or the database's content replaced by a backup
// after one more backup of it. Returns the exit status; messages go to
// standard error.
// Runs in the QCoreApplication that main() made for every command.
int runBackupCommand();
