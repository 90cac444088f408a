#pragma once

#include <QString>

// Where a school's bookings live when they are kept on a PostgreSQL server:
// postgresql://user@host:port/dbname and the school's schema. The password
// is never part of it: libpq reads it from the user's ~/.pgpass.
struct ServerAddress
{
    QString user;
    QString host;
    int port = 5432;
    QString database;
    QString school = QStringLiteral("public"); // the schema that holds the school's tables

    bool isSet() const { return !database.isEmpty(); }
    // The address as the user wrote it, without a password.
    QString url() const;
    // The channel other copies of the program are told of changes on: the
    // school's name as hex digits, which every driver spells alike.
    QString channel() const;

    // Reads a postgresql:// address; error says in Arabic what is wrong.
    // An address that holds a password is refused: it would be shown and
    // kept in the clear.
    static bool parse(const QString &url, ServerAddress &address, QString *error);
    static bool isServerUrl(const QString &text);
    static bool isValidSchool(const QString &school, QString *error);
};

// The store this process uses: the local file (no address) or a server.
// Set once at start from the settings and the command line.
namespace StoreChoice {
const ServerAddress &current();
void set(const ServerAddress &address);

// The user's saved choice; nothing set means the local file.
ServerAddress saved();
void save(const ServerAddress &address);
} // namespace StoreChoice
