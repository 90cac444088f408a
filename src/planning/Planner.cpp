/*
 * Carries out the planning screen's actions: each one changes the shared `state`, then calls
 * `reload` with a `Change` that decides what is read again and painted. A term change refills the
 * week list and paints the week; a week change only paints it. Painting a week finds its dates and
 * today's row, paints the visited teacher, then the three visitors, and goes on to the week view
 * when the teacher view is not shown. Teacher, timetable and reserve-period changes take shorter
 * paths through the same painting methods. `startUp` must come first, since later painting relies
 * on the time zone it stores.
 */
#include "planning/Planner.h"

#include "data/HijriCalendar.h"
#include "data/SchoolSettings.h"
#include "data/TermWeeks.h"
#include "data/WeekRules.h"
#include "data/WeeksStore.h"
#include "planning/CurrentWeek.h"
#include "data/Store.h"
#include "data/TimetableQueries.h"
#include "data/VisitsDatabase.h"
#include "planning/BookingCheck.h"
#include "planning/GridPainting.h"
#include "planning/Messages.h"
#include "planning/TeacherLessons.h"

#include <QCoreApplication>
#include <QSqlDatabase>

namespace {

// The texts of this file, under its own context for the translation.
struct PlannerText
{
    Q_DECLARE_TR_FUNCTIONS(Planner)
};

// A negative number of rows shows as a question mark, so that it is not taken for zero: -1 gives
// "?", 0 gives "0".
QString count(int rows)
{
    return rows < 0 ? QStringLiteral("?") : QString::number(rows);
}

constexpr TeacherRole kAllRoles[] = {TeacherRole::Visited, TeacherRole::FirstVisitor, TeacherRole::SecondVisitor,
                                     TeacherRole::ThirdVisitor};
constexpr TeacherRole kVisitorRoles[] = {TeacherRole::FirstVisitor, TeacherRole::SecondVisitor,
                                         TeacherRole::ThirdVisitor};

} // namespace

Planner::Planner(UserInterface &userInterface)
    : ui(userInterface)
    , queries(VisitsDatabase::ConnectionName)
    , m_sources(VisitsDatabase::ConnectionName)
    , m_teachers(state, userInterface)
    , m_cells(state, m_sources, queries, lookups, userInterface)
    , m_bookings(state, m_sources, queries, userInterface, betweenBookingRows)
{
}

// Returns false, with the reason in `error` when given, before anything is painted if the settings
// or the lists cannot be read.
bool Planner::startUp(QString *error)
{
    // The answer is dropped: the call notes the change counter as it stands now, for later clicks
    // to be compared with.
    changedByAnotherCopy();
    state.schoolName = lookups.schoolName;
    SchoolSettings::Values settings;
    QString why;
    // The lists are filled only once the settings have been read, so `why` holds the first
    // failure.
    if (!SchoolSettings::read(settings, &why) || !m_teachers.fillLists(&why)) {
        if (error)
            *error = why;
        return false;
    }
    // Set before the first reload, because `paintWeek` works out today's row in this time zone.
    lookups.firstDay = settings.firstDay;
    lookups.timeZone = settings.timeZone;
    reload(Change::Term);
    if (!state.timetable.names.isEmpty())
        chooseTimetable(state.timetable.names.first());
    // Comes last: `currentWeek` accepts only a week found in the list that the term reload has
    // filled.
    if (settings.openAtCurrentWeek)
        goToCurrentWeek();
    return true;
}

// ---- Actions: each changes what the user changed, then reloads once.

void Planner::typeTerm(const QString &text)
{
    // Nothing is reloaded here, so the week list stays as it was until `chooseTerm`; a week
    // painted in between already reads the typed term.
    state.term.text = text;
}

void Planner::chooseTerm(const QString &text)
{
    state.term.text = text;
    reload(Change::Term);
}

// Unlike `chooseWeek`, typing a week also empties the details.
void Planner::typeWeek(const QString &text)
{
    state.week.text = text;
    reload(Change::Week);
}

void Planner::chooseWeek(const QString &text)
{
    state.week.text = text;
    reload(Change::WeekChosen);
}

