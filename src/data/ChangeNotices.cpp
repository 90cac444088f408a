/*
 * Subscribes the open connection to a channel through its Store and turns the driver's
 * notifications from other sessions into changedElsewhere().
 */
#include "data/ChangeNotices.h"

#include "data/Store.h"

#include <QSqlDatabase>
#include <QSqlDriver>

bool ChangeNotices::listen(const QString &connectionName, const QString &channel)
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.isOpen() || !Store::of(db).subscribe(db, channel))
        return false;
    // The former connection goes first: calling listen() again after a reopening would otherwise
    // emit twice for one notice.
    disconnect(m_told);
    m_told = connect(db.driver(), &QSqlDriver::notification, this,
                     [this, channel](const QString &name, QSqlDriver::NotificationSource source, const QVariant &) {
                         // Our own changes are painted as they are made.
                         if (name == channel && source == QSqlDriver::OtherSource)
                             emit changedElsewhere();
                     });
    return true;
}
