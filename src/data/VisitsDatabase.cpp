#include "data/VisitsDatabase.h"

#include "data/AccessReader.h"
#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/TextDirection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>

namespace {

const char *const kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS zearah (
        "الفصل_الدراسي" TEXT, "الاسبوع" TEXT, "اليوم" TEXT, "التاريخ" TEXT, "الزمن" TEXT,
        "الصف" TEXT, "المادة" TEXT, "اسم_المعلم_المزار" TEXT, "اسم_الزائر_الاول" TEXT,
        "اسم_الزائر_الثاني" TEXT, "اسم_الزائر_الثالث" TEXT, "اسماء_الزائرين" TEXT,
        "الاداري_المتابع" TEXT, "رقم_الحصة" INTEGER, "رقم_الجدول" TEXT))",
    R"(CREATE TABLE IF NOT EXISTS zearah1 (
        "الفصل_الدراسي" TEXT, "الاسبوع" TEXT, "اليوم" TEXT, "التاريخ" TEXT, "الزمن" TEXT,
        "الصف" TEXT, "المادة" TEXT, "اسم_المعلم_المزار" TEXT, "اسم_المعلم_الزائر" TEXT,
        "رقم_الحصة" INTEGER, "رقم_الجدول" TEXT))",
    R"(CREATE TABLE IF NOT EXISTS week_code (
        week_id INTEGER, term_id NUMERIC, week_name TEXT, start_day INTEGER, start_month INTEGER,
        start_year INTEGER, end_day INTEGER, end_month INTEGER, end_year INTEGER))",
    R"(CREATE TABLE IF NOT EXISTS prt (file TEXT))",
    // The selections of the week grid, the cell click and the counters.
    R"(CREATE INDEX IF NOT EXISTS zearah_week ON zearah
        ("الفصل_الدراسي", "الاسبوع", "رقم_الجدول", "رقم_الحصة"))",
    R"(CREATE INDEX IF NOT EXISTS zearah_teacher ON zearah
        ("الفصل_الدراسي", "اسم_المعلم_المزار", "رقم_الجدول", "الاسبوع"))",
    R"(CREATE INDEX IF NOT EXISTS zearah1_visitor ON zearah1
        ("الفصل_الدراسي", "اسم_المعلم_الزائر", "رقم_الجدول", "الاسبوع"))",
    R"(CREATE INDEX IF NOT EXISTS zearah1_cell ON zearah1
        ("الفصل_الدراسي", "الاسبوع", "رقم_الحصة", "رقم_الجدول"))",
};

QSqlDatabase connection()
{
    return QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
}

} // namespace

VisitsDatabase::~VisitsDatabase()
{
    close();
}