// Gives an empty name when the weeks cannot be loaded, none of this term's weeks is current, or
// the current one is not in the list on screen.
QString Planner::currentWeek() const
{
    QVector<WeekRecord> weeks;
    if (!WeeksStore(VisitsDatabase::ConnectionName).load(weeks))
        return {};
    // Other terms are removed before the search, so the index found below counts within the
    // shortened list.
    weeks.removeIf([&](const WeekRecord &week) { return !WeekRules::sameTerm(week.term, term()); });
    const int current = CurrentWeek::indexIn(weeks, CurrentWeek::schoolToday(lookups.timeZone));
    return current < 0 || !state.week.items.contains(weeks[current].name) ? QString() : weeks[current].name;
}

// Returns true also when the current week is already shown; it is then not painted again. False
// means there is no current week to go to.
bool Planner::goToCurrentWeek()
{
    const QString week = currentWeek();
    if (week.isEmpty())
        return false;
    if (week != state.week.text)
        chooseWeek(week);
    return true;
}

void Planner::reloadWeeks()
{
    // Kept aside because `readWeekList` replaces the whole list and selects its first week. If the
    // shown week is gone, that first week stays selected.
    const QString shown = state.week.text;
    readWeekList();
    if (state.week.items.contains(shown))
        state.week.text = shown;
    reload(Change::Week);
}

void Planner::bookingsChanged(bool emptyDetails)
{
    reload(emptyDetails ? Change::Week : Change::WeekChosen);
}

void Planner::chooseTimetable(const QString &name)
{
    if (!m_teachers.showTimetable(name))
        return;
    // Empties the teacher lists and the grid but leaves the mode alone, so the teacher view is set
    // afterwards.
    reload(Change::Timetable);
    state.mode = GridMode::Teacher;
}

void Planner::chooseTimetableEntry(int index)
{
    if (!m_teachers.showTimetableEntry(index))
        return;
    reload(Change::Timetable);
    state.mode = GridMode::Teacher;
}

// Empties the teachers and the grid as choosing a timetable does, but keeps the timetable and the
// mode as they are.
void Planner::clickTimetableList()
{
    reload(Change::Timetable);
}

void Planner::chooseTeacher(TeacherRole role, const QString &name)
{
    if (m_teachers.showTeacher(role, name))
        reload(role == TeacherRole::Visited ? Change::VisitedTeacher : Change::Visitor);
}

void Planner::chooseTeacherEntry(TeacherRole role, int index)
{
    if (m_teachers.showTeacherEntry(role, index))
        reload(role == TeacherRole::Visited ? Change::VisitedTeacher : Change::Visitor);
}

void Planner::clearChoice()
{
    state.dropCellSelection();
    emptyTeacherLists();
    // `emptyTeacherLists` clears the grid only when a visited teacher was chosen, so it is cleared
    // here for the other case.
    state.grid.clear();
}

// The choice takes effect in `paintVisitor`; the visited teacher's reserve periods are read as
// free either way.
void Planner::setReservePeriodsFree(bool free)
{
    state.reservePeriodsFree = free;
    reload(Change::ReservePeriods);
}

// Does not clear the grid first; a caller that needs it empty, such as `paintWeek`, does so
// before.
void Planner::repaintTeacherGrid()
{
    paintVisitedTeacher();
    for (int visitor = 0; visitor < 3; ++visitor)
        paintVisitor(visitor);
}

void Planner::showWeek()
{
    reload(Change::WeekView);
}

void Planner::selectCell(int cell)
{
    if (cell < 0 || cell >= WeekGrid::CellCount)
        return;
    // Another copy of the program booked or deleted meanwhile: paint the
    // grid anew before the click decides anything from it.
    if (changedByAnotherCopy())
        reload(Change::WeekChosen);
    m_cells.select(cell);
}

// The order matters: a timetable change empties the teachers, a term change selects the first
// week, and painting the visited teacher drops the selected cell. So the cell comes last.
void Planner::goToBooking(const BookingProblem &booking)
{
    for (int entry = 0; entry < state.timetable.codes.size(); ++entry)
        if (TimetableQueries::timetableKey(state.timetable.codes[entry]) == booking.timetableKey)
            chooseTimetableEntry(entry);
    chooseTerm(booking.term);
    chooseWeek(booking.week);
    chooseTeacher(TeacherRole::Visited, booking.visitedTeacher);
    if (booking.hasCell)
        selectCell(booking.cell);
}

// Each reading replaces the remembered one, so a change is reported once: with 7 remembered and 9
// read the answer is true, and a second call that reads 9 again answers false.
bool Planner::changedByAnotherCopy()
{
    // The false keeps Qt from opening the connection if it is closed.
    const QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
    const qint64 version = Store::of(db).changeCounter(db);
    // The remembered counter is kept when none can be read, so a change is still noticed at the
    // next successful reading.
    if (version < 0)
        return false;
    // With nothing remembered yet there is nothing to compare, and the first reading counts as no
    // change.
    const bool changed = m_dataVersion >= 0 && version != m_dataVersion;
    m_dataVersion = version;
    return changed;
}

