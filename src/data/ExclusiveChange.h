#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

// A change that replaces many rows (a restore, deleting every booking)
// with a safety backup taken first. Backup and change are one step that
// no other writer can enter: a booking another copy of the program (or
// another computer) commits while it runs would otherwise be in neither
// the backup nor the store.
namespace ExclusiveChange {

// Runs work in one write transaction on a connection of its own to the
// open store (db), every other writer held out from before work begins to
// the commit: the file's write lock, the server's tables locked. The
// process's own connection still reads (the backup reads through it). A
// writer at work when it starts is waited for (a minute on the file).
// False when it could not begin or commit (why in error), or when work
// returned false (work says why).
bool run(const std::function<bool(QSqlDatabase &db)> &work, QString *error);

} // namespace ExclusiveChange
