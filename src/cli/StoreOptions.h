#pragma once

#include <QString>
#include <vector>

// --database URL and --school NAME, which every command and the window take:
// they are taken out of the arguments before the application sees them, so
// no command needs to know them, and decide the store the process uses.
struct StoreOptions
{
    QString database; // a postgresql:// address; empty: the local file
    QString school;
    bool databaseGiven = false;
    bool schoolGiven = false;

    // Removes the two options from argv (argc shrinks).
    static StoreOptions takeFrom(int &argc, char **argv);

    // Sets the process's store: the options, or else the user's saved
    // choice. False, with the reason in Arabic, for an address or a school
    // that cannot be used.
    bool choose(QString *error) const;
};