void Planner::showOthersChanges()
{
    changedByAnotherCopy(); // seen now: the next click need not paint again
    reload(Change::WeekChosen);
}

// The message comes last, when the grid behind it already shows the outcome.
void Planner::finish(const CommandOutcome &outcome)
{
    if (outcome.rereadBrowsedCell)
        m_cells.rereadBrowsedCell();
    if (outcome.repaint != CommandOutcome::Repaint::None)
        paintWeek(outcome.repaint == CommandOutcome::Repaint::EmptyDetails);
    if (outcome.beep)
        ui.beep();
    if (!outcome.information.isEmpty())
        Messages::information(ui, outcome.information);
}

// ---- What follows from each change.

void Planner::reload(Change change)
{
    switch (change) {
    case Change::Term:
        readWeekList();
        paintWeek(true);
        break;
    case Change::Week: paintWeek(true); break;
    case Change::WeekChosen: paintWeek(false); break;
    case Change::Timetable:
        state.dropCellSelection();
        state.timetableKey = TimetableQueries::timetableKey(state.timetable.boundValue());
        emptyTeacherLists();
        state.grid.clear();
        break;
    case Change::VisitedTeacher:
        // A new visited teacher starts without visitors, on his own lessons.
        for (TeacherRole role : kVisitorRoles)
            m_teachers.showTeacher(role, {});
        // The grid is cleared before painting because `paintVisitedTeacher` returns early for an
        // empty name and would leave the former teacher's cells.
        state.grid.clear();
        paintVisitedTeacher();
        state.emptyDetails();
        // Emptying the visited teacher leaves the mode as it is; only a chosen one brings the
        // teacher view.
        if (!visitedTeacher().isEmpty())
            state.mode = GridMode::Teacher;
        break;
    case Change::Visitor:
        state.commands.deleteVisit = false;
        if (!visitedTeacher().isEmpty())
            repaintTeacherGrid();
        break;
    case Change::ReservePeriods: repaintTeacherGrid(); break;
    case Change::WeekView: paintWeekView(); break;
    }
}

void Planner::readWeekList()
{
    state.week = TermAndWeek::weekList(queries, state.term.text, ui);
    state.week.text = state.week.items.isEmpty() ? QString() : state.week.items.first();
}

void Planner::paintWeek(bool emptyDetails)
{
    if (emptyDetails)
        state.emptyDetails();
    state.grid.clear();
    state.commands.deleteVisit = false;
    const TermAndWeek::ShownWeek shown =
        m_termAndWeek.readWeek(queries, state.term.text, state.week.text, !state.week.items.isEmpty(), ui);
    state.weekDates = shown.dates;
    state.caption = shown.caption;
    // Stays -1 when today cannot be converted or falls on none of the shown week's days.
    state.todayRow = -1;
    if (const std::optional<HijriDate> today = HijriCalendar::fromGregorian(CurrentWeek::schoolToday(lookups.timeZone)))
        for (int day = 0; day < WeekGrid::Days; ++day)
            if (TermWeeks::dateOfDay(state.weekDates, day) == HijriCalendar::text(*today))
                state.todayRow = day;
    repaintTeacherGrid();
    if (!visitedTeacher().isEmpty())
        state.mode = GridMode::Teacher;
    // Asked only after the mode is settled above, since a chosen visited teacher switches to the
    // teacher view.
    if (!state.teacherView())
        paintWeekView();
}

