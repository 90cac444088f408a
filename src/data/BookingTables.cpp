/*
 * Defines the program's tables once and derives from that the SQL that creates them in the file
 * and on a server. all holds the definitions; find, names and columnNames read from it, and create
 * turns one table into a statement, with fileType or serverType supplying the type words. Column
 * order is part of a definition, as readers address columns by position and Backups::restore
 * compares whole lists. seedEmptyTables needs the table of form items to exist already.
 */
#include "data/BookingTables.h"

#include "data/ErrorText.h"
#include "data/Schema.h"
#include "data/Vocabulary.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace BookingTables {

namespace {

Column text(const QString &name)
{
    return {name, Type::Text};
}

Column integer(const QString &name)
{
    return {name, Type::Integer};
}

// One character above 0x7f is enough: week_id stays bare, «اليوم» is put in double quotes. Spaces
// and SQL keywords do not bring quotes, so a new Latin name has to be a plain identifier.
QString quoted(const QString &name)
{
    // Arabic names are quoted; the weeks' and settings' Latin ones stand bare.
    for (const QChar c : name)
        if (c.unicode() > 0x7f)
            return '"' + name + '"';
    return name;
}

QString fileType(Type type)
{
    switch (type) {
    case Type::Text: return QStringLiteral("TEXT");
    case Type::Integer: return QStringLiteral("INTEGER");
    case Type::Numeric: return QStringLiteral("NUMERIC");
    }
    // Reached only by a Type without a case above; its column would be declared with no type.
    return {};
}

QString serverType(Type type)
{
    switch (type) {
    // The C collation compares by bytes, as SQLite does by default, so text sorts alike in the
    // file and on the server.
    case Type::Text: return QStringLiteral("text COLLATE \"C\"");
    case Type::Integer: return QStringLiteral("integer");
    case Type::Numeric: return QStringLiteral("numeric");
    }
    return {};
}

// For talvoris_meta with fileType this gives «CREATE TABLE IF NOT EXISTS talvoris_meta (key TEXT
// PRIMARY KEY, value TEXT)». An empty primaryKey equals no column name, so no column is marked.
// trailing is a whole column definition, put after the others so that their positions stay the
// same.
QString create(const Table &table, QString (*typeOf)(Type), const QString &trailing)
{
    QStringList columns;
    for (const Column &column : table.columns)
        columns << quoted(column.name) + ' ' + typeOf(column.type)
                       + (column.name == table.primaryKey ? QStringLiteral(" PRIMARY KEY") : QString());
    if (!trailing.isEmpty())
        columns << trailing;
    return "CREATE TABLE IF NOT EXISTS " + table.name + " (" + columns.join(", ") + ")";
}

} // namespace

