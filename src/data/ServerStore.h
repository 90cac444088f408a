#pragma once

#include "data/ServerAddress.h"

#include <QString>

// Our tables on a PostgreSQL server: one schema per school, the same tables,
// columns and column order as the file, each ending with a rowid column of
// its own that keeps the rows' order (the file's rowid). Every change of a
// table advances a counter and tells the school's channel.
namespace ServerStore {

// Opens the named connection on the server and the school's schema, and
// makes the schema and its tables when missing. error says why not, in
// Arabic, without a password.
bool open(const QString &connectionName, const ServerAddress &address, QString &error);

// The tables a school's schema holds, in the order a copy writes them.
QStringList tables();

} // namespace ServerStore
