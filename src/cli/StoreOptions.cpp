/*
 * Decides which store the program works on. takeFrom() pulls --database and --school out of the
 * raw arguments, so later parsers do not meet them; choose() then merges them with the saved
 * address and makes the result current through StoreChoice.
 */
#include "cli/StoreOptions.h"

#include "data/ServerAddress.h"

#include <cstring>

// Arguments not taken are moved down over the gaps: "prog --school 12 plan" becomes "prog plan"
// with argc 2. Both "--school 12" and "--school=12" are understood.
StoreOptions StoreOptions::takeFrom(int &argc, char **argv)
{
    StoreOptions options;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        bool taken = false;
        for (auto [name, value, given] : {std::tuple{"--database", &options.database, &options.databaseGiven},
                                          std::tuple{"--school", &options.school, &options.schoolGiven}}) {
            const size_t length = std::strlen(name);
            if (std::strcmp(argument, name) == 0 && i + 1 < argc) {
                *value = QString::fromLocal8Bit(argv[++i]);
            } else if (std::strncmp(argument, name, length) == 0 && argument[length] == '=') {
                *value = QString::fromLocal8Bit(argument + length + 1);
            } else {
                // An option that comes last without a value matches neither form and stays in
                // argv.
                continue;
            }
            *given = taken = true;
            break;
        }
        if (!taken)
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return options;
}

bool StoreOptions::choose(QString *error) const
{
    // A computer set up for a server never falls back to the file: a saved
    // address that cannot be read stops the start.
    QString savedError;
    // A given --database starts from a blank address and leaves the saved one unread, so an
    // unreadable saved address cannot stop it.
    ServerAddress address = databaseGiven ? ServerAddress() : StoreChoice::saved(&savedError);
    if (!savedError.isEmpty()) {
        if (error)
            *error = savedError;
        return false;
    }
    if (schoolGiven)
        address.school = school;
    if (databaseGiven && !database.trimmed().isEmpty() && !ServerAddress::parse(database, address, error))
        return false;
    if (address.isSet() && !ServerAddress::isValidSchool(address.school, error))
        return false;
    // Reached only when every check has passed; a failure leaves the current choice as it was.
    StoreChoice::set(address);
    return true;
}
