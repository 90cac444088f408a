#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVector>

// Our own tables and their columns, in order: the one list from which the
// file's and the server's CREATE statements, the column lists of writes and
// copies, and the checks of a backup are made. Column order is part of the
// format: readers address booking columns by position (Schema.h's
// positions are checked against this list by the tests).
namespace BookingTables {

enum class Type { Text, Integer, Numeric };

struct Column
{
    QString name;
    Type type;
};

struct Table
{
    QString name;
    QVector<Column> columns;
    QString primaryKey; // a column of its own that is the key; empty: none
    bool ofTheFormat;   // one of the four tables the earlier program kept
};

// Bookings, visitor rows, weeks, the timetable's location, our settings:
// the order in which a copy or a backup goes through them.
const QVector<Table> &all();
const Table *find(const QString &name);
QStringList names();
// The four tables of the earlier program's format, in the order its file
// is read.
QStringList formatTables();
QStringList columnNames(const QString &table);

// CREATE TABLE IF NOT EXISTS for the file (SQLite's types) and for a
// server: text compared byte by byte (COLLATE "C"), as in the file, and a
// trailing rowid that keeps each table's order.
QString createForFile(const Table &table);
QString createForServer(const Table &table);

// Gives a table that starts with rows of ours its rows when it is empty:
// the observation form's default items.
bool seedEmptyTables(const QSqlDatabase &db, QString *error);

} // namespace BookingTables
