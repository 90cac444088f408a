#include "data/BookingTables.h"

#include "data/Schema.h"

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
    return {};
}

QString serverType(Type type)
{
    switch (type) {
    case Type::Text: return QStringLiteral("text COLLATE \"C\"");
    case Type::Integer: return QStringLiteral("integer");
    case Type::Numeric: return QStringLiteral("numeric");
    }
    return {};
}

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
    };
    return tables;
}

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

QString createForServer(const Table &table)
{
    // The key column, where a table has one, keeps PRIMARY KEY; the rowid
    // is the key of the others.
    return create(table, &serverType,
                  table.primaryKey.isEmpty() ? QStringLiteral("rowid bigserial PRIMARY KEY")
                                             : QStringLiteral("rowid bigserial"));
}

} // namespace BookingTables
