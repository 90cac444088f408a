/*
 * Paints the week grid in layers and updates the counters beside it. The visited teacher's overlay
 * comes first and gives each cell its status; the three visitor overlays then mark who is free,
 * and treat a cell with status Empty as busy, so their result depends on that order. All of them
 * share m_lessons, which loadLessons() refills for one teacher at a time: it holds the lessons of
 * the teacher loaded last. A failed read ends the overlay concerned, and run() goes on with the
 * next.
 */
#include "planning/Overlays.h"

#include "data/ReservePeriod.h"
#include "data/Schema.h"
#include "data/TimetableQueries.h"
#include "data/VisitsDatabase.h"
#include "data/Vocabulary.h"
#include "planning/Messages.h"
#include "planning/Planner.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// The texts of this file, under its own context for the translation.
struct OverlaysText
{
    Q_DECLARE_TR_FUNCTIONS(Overlays)
};

// The callers start their counts at -1, so a count that was not obtained shows as "?" and cannot
// be taken for a real 0.
QString count(int rows)
{
    return rows < 0 ? QStringLiteral("?") : QString::number(rows);
}

} // namespace

void Overlays::run()
{
    visitedOverlay();
    for (int visitor = 0; visitor < 3; ++visitor)
        visitorOverlay(visitor);
}

