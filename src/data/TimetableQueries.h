#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// Every query on the timetable snapshot that the planning and the documents
// send: one place that knows its tables and columns.
namespace TimetableQueries {

// The key bookings and lessons name a timetable by: "000" and its number.
QString timetableKey(const QVariant &timetableNumber);

struct Lesson
{
    QVariant classCode; // SQDCOD
    QVariant subject;   // SUBCOD; NULL or "-11" for a reserve period
    int column = 0;     // TBLCOL, 1 for the first period of the week
};

// The lessons of one teacher or one class in a timetable, in table order.
// False when the snapshot could not be read; error says why.
enum class LessonsOf { Teacher, Class };
bool lessons(const QString &timetableKey, LessonsOf of, const QString &code, QVector<Lesson> &found, QString *error);

// Every lesson of a timetable, by teacher or by class code, each list in
// table order: one query for a document of the whole school.
bool lessonsByCode(const QString &timetableKey, LessonsOf of, QHash<QString, QVector<Lesson>> &found, QString *error);

struct Named
{
    QVariant code;
    QString name;
    QString specialty; // teachers only (TchSpc, trimmed); empty where the file has none
};
// The timetables (SDBTBNMC) and the teachers (TECH), in table order.
bool timetables(QVector<Named> &found, QString *error);
bool teachers(QVector<Named> &found, QString *error);

} // namespace TimetableQueries
