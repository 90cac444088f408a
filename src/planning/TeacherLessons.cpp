/*
 * Loads one teacher's timetable into entries numbered from 1, for five days of periodsPerDay each.
 * The entries are reset and sized before the query, so a failed read leaves none of the previous
 * contents. Each row in range is then written as a free period, a waiting class or the lesson
 * itself, as the reserve rule decides.
 */
#include "planning/TeacherLessons.h"

#include "data/ReservePeriod.h"
#include "data/SchoolLookups.h"
#include "data/TimetableQueries.h"
#include "data/Vocabulary.h"

#include <QCoreApplication>

bool loadTeacherLessons(const QString &timetableKey, const QString &teacherCode, ReserveRule rule,
                        const SchoolLookups &lookups, CellData &lessons, QString *error)
{
    lessons = CellData{};
    const int lastColumn = 5 * lookups.periodsPerDay;
    lessons.ensureSize(lastColumn);

    QVector<TimetableQueries::Lesson> rows;
    QString why;
    if (!TimetableQueries::lessons(timetableKey, TimetableQueries::LessonsOf::Teacher, teacherCode, rows, &why)) {
        if (error)
            *error = why;
        return false;
    }
    for (const TimetableQueries::Lesson &lesson : rows) {
        const int k = lesson.column;
        // With 7 periods a day the last column is 35, so 0 and 36 are both skipped.
        if (k < 1 || k > lastColumn)
            continue; // outside the school week; reported once at start
        LessonEntry &entry = lessons[k];
        const bool reserve = isReservePeriod(lesson.subject);
        if (reserve && rule == ReserveRule::AsFree) {
            entry.classText = QVariant();
            entry.subjectValue = QVariant();
            entry.classSet = entry.subjectSet = true;
        } else if (reserve && rule == ReserveRule::AsWaiting) {
            entry.classText = Vocabulary::WaitingClass;
            entry.subjectValue = Vocabulary::WaitingSubject;
            entry.classSet = entry.subjectSet = true;
        } else {
            QString name;
            // A class code without a name leaves the class part untouched, while the subject is
            // still recorded.
            if (lookups.className(lesson.classCode, name)) {
                entry.classText = name;
                entry.classSet = true;
            }
            entry.subjectValue = lesson.subject;
            entry.subjectSet = true;
        }
    }
    return true;
}

QString lessonsUnreadable()
{
    return QCoreApplication::translate("TeacherLessons", "تعذرت قراءة حصص المعلم من جدول المدرسة.");
}