// Built on first use and kept for the whole run, so pointers into it stay valid. In each entry the
// columns are followed by the primary key's name, empty for none, and by ofTheFormat, which makes
// Backups::restore insist on the table.
const QVector<Table> &all()
{
    // The first columns of both booking tables are the same eight.
    static const QVector<Column> bookingBase{text(Schema::Term),
                                             text(Schema::Week),
                                             text(QStringLiteral("اليوم")),
                                             text(Schema::Date),
                                             text(QStringLiteral("الزمن")),
                                             text(QStringLiteral("الصف")),
                                             text(QStringLiteral("المادة")),
                                             text(Schema::VisitedTeacher)};
    // These five columns open all three visit tables and tie a row to its booking; the indexes in
    // BookingIndexes use the same names in the same order.
    static const QVector<Column> visitKey{text(QStringLiteral("term")), text(QStringLiteral("week")),
                                          integer(QStringLiteral("cell")), text(QStringLiteral("timetable")),
                                          text(QStringLiteral("visited"))};
    static const QVector<Table> tables{
        {Schema::Bookings,
         bookingBase
             + QVector<Column>{text(Schema::FirstVisitor), text(QStringLiteral("اسم_الزائر_الثاني")),
                               text(QStringLiteral("اسم_الزائر_الثالث")), text(QStringLiteral("اسماء_الزائرين")),
                               text(Schema::Administrator), integer(Schema::CellNumber), text(Schema::TimetableKey)},
         {},
         true},
        {Schema::BookingVisitors,
         bookingBase
             + QVector<Column>{text(Schema::VisitingTeacher), integer(Schema::CellNumber), text(Schema::TimetableKey)},
         {},
         true},
        {Schema::Weeks,
         {integer(QStringLiteral("week_id")),
          {Schema::WeekTerm, Type::Numeric},
          text(Schema::WeekName),
          integer(QStringLiteral("start_day")),
          integer(QStringLiteral("start_month")),
          integer(QStringLiteral("start_year")),
          integer(QStringLiteral("end_day")),
          integer(QStringLiteral("end_month")),
          integer(QStringLiteral("end_year"))},
         {},
         true},
        {Schema::Location, {text(Schema::LocationFile)}, {}, true},
        {QStringLiteral("talvoris_meta"),
         {text(QStringLiteral("key")), text(QStringLiteral("value"))},
         QStringLiteral("key"),
         false},
        // What became of the visits: each row keyed by its booking's term,
        // week, cell, timetable and visited teacher (the bookings' table
        // carries them along when its week is renamed, and takes them away
        // with the booking).
        {Schema::Outcomes,
         visitKey
             + QVector<Column>{text(QStringLiteral("status")), text(QStringLiteral("done_date")),
                               text(QStringLiteral("reason")), text(QStringLiteral("reason_note"))},
         {},
         false},
        {Schema::OutcomeVisitors,
         visitKey
             + QVector<Column>{text(QStringLiteral("visitor")), integer(QStringLiteral("attended")),
                               text(QStringLiteral("strengths")), text(QStringLiteral("recommendations")),
                               text(QStringLiteral("note"))},
         {},
         false},
        {Schema::OutcomeAnswers,
         visitKey
             + QVector<Column>{text(QStringLiteral("visitor")), integer(QStringLiteral("item")),
                               integer(QStringLiteral("answer"))},
         {},
         false},
        // The observation form's items; never deleted, so that old answers
        // keep their item.
        {Schema::FormItems,
         {integer(QStringLiteral("item")), integer(QStringLiteral("position")), text(QStringLiteral("text")),
          integer(QStringLiteral("retired"))},
         QStringLiteral("item"),
         false},
    };
    return tables;
}

// Compares names exactly, case included. The pointer leads into the list held by all, so it is not
// to be deleted; it is null for an unknown name.
const Table *find(const QString &name)
{
    for (const Table &table : all())
        if (table.name == name)
            return &table;
    return nullptr;
}

QStringList names()
{
    QStringList list;
    for (const Table &table : all())
        list << table.name;
    return list;
}

// The same four tables that all marks ofTheFormat, listed separately and with the weeks first: a
// change to one has to be made in the other.
QStringList formatTables()
{
    return {Schema::Weeks, Schema::Bookings, Schema::BookingVisitors, Schema::Location};
}

QStringList columnNames(const QString &name)
{
    QStringList list;
    if (const Table *table = find(name))
        for (const Column &column : table->columns)
            list << column.name;
    return list;
}

QString createForFile(const Table &table)
{
    return create(table, &fileType, {});
}

// Adds the default items only when the table has no rows. Retired items count as rows, so a form
// whose items were all retired is not filled again. No transaction is started here: undoing the
// earlier inserts after a failure is up to the caller.
bool seedEmptyTables(const QSqlDatabase &db, QString *error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + Schema::FormItems) || !query.next()) {
        setError(error, query.lastError().text());
        return false;
    }
    if (query.value(0).toInt() > 0)
        return true;
    query.finish();
    const QStringList &items = Vocabulary::defaultFormItems();
    for (int i = 0; i < items.size(); ++i) {
        query.prepare(QStringLiteral("INSERT INTO ") + Schema::FormItems
                      + QStringLiteral(" (item, position, text, retired) VALUES (?, ?, ?, 0)"));
        // Item and position both count from 1, so the first default item gets 1 and 1.
        query.addBindValue(i + 1);
        query.addBindValue(i + 1);
        query.addBindValue(items[i]);
        if (!query.exec()) {
            setError(error, query.lastError().text());
            return false;
        }
    }
    return true;
}

// SQLite gives these tables a rowid unasked; on the server it is a declared column, so that SQL
// such as ORDER BY rowid works in both places. A table can have only one primary key, hence the
// plain serial column for talvoris_meta.
QString createForServer(const Table &table)
{
    // The key column, where a table has one, keeps PRIMARY KEY; the rowid
    // is the key of the others.
    return create(table, &serverType,
                  table.primaryKey.isEmpty() ? QStringLiteral("rowid bigserial PRIMARY KEY")
                                             : QStringLiteral("rowid bigserial"));
}

} // namespace BookingTables
