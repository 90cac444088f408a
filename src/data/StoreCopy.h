#pragma once

#include <QString>

// Copies our tables between two open connections, the file's or a
// server's: the target's rows are replaced in one transaction of the target
// (it holds all of the source or stays as it was), and each table's rows
// keep their order. The source is read as of one moment.
namespace StoreCopy {

struct Result
{
    bool copied = false;
    qint64 rows = 0;
    QString error; // in Arabic
};

Result copy(const QString &fromConnection, const QString &toConnection);

// The bookings and weeks a connection holds; -1 when they cannot be read.
qint64 bookingAndWeekRows(const QString &connectionName);

} // namespace StoreCopy