void Planner::paintVisitedTeacher()
{
    // The grid is painted anew: the cell clicked before is no longer what
    // the booking commands would act on.
    state.dropCellSelection();
    const QString teacher = visitedTeacher();
    if (teacher.isEmpty()) {
        // Nobody to count for: the counters say so, as at start.
        state.visited.termCount = state.visited.weekCount = QStringLiteral("x");
        return;
    }
    const ScreenWeek week = state.shownWeek();
    // The counters are filled before the lessons are read, so they are up to date even when the
    // painting below is given up.
    const BookingCounts counts = queries.visitedCounts(week, teacher);
    state.visited.termCount = count(counts.inTerm);
    state.visited.weekCount = count(counts.inWeek);

    state.visited.code = state.visited.list.boundValue().toString();
    CellData lessons;
    QString error;
    if (!loadTeacherLessons(state.timetableKey, state.visited.code, ReserveRule::AsFree, lookups, lessons, &error)) {
        Messages::failure(ui, lessonsUnreadable(), error);
        return;
    }
    QHash<int, QString> firstBookingNames;
    // Without the bookings nothing is painted, as booked lessons would otherwise look unbooked.
    if (!queries.firstBookingPerCell(week, teacher, firstBookingNames, &error)) {
        Messages::failure(ui, PlannerText::tr("تعذرت قراءة الزيارات من قاعدة البيانات."), error);
        return;
    }
    // A visit's outcome is a mark beside its booking: one that cannot be
    // read is said, and the bookings are painted all the same.
    QHash<int, VisitStatus> outcomes;
    if (!firstBookingNames.isEmpty() && !queries.outcomes(week, teacher, outcomes, &error))
        Messages::failure(ui, PlannerText::tr("تعذرت قراءة نتائج الزيارات من قاعدة البيانات."), error);
    GridPainting::paintVisitedTeacher(state.grid, lessons, firstBookingNames, outcomes, lookups);
}

void Planner::paintVisitor(int visitor)
{
    TeacherChoice &choice = state.visitors[visitor];
    state.commands.deleteVisit = false;
    // `paintVisitedTeacher` returns before setting this code when no teacher is chosen, so the
    // first visitor's turn brings it up to date.
    if (visitor == 0)
        state.visited.code = state.visited.list.boundValue().toString();

    const QString name = choice.name();
    const bool chosen = !name.isEmpty();
    if (chosen) {
        const BookingCounts counts = queries.visitorCounts(state.shownWeek(), name);
        choice.termCount = count(counts.inTerm);
        choice.weekCount = count(counts.inWeek);
    } else {
        choice.termCount = choice.weekCount = QStringLiteral("x");
    }

    choice.code = choice.list.boundValue().toString();
    // A visitor whose lessons cannot be read is marked nowhere, never free.
    CellData lessons;
    QString error;
    // Read even with no visitor chosen; `chosen` tells the painting which case it is.
    if (!loadTeacherLessons(state.timetableKey, choice.code,
                            state.reservePeriodsFree ? ReserveRule::AsFree : ReserveRule::AsWaiting, lookups, lessons,
                            &error)) {
        Messages::failure(ui, lessonsUnreadable(), error);
        return;
    }
    const QSet<int> bookedCells = chosen ? queries.cellsBookedFor(state.shownWeek(), name) : QSet<int>{};
    GridPainting::paintVisitor(state.grid, visitor, lessons, chosen, bookedCells, lookups);
}

void Planner::paintWeekView()
{
    state.mode = GridMode::Week;
    state.dropCellSelection();
    state.timetableKey = TimetableQueries::timetableKey(state.timetable.boundValue());
    emptyTeacherLists();

    QHash<int, WeekCellBookings> cells;
    QString error;
    // A failure is told but does not stop the painting: the mode and the lists have already
    // changed to the week view.
    if (!queries.weekCells(state.shownWeek(), cells, &error))
        Messages::failure(ui, PlannerText::tr("تعذرت قراءة زيارات الأسبوع من قاعدة البيانات."), error);
    QHash<int, VisitStatus> outcomes;
    if (!cells.isEmpty() && !queries.outcomes(state.shownWeek(), {}, outcomes, &error))
        Messages::failure(ui, PlannerText::tr("تعذرت قراءة نتائج الزيارات من قاعدة البيانات."), error);
    GridPainting::paintWeek(state.grid, cells, outcomes);
    // Stepping between one cell's bookings is switched off, as the selection was dropped above.
    state.commands.previousBooking = false;
    state.commands.nextBooking = false;
}

// Calls `showTeacher` directly rather than `chooseTeacher`, because `reload` itself comes through
// here and would be entered again. The answer tells whether the visited teacher's list changed.
bool Planner::emptyTeacherLists()
{
    const bool visitedWasChosen = m_teachers.showTeacher(TeacherRole::Visited, {});
    for (TeacherRole role : kVisitorRoles)
        if (m_teachers.showTeacher(role, {}))
            state.commands.deleteVisit = false;
    if (visitedWasChosen) {
        // As when the visited teacher is emptied by hand.
        state.grid.clear();
        state.dropCellSelection();
        state.emptyDetails();
    }
    return visitedWasChosen;
}
