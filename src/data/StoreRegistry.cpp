// Which Store a connection is, by its driver: the one place that knows
// every engine (a further engine is its class and a line here).
#include "data/PostgresStore.h"
#include "data/SqliteStore.h"
#include "data/Store.h"

const Store &Store::of(const QSqlDatabase &db)
{
    static const SqliteStore file;
    static const PostgresStore server;
    return db.driverName() == QLatin1String("QPSQL") ? static_cast<const Store &>(server) : file;
}

const Store &Store::of(const QString &connectionName)
{
    return of(QSqlDatabase::database(connectionName, false));
}