bool Overlays::loadLessons(const QString &teacherCode, ReserveRule rule)
{
    // Entries a teacher's rows do not cover must not keep an earlier
    // teacher's lesson: start from empty entries.
    const SchoolLookups &lookups = m_planner.lookups;
    // Lessons are numbered from 1 through five days: with 7 periods a day, Monday-to-Friday or any
    // other five-day week takes columns 1 to 35.
    const int lastColumn = 5 * lookups.periodsPerDay;
    m_lessons.ensureSize(lastColumn);
    for (int k = 1; k <= lastColumn; ++k)
        m_lessons[k].clear();

    QVector<TimetableQueries::Lesson> rows;
    QString error;
    if (!TimetableQueries::lessons(m_planner.timetableKey(), TimetableQueries::LessonsOf::Teacher, teacherCode, rows,
                                   error)) {
        Messages::failure(m_planner.ui, OverlaysText::tr("تعذرت قراءة حصص المعلم من جدول المدرسة."), error);
        return false;
    }
    for (const TimetableQueries::Lesson &lesson : rows) {
        const int k = lesson.column;
        if (k < 1 || k > lastColumn)
            continue; // outside the school week; reported once at start
        LessonEntry &entry = m_lessons[k];
        const bool reserve = isReservePeriod(lesson.subject);
        // How a reserve period is entered decides what the overlays see. AsFree enters null
        // values; AsWaiting enters the waiting class, which visitorOverlay() later recognises to
        // give ReservePeriod as the reason. Under None a reserve period goes to the last branch,
        // like an ordinary lesson.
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
            // A class code without a known name leaves the class unset, but the subject is still
            // entered. When two rows share a column, the subject of the later one stays.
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

void Overlays::visitedOverlay()
{
    PlanningState &state = m_planner.state;
    // The grid is painted anew: the cell clicked before is no longer what
    // the booking commands would act on.
    m_planner.cells.dropCellSelection();
    const QString teacher = m_planner.visitedTeacher();
    if (teacher.isEmpty()) {
        // Nobody to count for: the counters say so, as at start.
        state.visited.termCount = state.visited.weekCount = QStringLiteral("x");
        return;
    }

    // Strategy lessons and follow-ups lie in the same table as visits, with a marker in place of
    // the first visitor. They are left out so that the counters show visits alone.
    const QVector<Condition> counted{{Schema::Term, m_planner.term()},
                                     {Schema::VisitedTeacher, teacher},
                                     {Schema::TimetableKey, m_planner.timetableKey()},
                                     {Schema::FirstVisitor, Vocabulary::StrategyMarker, Condition::NotEqual},
                                     {Schema::FirstVisitor, Vocabulary::FollowUpMarker, Condition::NotEqual}};
    // Both counters in one read: on a server each read is a round trip.
    int inTerm = -1, inWeek = -1;
    countRowsAndInWeek(VisitsDatabase::ConnectionName, Schema::Bookings, counted, {Schema::Week, m_planner.week()},
                       inTerm, inWeek);
    state.visited.termCount = count(inTerm);
    state.visited.weekCount = count(inWeek);

    state.visited.code = state.visited.list.boundValue().toString();
    if (!loadLessons(state.visited.code, ReserveRule::AsFree))
        return;

    // One query for the whole week: the kind of the first booking per cell.
    QHash<int, QString> firstBookingNames;
    DataSource bookings(VisitsDatabase::ConnectionName);
    // Unlike the counters, this selection keeps strategy lessons and follow-ups, since their
    // markers decide how a cell is painted.
    bookings.setSelection(Schema::Bookings, {{Schema::Term, m_planner.term()},
                                             {Schema::Week, m_planner.week()},
                                             {Schema::VisitedTeacher, teacher},
                                             {Schema::TimetableKey, m_planner.timetableKey()}});
    // Counted before the read, so a failed one is included.
    ++m_planner.bookingQueries;
    if (!bookings.refresh()) {
        Messages::failure(m_planner.ui, OverlaysText::tr("تعذرت قراءة الزيارات من قاعدة البيانات."),
                          bookings.lastError());
        return;
    }
    for (; !bookings.atEnd(); bookings.moveNext()) {
        const QVariant cellNumber = bookings.field(Schema::BkCell);
        if (cellNumber.isNull())
            continue; // a booking of no cell is painted nowhere
        const int cell = cellNumber.toInt();
        // The first row read for a cell wins: if a strategy lesson comes before a visit in cell
        // 12, the cell is painted as a strategy lesson.
        if (!firstBookingNames.contains(cell))
            firstBookingNames.insert(cell, bookings.field(Schema::BkVisitorNames).toString());
    }

    const SchoolLookups &lookups = m_planner.lookups;
    for (int t = 0; t <= lookups.lastCellIndex; ++t) {
        // Two numberings meet here: lessons are looked up by t + 1, but grid cells and bookings by
        // c. Mixing them would paint a lesson or booking in the wrong place. A negative c has no
        // cell in the grid.
        const int c = test_zp(t, lookups.periodsPerDay);
        if (c < 0)
            continue;
        CellState &cell = state.grid.cells[c];
        const LessonEntry &entry = m_lessons[t + 1];
        // This is decided before the bookings are looked up, so a booking in a period where the
        // teacher has no lesson is not painted.
        if (!entry.occupied()) {
            // The cell keeps whatever colour it had.
            cell.status = SlotStatus::Empty;
            cell.lesson.clear();
            cell.enabled = false;
            continue;
        }
        cell.enabled = true;
        cell.second = SecondVisitorMark::None; // its own background again
        cell.lesson.clear();
        const auto booking = firstBookingNames.constFind(c);
        // Only a lesson without a booking shows its class and subject. In a booked cell the text
        // stays empty, and names that are neither marker count as visitors.
        if (booking == firstBookingNames.constEnd()) {
            cell.status = SlotStatus::Lesson;
            cell.lesson = entry.classText.toString() + "\r\n" + lookups.subjectName(entry.subjectValue);
        } else if (booking.value() == Vocabulary::StrategyMarker) {
            cell.status = SlotStatus::HasStrategy;
        } else if (booking.value() == Vocabulary::FollowUpMarker) {
            cell.status = SlotStatus::HasFollowUp;
        } else {
            cell.status = SlotStatus::HasVisitors;
        }
    }
}

void Overlays::visitorOverlay(int visitor)
{
    PlanningState &state = m_planner.state;
    TeacherChoice &choice = state.visitors[visitor];
    state.commands.deleteVisit = false;
    if (visitor == 0)
        state.visited.code = state.visited.list.boundValue().toString();

    const QString name = choice.name();
    const QVector<Condition> counted{{Schema::Term, m_planner.term()},
                                     {Schema::VisitingTeacher, name},
                                     {Schema::TimetableKey, m_planner.timetableKey()}};
    int inTerm = -1, inWeek = -1;
    // This table has one row per visitor of a visit, so a teacher is counted whether he came as
    // first, second or third visitor.
    countRowsAndInWeek(VisitsDatabase::ConnectionName, Schema::BookingVisitors, counted,
                       {Schema::Week, m_planner.week()}, inTerm, inWeek);
    choice.termCount = count(inTerm);
    choice.weekCount = count(inWeek);
    // With nobody chosen, the counts just read mean nothing and are replaced by the same sign the
    // visited teacher's counters use.
    if (name.isEmpty())
        choice.termCount = choice.weekCount = QStringLiteral("x");

    choice.code = choice.list.boundValue().toString();
    // A visitor whose lessons cannot be read is marked nowhere, never free.
    if (!loadLessons(choice.code, state.reservePeriodsFree ? ReserveRule::AsFree : ReserveRule::AsWaiting))
        return;

    const bool chosen = !name.isEmpty();
    const QSet<int> bookedCells = chosen ? cellsBookedFor(name) : QSet<int>{};
    const SchoolLookups &lookups = m_planner.lookups;
    for (int t = 0; t <= lookups.lastCellIndex; ++t) {
        const int c = test_zp(t, lookups.periodsPerDay);
        if (c < 0)
            continue;
        CellState &cell = state.grid.cells[c];
        // A period in which the visited teacher has no lesson is busy for every visitor, because
        // there is nothing to visit.
        const bool busy = cell.status == SlotStatus::Empty || m_lessons[t + 1].occupied();
        // Without a chosen visitor no cell may be marked free; the busy ones are still marked.
        if (!busy && !chosen)
            continue;
        const LessonEntry &lesson = m_lessons[t + 1];
        // The reason speaks of the visitor's own lessons alone. If he is free but the visited
        // teacher has no lesson, the cell is marked busy with the reason None.
        cell.busyBecause[visitor] = !lesson.occupied() ? BusyReason::None
                                    : lesson.classText.toString() == Vocabulary::WaitingClass
                                        ? BusyReason::ReservePeriod
                                        : BusyReason::Lesson;
        // An existing booking does not change the mark: a visitor without a lesson there is marked
        // free even when this is true.
        cell.bookedThere[visitor] = chosen && bookedCells.contains(c);
        switch (visitor) {
        case 0: cell.first = busy ? VisitorMark::Busy : VisitorMark::Free; break;
        case 1: cell.markSecondVisitor(!busy); break;
        case 2: cell.third = busy ? VisitorMark::Busy : VisitorMark::Free; break;
        }
    }
}

QSet<int> Overlays::cellsBookedFor(const QString &teacher)
{
    // Visited, strategy or follow-up teacher in one table, visitor in the
    // other: every booking of the week that already takes his time.
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        R"(SELECT "رقم_الحصة" FROM zearah WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الجدول" = ?
             AND "اسم_المعلم_المزار" = ?
           UNION SELECT "رقم_الحصة" FROM zearah1 WHERE "الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الجدول" = ?
             AND "اسم_المعلم_الزائر" = ?)"));
    // The eight placeholders are bound by position, the same four values for each half of the
    // UNION. Both halves must keep the order term, week, timetable, teacher.
    for (int table = 0; table < 2; ++table) {
        query.addBindValue(m_planner.term());
        query.addBindValue(m_planner.week());
        query.addBindValue(m_planner.timetableKey());
        query.addBindValue(teacher);
    }
    ++m_planner.bookingQueries;
    QSet<int> cells;
    // Only the tooltip reads these: a failed read leaves it silent, and the
    // marks, which come from the lessons, are unchanged.
    if (!query.exec())
        return cells;
    // A null cell is skipped because toInt() would turn it into 0, which is a cell number too.
    while (query.next())
        if (!query.value(0).isNull())
            cells.insert(query.value(0).toInt());
    return cells;
}
