#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Where a school's bookings live when they are kept on a PostgreSQL server:
// postgresql://user@host:port/dbname and the school's schema. The password
// is never part of it: libpq reads it from the user's ~/.pgpass (on
// Windows %APPDATA%\postgresql\pgpass.conf).
struct ServerAddress
{
    QString user;
    QString host;
    int port = 5432;
    QString database;
    QString school = QStringLiteral("public"); // the schema that holds the school's tables
    // libpq's connection options from the address's query
    // (?sslmode=require&connect_timeout=10), in order.
    QList<QPair<QString, QString>> options;

    bool isSet() const { return !database.isEmpty(); }
    // The address as the user wrote it, without a password: parse() reads
    // it back the same (an IPv6 host in brackets, names percent-encoded,
    // the options in the query).
    QString url() const;
    // The options as libpq's connection string takes them, each value
    // quoted: key='value' key='value'.
    QString connectionOptions() const;
    // The channel other copies of the program are told of changes on: the
    // school's name as hex digits, which every driver spells alike.
    QString channel() const;

    // Reads a postgresql:// address; error says in Arabic what is wrong.
    // An address that holds a password (in its user part or as an option)
    // is refused: it would be shown and kept in the clear. Options other
    // than libpq's known ones are refused, never dropped.
    static bool parse(const QString &url, ServerAddress &address, QString *error);
    static bool isServerUrl(const QString &text);
    // The file libpq reads the password from, as the user names it.
    static QString passwordFile();
    // A school is a schema of its own: not the server's (pg_*,
    // information_schema), nor a name search_path reads as something
    // else ($user).
    static bool isValidSchool(const QString &school, QString *error);
};

// The store this process uses: the local file (no address) or a server.
// Set once at start from the settings and the command line.
namespace StoreChoice {
const ServerAddress &current();
void set(const ServerAddress &address);

// The user's saved choice; nothing set means the local file. A saved
// address that cannot be read is nothing, with error saying so: the
// caller must not take it for the local file.
ServerAddress saved(QString *error = nullptr);
void save(const ServerAddress &address);
} // namespace StoreChoice
