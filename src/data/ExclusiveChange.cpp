/*
 * Runs the caller's work on a second, short-lived connection to the visits store. The store's lock
 * statements open the transaction and the work follows in it, so whatever makes either fail ends
 * in false.
 */
#include "data/ExclusiveChange.h"

#include "data/DataSource.h"
#include "data/ErrorText.h"
#include "data/Store.h"
#include "data/VisitsDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

namespace ExclusiveChange {

bool run(const std::function<bool(QSqlDatabase &db)> &work, QString *error)
{
    const QString name = QStringLiteral("exclusive-change");
    const QSqlDatabase visits = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
    const Store &store = Store::of(visits);
    bool done = false;
    {
        if (!store.openAnother(visits, name, error)) {
            if (QSqlDatabase::contains(name))
                QSqlDatabase::removeDatabase(name);
            return false;
        }
        // This block ends the life of db before removeDatabase(), which must not find a connection
        // object still in use.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        done = inTransaction(
            name,
            [&] {
                QSqlQuery lock(db);
                // Locks come before work, so nothing it reads can be changed by another writer
                // until the commit.
                for (const QString &statement : store.lockOthersOut()) {
                    if (!lock.exec(statement)) {
                        setError(error, lock.lastError().text());
                        return false;
                    }
                }
                return work(db);
            },
            error);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

} // namespace ExclusiveChange
