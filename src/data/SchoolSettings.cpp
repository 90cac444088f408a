/*
 * Keeps the settings as key and text rows in talvoris_meta, reached through the visits database
 * connection. read and value both fetch through readValue; write saves its three keys through
 * setValue inside one transaction. Stored text is checked on the way in and out, since a row may
 * come from another system or version.
 */
#include "data/SchoolSettings.h"

#include "data/ErrorText.h"
#include "data/TextDirection.h"
#include "data/VisitsDatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

namespace SchoolSettings {
namespace {

// These keys are stored in the database. Renaming one leaves the old row unread, and the setting
// falls back to its default.
const QString kFirstDay = QStringLiteral("first-school-day");
const QString kTimeZone = QStringLiteral("time-zone");
const QString kOpenAtCurrentWeek = QStringLiteral("open-at-current-week");

// The value, empty when never set; false when the table cannot be read.
bool readValue(const QString &key, QString &value)
{
    // The connection is used as it stands and not opened here; while it is closed, exec fails and
    // the caller gets false.
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    query.prepare("SELECT value FROM talvoris_meta WHERE key = ?");
    query.addBindValue(key);
    if (!query.exec())
        return false;
    value = query.next() ? query.value(0).toString() : QString();
    return true;
}

QString readError()
{
    return QCoreApplication::translate("SchoolSettings", "تعذرت قراءة إعدادات المدرسة من قاعدة البيانات");
}

} // namespace

bool read(Values &values, QString *error)
{
    // Defaults go in first, so a failed read leaves them in values and a setting that is not
    // recognised below keeps its own.
    values = Values{};
    QString firstDay;
    QString timeZone;
    QString openAtCurrentWeek;
    if (!readValue(kFirstDay, firstDay) || !readValue(kTimeZone, timeZone)
        || !readValue(kOpenAtCurrentWeek, openAtCurrentWeek)) {
        setError(error, readError());
        return false;
    }
    // A value another version wrote and we do not know keeps the default.
    if (const std::optional<SchoolWeek::FirstDay> day = SchoolWeek::fromKey(firstDay))
        values.firstDay = *day;
    // An id saved on another computer may be missing from this system's zone data; the default
    // then stays.
    if (QTimeZone::isTimeZoneIdAvailable(timeZone.toUtf8()))
        values.timeZone = timeZone;
    // Anything but "1", a missing row included, reads as off.
    values.openAtCurrentWeek = openAtCurrentWeek == QLatin1String("1");
    return true;
}

bool write(const Values &values, QString *error)
{
    // Checked before the transaction starts, so a refused zone leaves all three settings as they
    // were.
    if (!QTimeZone::isTimeZoneIdAvailable(values.timeZone.toUtf8())) {
        setError(error, QCoreApplication::translate("SchoolSettings", "المنطقة الزمنية %1 غير معروفة في هذا النظام")
                            .arg(isolated(values.timeZone)));
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
    // The chain stops at the first step that fails and leads to the rollback, so the three
    // settings change together or not at all. setValue uses the same named connection, which puts
    // its statements inside this transaction.
    if (!db.transaction() || !setValue(kFirstDay, SchoolWeek::key(values.firstDay))
        || !setValue(kTimeZone, values.timeZone)
        || !setValue(kOpenAtCurrentWeek, values.openAtCurrentWeek ? QStringLiteral("1") : QStringLiteral("0"))
        || !db.commit()) {
        db.rollback();
        setError(
            error,
            QCoreApplication::translate("SchoolSettings", "تعذر حفظ إعدادات المدرسة: %1").arg(db.lastError().text()));
        return false;
    }
    return true;
}

std::optional<QString> value(const QString &key)
{
    QString text;
    // A stored empty text counts as never set.
    if (!readValue(key, text) || text.isEmpty())
        return std::nullopt;
    return text;
}

// Inserts the key or overwrites its value in one statement, which relies on key being unique in
// the table. It opens no transaction of its own and gives no error text.
bool setValue(const QString &key, const QString &value)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    query.prepare("INSERT INTO talvoris_meta (key, value) VALUES (?, ?) "
                  "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    query.addBindValue(key);
    query.addBindValue(value);
    return query.exec();
}

} // namespace SchoolSettings
