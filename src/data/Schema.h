/*
 * Gives the SQL-writing code one spelling for each table and column name, and gives positional
 * readers a number for a column. The constants cover access by name; the two enums cover access by
 * index, counted from 0. A table's name, its columns and its enum describe one stored layout, so a
 * change to one has to be carried to the others and to data already written.
 */
#pragma once

#include <QString>

// Names of the program's own tables and of the columns that selections use.
// Column order is part of the format: several readers address columns by
// position.
namespace Schema {

inline const QString Bookings = QStringLiteral("zearah");
inline const QString BookingVisitors = QStringLiteral("zearah1");
inline const QString Weeks = QStringLiteral("week_code");
inline const QString Location = QStringLiteral("prt");
inline const QString Outcomes = QStringLiteral("visit_outcomes");
inline const QString OutcomeVisitors = QStringLiteral("visit_visitors");
inline const QString OutcomeAnswers = QStringLiteral("visit_answers");
inline const QString FormItems = QStringLiteral("form_items");

inline const QString Term = QStringLiteral("الفصل_الدراسي");
inline const QString Week = QStringLiteral("الاسبوع");
inline const QString Date = QStringLiteral("التاريخ");
inline const QString VisitedTeacher = QStringLiteral("اسم_المعلم_المزار");
inline const QString FirstVisitor = QStringLiteral("اسم_الزائر_الاول");
inline const QString Administrator = QStringLiteral("الاداري_المتابع");
inline const QString CellNumber = QStringLiteral("رقم_الحصة");
inline const QString TimetableKey = QStringLiteral("رقم_الجدول");
inline const QString VisitingTeacher = QStringLiteral("اسم_المعلم_الزائر");

inline const QString WeekTerm = QStringLiteral("term_id");
inline const QString WeekName = QStringLiteral("week_name");
inline const QString LocationFile = QStringLiteral("file");

// Positions in zearah.
enum BookingColumn {
    BkTerm = 0,
    BkWeek,
    BkDay,
    BkDate,
    BkPeriod,
    BkClass,
    BkSubject,
    BkVisited,
    BkVisitor1,
    BkVisitor2,
    BkVisitor3,
    BkVisitorNames,
    BkAdministrator,
    BkCell,
    BkTimetable,
    // Takes its value from the enumerator before it: BkTerm is 0 and BkTimetable 14, so this is
    // 15. It has to stay last, and a name inserted higher up shifts each position below it.
    BookingColumnCount
};
// Positions in zearah1.
enum VisitorColumn { VrVisitor = 8, VrCell = 9, VrTimetable = 10, VisitorColumnCount = 11 };

} // namespace Schema