bool VisitsDatabase::open(const QString &dataDir)
{
    m_error.clear();
    QDir dir(dataDir);
    if (!dir.exists() && !QDir().mkpath(dataDir)) {
        m_error = QCoreApplication::translate("VisitsDatabase", "تعذر إنشاء مجلد البيانات: %1").arg(isolated(dataDir));
        return false;
    }
    m_path = dir.absoluteFilePath(FileName);
    m_created = !QFileInfo::exists(m_path);
    if (m_created) {
        // Probe the folder first: SQLite would only fail at the first write.
        QTemporaryFile probe(dir.absoluteFilePath("probe-XXXXXX"));
        if (!probe.open()) {
            m_error = QCoreApplication::translate("VisitsDatabase", "لا يمكن الكتابة في مجلد البيانات: %1")
                          .arg(isolated(dataDir));
            return false;
        }
    } else if (!QFileInfo(m_path).isWritable()) {
        m_error = QCoreApplication::translate("VisitsDatabase", "لا يمكن الكتابة في قاعدة بيانات الزيارات: %1")
                      .arg(isolated(m_path));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::contains(ConnectionName) ? QSqlDatabase::database(ConnectionName, false)
                                                             : QSqlDatabase::addDatabase("QSQLITE", ConnectionName);
    db.setDatabaseName(m_path);
    if (!db.open()) {
        m_error =
            QCoreApplication::translate("VisitsDatabase", "تعذر فتح قاعدة بيانات الزيارات: %1").arg(isolated(m_path));
        return false;
    }
    m_open = true;
    if (!createSchema()) {
        m_error =
            QCoreApplication::translate("VisitsDatabase", "قاعدة بيانات الزيارات تالفة أو لا يمكن الكتابة فيها: %1")
                .arg(isolated(m_path));
        close();
        return false;
    }
    return true;
}

void VisitsDatabase::close()
{
    if (!m_open)
        return;
    connection().close();
    m_open = false;
}

bool VisitsDatabase::createSchema()
{
    QSqlQuery query(connection());
    for (const char *statement : kSchema) {
        if (!query.exec(QString::fromUtf8(statement)))
            return false;
    }
    return true;
}

bool VisitsDatabase::inTransaction(const std::function<bool()> &work)
{
    return ::inTransaction(ConnectionName, work);
}

int VisitsDatabase::importLegacy(const QString &mdbFile)
{
    const QStringList tables{Schema::Weeks, Schema::Bookings, Schema::BookingVisitors, Schema::Location};
    AccessReader reader;
    QVector<AccessTable> dumps;
    if (!reader.read(mdbFile, tables, dumps)) {
        m_error = reader.errorMessage();
        return -1;
    }
    int imported = 0;
    const bool ok = inTransaction([&] {
        for (const AccessTable &table : dumps) {
            DataSource target(ConnectionName);
            target.setTable(table.name);
            // Columns are matched by name, so a file whose columns stand in
            // another order still lands in our order.
            const QSqlRecord record = connection().record(table.name);
            QVector<int> sourceIndex(record.count(), -1);
            for (int i = 0; i < record.count(); ++i)
                sourceIndex[i] = table.columnIndex(record.fieldName(i));
            for (const QVector<QVariant> &row : table.rows) {
                QVector<QVariant> values(record.count());
                for (int i = 0; i < record.count(); ++i)
                    values[i] = sourceIndex[i] >= 0 ? row[sourceIndex[i]] : QVariant();
                if (!target.addRow(values))
                    return false;
                ++imported;
            }
        }
        return true;
    });
    if (!ok) {
        m_error =
            QCoreApplication::translate("VisitsDatabase", "تعذر استيراد البيانات القديمة من %1").arg(isolated(mdbFile));
        return -1;
    }
    return imported;
}

bool VisitsDatabase::openWithLegacy(const QString &dataDir, int &importedRows)
{
    importedRows = -1;
    if (!open(dataDir))
        return false;
    const QString legacy = QDir(dataDir).filePath(LegacyFileName);
    if (!m_created || !QFileInfo::exists(legacy))
        return true;
    importedRows = importLegacy(legacy);
    if (importedRows >= 0)
        return true;
    const QString message = m_error;
    close();
    QFile::remove(m_path);
    m_error =
        message
        + QCoreApplication::translate("VisitsDatabase", "\r\nانقل الملف %1 من مجلد البيانات أو أصلحه، ثم أعد المحاولة.")
              .arg(isolated(legacy));
    return false;
}

bool VisitsDatabase::hasLocation() const
{
    QSqlQuery query(connection());
    return query.exec("SELECT 1 FROM prt LIMIT 1") && query.next();
}

QString VisitsDatabase::location() const
{
    QSqlQuery query(connection());
    if (query.exec("SELECT file FROM prt ORDER BY rowid LIMIT 1") && query.next())
        return query.value(0).toString();
    return {};
}

bool VisitsDatabase::deleteFirstLocation()
{
    QSqlQuery query(connection());
    return query.exec("DELETE FROM prt WHERE rowid = (SELECT rowid FROM prt ORDER BY rowid LIMIT 1)");
}

bool VisitsDatabase::addLocation(const QString &path)
{
    QSqlQuery query(connection());
    query.prepare("INSERT INTO prt (file) VALUES (?)");
    query.addBindValue(path);
    return query.exec();
}

bool VisitsDatabase::replaceLocation(const QString &path)
{
    return inTransaction([&] {
        QSqlQuery query(connection());
        return query.exec("DELETE FROM prt") && addLocation(path);
    });
}
