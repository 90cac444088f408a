#pragma once

#include "data/SchoolWeek.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// What the program keeps of the school timetable for the whole run: subject
// names by code, the class list, the periods of a day and the school name.
struct SchoolLookups
{
    static constexpr int SubjectCount = 901; // codes 0 to 900
    static constexpr int ClassCapacity = 100;
    static constexpr int GridPeriods = 8;

    struct ClassEntry
    {
        QString code;
        QString name;
    };

    QVector<QString> subjectNames = QVector<QString>(SubjectCount);
    QVector<ClassEntry> classList = QVector<ClassEntry>(ClassCapacity);
    int classCount = 0;
    int periodsPerDay = 0;
    int lastCellIndex = -1;
    QString schoolName;
    // From our own settings, not the timetable: names the five school days
    // in the grid, the bookings and the documents.
    SchoolWeek::FirstDay firstDay = SchoolWeek::FirstDay::Saturday;
    // The school's time zone (an IANA id; empty: the computer's), for the
    // date of today where the school is.
    QString timeZone;

    // What did not fit (subject codes outside 0..900, classes past 100, more
    // than 8 periods a day, lesson positions outside the week), in Arabic;
    // empty when everything fits.
    QStringList leftOut;

    // Builds everything from the loaded timetable snapshot; error names
    // the table that could not be read.
    bool build(QString *error = nullptr);
    // The school's name alone, all the booking lists need.
    static QString readSchoolName();

    // The name of subject code value (rounded, halves to even); empty when
    // the value is not a number or lies outside 0..900.
    QString subjectName(const QVariant &code) const;
    // Scans the 100 entries, empty ones included, last match winning.
    // Returns false when no entry matches (the caller keeps its value).
    bool className(const QVariant &classCode, QString &name) const;

    // Rounds to the nearest whole number, halves to the even neighbour.
    static long long roundHalfEven(double value);

    // Rebuilds the code index after classList changed.
    void indexClasses();

private:
    QHash<QString, QString> m_classByCode;
};
