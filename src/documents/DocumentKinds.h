#pragma once

#include "documents/DocxDocument.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

struct SchoolLookups;

// Every document the program writes, one row each: the command line's
// export, its help and kind list, and the main window's export buttons are
// all made from this table. A new kind is a row here and its builder.
namespace DocumentKinds {

// Whom a document is about, and where the window takes him from.
enum class Teacher {
    None,
    Timetable, // a teacher of the timetable (the window's visited teacher list)
    Visited,   // the visited teacher
    Visitor,   // the visiting teacher (the window's first visitor list)
};

// What the command line or the window chose.
struct Request
{
    const SchoolLookups &lookups;
    QString term;
    QString timetableKey;
    QString schoolName;
    QString teacher;     // as shown in the lists and stored in the bookings
    QString teacherCode; // the timetable's code of that teacher
    std::function<bool(int done, int total)> progress;
    QString week; // a kind of one week: the week
    int day;      // and one of its days (0 for the first school day), or -1 for all
};

struct Built
{
    bool done = false; // false without an error: the user stopped it
    Docx::Document document;
    QString error;
    // The bookings a list shows, counted as the document is written (so
    // read after saving it); null for a timetable.
    std::shared_ptr<int> listed;
};

struct Kind
{
    const char *name;          // on the command line: export NAME
    const char *caption;       // the window's file name (the teacher's name follows)
    Teacher teacher;           // whom it needs
    const char *noTeacher;     // what the window says when that list is empty
    const char *progressLabel; // a long export shows its progress under this; null: none
    bool calendar;             // an iCalendar file, not a document
    QStringList (*tables)();   // what it reads of the timetable
    Built (*build)(const Request &request);
    bool ofAWeek; // the week (and a day) chosen: the window's shown week, --week and --day
};

const QVector<Kind> &all();
// The kind of that command-line name; null when there is none.
const Kind *named(const QString &name);
QStringList names();

// The texts of a row, translated.
QString caption(const Kind &kind);
QString noTeacher(const Kind &kind);
QString progressLabel(const Kind &kind);

} // namespace DocumentKinds
