#pragma once

#include <QObject>
#include <QString>

// Tells when another user changed the school's tables on the server: the
// server's triggers notify the school's channel at every change, and this
// listens on it through the open connection (the file has no such notice).
// Notices arrive through the event loop of the connection's thread.
class ChangeNotices : public QObject
{
    Q_OBJECT

public:
    explicit ChangeNotices(QObject *parent = nullptr) : QObject(parent) {}

    // Starts listening when the connection is a server's; false otherwise.
    // Again after the connection was opened anew, which forgets it.
    bool listen(const QString &connectionName, const QString &channel);

signals:
    void changedElsewhere();

private:
    QMetaObject::Connection m_told;
};
