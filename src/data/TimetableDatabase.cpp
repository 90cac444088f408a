#include "data/TimetableDatabase.h"

#include "data/AccessReader.h"
#include "data/DataSource.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const QHash<QString, QStringList> &requiredColumns()
{
    static const QHash<QString, QStringList> columns{
        {"TECH", {"TchCod", "TchNam"}},
        {"SDBTBNMC", {"TBLNBR", "TBLNAM"}},
        {"SDBMNTBC", {"TBLNDX", "TCHCOD", "SQDCOD", "SUBCOD", "TBLCOL"}},
        {"SDBSBBDD", {"SUBCOD", "SUBNAM"}},
        {"SQD", {"SQDCOD", "SQDNAM"}},
        {"SDBBDBDD", {"sclnam"}},
        {"SDBCLBLC", {"LSNNBR"}},
    };
    return columns;
}

QString sqlType(char type)
{
    return type == 'i' ? "INTEGER" : type == 'r' ? "REAL" : "TEXT";
}

} // namespace

QStringList TimetableDatabase::requiredTables()
{
    return {"TECH", "SDBTBNMC", "SDBMNTBC", "SDBSBBDD", "SQD", "SDBBDBDD", "SDBCLBLC"};
}

TimetableDatabase::~TimetableDatabase()
{
    close();
}

void TimetableDatabase::close()
{
    if (QSqlDatabase::contains(ConnectionName))
        QSqlDatabase::database(ConnectionName, false).close();
    m_loaded = false;
}

bool TimetableDatabase::load(const QString &mdbFile)
{
    close();
    m_error.clear();
    AccessReader reader;
    reader.setTimeLimit(m_readerSeconds);
    QVector<AccessTable> tables;
    if (!reader.read(mdbFile, requiredTables(), tables)) {
        m_error = reader.errorMessage();
        return false;
    }
    for (const AccessTable &table : tables) {
        for (const QString &column : requiredColumns().value(table.name)) {
            if (table.columnIndex(column) < 0) {
                m_error = QStringLiteral("الجدول %1 في قاعدة بيانات المدرسة لا يحتوي على العمود %2: %3")
                              .arg(table.name, column, mdbFile);
                return false;
            }
        }
    }
    // The timetable list shows the second column of SDBTBNMC.
    const AccessTable &timetables = tables[1];
    if (timetables.columns.size() < 2 || timetables.columns[1] != "TBLNAM") {
        m_error = QStringLiteral("العمود الثاني من الجدول SDBTBNMC ليس TBLNAM: %1").arg(mdbFile);
        return false;
    }

    QSqlDatabase db = QSqlDatabase::contains(ConnectionName)
                          ? QSqlDatabase::database(ConnectionName, false)
                          : QSqlDatabase::addDatabase("QSQLITE", ConnectionName);
    db.setDatabaseName(":memory:");
    if (!db.open()) {
        m_error = QStringLiteral("تعذر تجهيز نسخة من قاعدة بيانات المدرسة في الذاكرة");
        return false;
    }
    QSqlQuery query(db);
    db.transaction();
    for (const AccessTable &table : tables) {
        QStringList definitions, marks;
        for (int i = 0; i < table.columns.size(); ++i) {
            definitions << quoteIdentifier(table.columns[i]) + ' ' + sqlType(table.types[i]);
            marks << "?";
        }
        query.exec("CREATE TABLE " + quoteIdentifier(table.name) + " (" + definitions.join(", ") + ")");
        query.prepare("INSERT INTO " + quoteIdentifier(table.name) + " VALUES (" + marks.join(", ") + ")");
        for (const QVector<QVariant> &row : table.rows) {
            for (int i = 0; i < row.size(); ++i)
                query.bindValue(i, row[i]);
            query.exec();
        }
    }
    query.exec(R"(CREATE INDEX lessons_teacher ON SDBMNTBC (TBLNDX, TCHCOD))");
    query.exec(R"(CREATE INDEX lessons_class ON SDBMNTBC (TBLNDX, SQDCOD))");
    db.commit();
    m_loaded = true;
    return true;
}
