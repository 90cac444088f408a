#pragma once

#include <QString>

// Copies our tables between two open connections, the file's or a
// server's: the target's rows are replaced in one transaction of the target
// (it holds all of the source or stays as it was), and each table's rows
// keep their order. The source is read as of one moment.
namespace StoreCopy {

// False, with why in error, when nothing was copied; rows (when given)
// counts the rows copied.
bool copy(const QString &fromConnection, const QString &toConnection, qint64 *rows, QString *error);

// The same inside a write transaction the caller holds open on the target
// (and commits or rolls back).
bool replaceRows(const QString &fromConnection, const QString &toConnection, qint64 *rows, QString *error);

// The bookings and weeks a connection holds; -1 when they cannot be read.
qint64 bookingAndWeekRows(const QString &connectionName);

} // namespace StoreCopy
