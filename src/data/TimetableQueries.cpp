/*
 * Answers questions about the timetable from the open SQLite snapshot, so TimetableDatabase must
 * have loaded one first. timetables and teachers share one helper for lists of codes and names.
 * Lessons come either for a single code, through an index, or for a whole timetable in one pass,
 * grouped by code. Results are cleared at the start of each call, and a failure returns false with
 * the database's words in error.
 */
#include "data/TimetableQueries.h"

#include "data/ErrorText.h"
#include "data/FastRows.h"
#include "data/TimetableDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace TimetableQueries {
namespace {

QSqlDatabase snapshot()
{
    return QSqlDatabase::database(TimetableDatabase::ConnectionName, false);
}

bool named(const char *sql, QVector<Named> &found, QString *error)
{
    found.clear();
    QSqlQuery query(snapshot());
    query.setForwardOnly(true);
    if (!query.exec(QString::fromLatin1(sql))) {
        setError(error, query.lastError().text());
        return false;
    }
    // The number of selected columns tells whether a specialty was asked for; without it the field
    // stays empty.
    const bool withSpecialty = query.record().count() > 2;
    while (query.next())
        found << Named{query.value(0), query.value(1).toString(),
                       withSpecialty ? query.value(2).toString().trimmed() : QString()};
    return true;
}

} // namespace

// The zeros are a fixed prefix, not padding to a width: 7 gives "0007" and 12 gives "00012".
QString timetableKey(const QVariant &timetableNumber)
{
    return QStringLiteral("000") + timetableNumber.toString();
}

bool lessons(const QString &timetableKey, LessonsOf of, const QString &code, QVector<Lesson> &found, QString *error)
{
    found.clear();
    // Teacher codes are trimmed in the snapshot when it is opened, so a code with blanks around it
    // would find nothing.
    const QString bare = code.trimmed();
    if (bare.isEmpty())
        return true; // nobody chosen: no lessons, and no index needed yet
    // Made before the query is prepared, so that SQLite can use it; a later call finds it there
    // already.
    TimetableDatabase::ensureLessonIndex(of == LessonsOf::Teacher ? TimetableDatabase::ByTeacher
                                                                  : TimetableDatabase::ByClass);
    QSqlQuery query(snapshot());
    query.setForwardOnly(true);
    query.prepare(
        of == LessonsOf::Teacher
            ? QStringLiteral(
                "SELECT SQDCOD, SUBCOD, TBLCOL FROM SDBMNTBC WHERE TBLNDX = ? AND TCHCOD = ? ORDER BY rowid")
            : QStringLiteral(
                "SELECT SQDCOD, SUBCOD, TBLCOL FROM SDBMNTBC WHERE TBLNDX = ? AND SQDCOD = ? ORDER BY rowid"));
    query.addBindValue(timetableKey);
    query.addBindValue(bare);
    if (!query.exec()) {
        setError(error, query.lastError().text());
        return false;
    }
    while (query.next())
        found << Lesson{query.value(0), query.value(1), query.value(2).toInt()};
    return true;
}

bool lessonsByCode(const QString &timetableKey, LessonsOf of, QHash<QString, QVector<Lesson>> &found, QString *error)
{
    // Read through SQLite itself: a whole timetable is thousands of rows.
    found.clear();
    // The class query selects SQDCOD twice, so that column 0 is the grouping code and columns 1 to
    // 3 are the lesson in both cases.
    FastRows rows(TimetableDatabase::ConnectionName,
                  of == LessonsOf::Teacher
                      ? "SELECT TCHCOD, SQDCOD, SUBCOD, TBLCOL FROM SDBMNTBC WHERE TBLNDX = ? ORDER BY rowid"
                      : "SELECT SQDCOD, SQDCOD, SUBCOD, TBLCOL FROM SDBMNTBC WHERE TBLNDX = ? ORDER BY rowid");
    rows.bind(1, timetableKey);
    // A null class or subject stays a null variant instead of turning into an empty string. Codes
    // that differ only in outer blanks fall into one group, in rowid order.
    while (rows.next())
        found[rows.text(0).trimmed()] << Lesson{rows.isNull(1) ? QVariant() : QVariant(rows.text(1)),
                                                rows.isNull(2) ? QVariant() : QVariant(rows.text(2)), rows.integer(3)};
    // The loop ends alike on the last row and on an error, so only this check tells them apart;
    // after a failure found may hold the rows read so far.
    if (rows.failed()) {
        setError(error, rows.errorMessage());
        return false;
    }
    return true;
}

bool timetables(QVector<Named> &found, QString *error)
{
    return named("SELECT TBLNBR, TBLNAM FROM SDBTBNMC ORDER BY rowid", found, error);
}

bool teachers(QVector<Named> &found, QString *error)
{
    // Older timetable files have no specialty column.
    const bool hasSpecialty = snapshot().record(QStringLiteral("TECH")).contains(QStringLiteral("TchSpc"));
    // Naming a column the table lacks would fail the whole query, so the shorter list is used
    // then.
    return named(hasSpecialty ? "SELECT TchCod, TchNam, TchSpc FROM TECH ORDER BY rowid"
                              : "SELECT TchCod, TchNam FROM TECH ORDER BY rowid",
                 found, error);
}

} // namespace TimetableQueries
