/*
 * Turns a click on a grid cell into the detail fields and the commands that may act on it.
 * select() records the cell in the shared planning state and then takes one of three paths: the
 * bookings of a cell in the week view, the teacher's own booking, or a lesson still without one.
 * The week path leaves its rows and cursor in the browse source, and previousBooking(),
 * nextBooking() and rereadBrowsedCell() continue from there.
 */
#include "planning/CellSelection.h"

#include "data/Schema.h"
#include "data/SchoolLookups.h"
#include "data/ScreenQueries.h"
#include "data/TermWeeks.h"
#include "data/Vocabulary.h"
#include "planning/Messages.h"
#include "planning/PlanningState.h"
#include "planning/ScreenSources.h"
#include "planning/TeacherLessons.h"
#include "planning/TermAndWeek.h"

#include <QCoreApplication>

namespace {

// The texts of this file, under its own context for the translation.
struct CellSelectionText
{
    Q_DECLARE_TR_FUNCTIONS(CellSelection)
};

// These four conditions match the cell for every teacher; callers that want one teacher's rows
// append that condition themselves.
QVector<Condition> cellConditions(const PlanningState &state, int cell)
{
    return {{Schema::Term, state.term.text},
            {Schema::Week, state.week.text},
            {Schema::CellNumber, cell},
            {Schema::TimetableKey, state.timetableKey}};
}

} // namespace

// Reads the source's current row, so the caller first makes sure that the cursor stands on one.
// The administrator goes to its own field of the state, not into the details.
void CellSelection::showBooking(const DataSource &source)
{
    auto text = [&](int position) { return source.field(position).toString(); };
    BookingDetails &details = m_state.details;
    details.visitedTeacher = text(Schema::BkVisited);
    details.day = text(Schema::BkDay);
    details.date = text(Schema::BkDate);
    details.period = text(Schema::BkPeriod);
    details.className = text(Schema::BkClass);
    details.subject = text(Schema::BkSubject);
    details.visitors = text(Schema::BkVisitorNames);
    m_state.administrator.text = text(Schema::BkAdministrator);
}

void CellSelection::select(int cell)
{
    // A cell outside the grid leaves the earlier selection untouched and never reaches the array
    // access below.
    if (cell < 0 || cell >= WeekGrid::CellCount)
        return;
    m_state.selectedCell = cell;
    m_state.selectedDay = WeekGrid::dayOf(cell);
    m_state.details.day = SchoolWeek::storedDayNames(m_lookups.firstDay)[m_state.selectedDay];
    // The flag is set after this call, so the new cell ends up selected whatever the call resets.
    m_state.dropCellSelection();
    m_state.cellSelected = true;
    // selectLesson() appends to this text and later tests whether it is empty, so it has to start
    // empty for each click.
    m_state.details.visitors.clear();
    m_state.visitingElsewhere = {};

    if (!m_state.teacherView())
        selectInWeekView(cell);
    else if (isTeacherBooking(m_state.grid.cells[cell].status))
        selectBookedCell(cell);
    else
        selectLesson(cell);
}

void CellSelection::selectInWeekView(int cell)
{
    if (!isWeekBooking(m_state.grid.cells[cell].status)) {
        m_state.emptyDetails();
        return;
    }
    DataSource &browse = m_sources.browse;
    browse.setSelection(Schema::Bookings, cellConditions(m_state, cell));
    if (!browse.refresh()) {
        Messages::failure(m_ui, CellSelectionText::tr("تعذرت قراءة حجوزات هذه الحصة من قاعدة البيانات."),
                          browse.errorMessage());
        return;
    }
    if (!browse.atEnd())
        showBooking(browse);
    // The first row is shown, so nothing lies before it; with three rows only the next command is
    // turned on.
    m_state.commands.previousBooking = false;
    m_state.commands.nextBooking = browse.rowCount() > 1;
}

void CellSelection::selectBookedCell(int cell)
{
    QVector<Condition> conditions = cellConditions(m_state, cell);
    conditions << Condition{Schema::VisitedTeacher, m_state.visited.name()};
    DataSource &bookings = m_sources.bookings;
    DataSource &visitors = m_sources.visitors;
    bookings.setSelection(Schema::Bookings, conditions);
    visitors.setSelection(Schema::BookingVisitors, conditions);
    if (!bookings.refresh() || !visitors.refresh()) {
        Messages::failure(m_ui, CellSelectionText::tr("تعذرت قراءة حجز هذه الحصة من قاعدة البيانات."),
                          bookings.errorMessage() + visitors.errorMessage());
        return;
    }
    // The grid may still show a booking that the database no longer holds; returning here leaves
    // the delete commands as they were.
    if (bookings.atEnd())
        return; // the booking was removed meanwhile: nothing to act on
    showBooking(bookings);
    // The visitors column holds a marker instead of names for a strategy lesson or a follow-up, so
    // its text decides which delete command is turned on.
    const QString kind = m_state.details.visitors;
    if (kind == Vocabulary::StrategyMarker)
        m_state.commands.deleteStrategy = true;
    else if (kind == Vocabulary::FollowUpMarker)
        m_state.commands.deleteFollowUp = true;
    else
        m_state.commands.deleteVisit = true;
    m_state.commands.reassignAdministrator = true;
}

// Fills the details of a cell that is not booked and decides which bookings it can take. The
// visitor rows of the cell tell which marked visitors are really free; the class, subject and date
// are then looked up separately.
void CellSelection::selectLesson(int cell)
{
    PlanningState &state = m_state;
    const CellState &clicked = state.grid.cells[cell];
    // A free lesson: check each visitor whose free mark the cell carries.
    bool checked = true;
    // The index is shared by the free marks, the visitors and visitingElsewhere, so a clash is
    // stored under the visitor it concerns.
    for (int v = 0; v < 3; ++v) {
        if (!visitorFree(clicked, v))
            continue;
        const QString name = state.visitors[v].name();
        QVector<Condition> conditions = cellConditions(state, cell);
        conditions << Condition{Schema::VisitingTeacher, name};
        DataSource &visitors = m_sources.visitors;
        visitors.setSelection(Schema::BookingVisitors, conditions);
        if (!visitors.refresh()) {
            // A check that could not run does not call the visitor free.
            Messages::failure(m_ui, CellSelectionText::tr("تعذر التحقق من ارتباطات الزائر %1 في هذه الحصة.").arg(name),
                              visitors.errorMessage());
            checked = false;
            continue;
        }
        // No row means that the visitor has no booking in this cell, so the name joins the list,
        // one per line.
        if (visitors.atEnd()) {
            state.details.visitors += name + "\r\n";
            continue;
        }
        state.visitingElsewhere[v] = visitors.field(Schema::BkVisited).toString();
        Messages::clash(m_ui, CellSelectionText::tr(" ( الاستاذ/ ") + name
                                  + CellSelectionText::tr(" ) مشغول فى هذه الحصة فى زيارة")
                                  + CellSelectionText::tr(" ( الاستاذ/ ") + state.visitingElsewhere[v]
                                  + CellSelectionText::tr(" ) انصحك بتغير الاسبوع"));
        state.commands.addVisit = false;
    }
    // A cell without a lesson of the visited teacher (cleared by the clear
    // command or a timetable click) has nothing a booking could record.
    const bool holdsLesson = !state.visited.name().isEmpty() && clicked.status != SlotStatus::Empty;
    // If one of three marked visitors is busy, the other two names remain and a visit is offered
    // for them. Without a free visitor, a strategy lesson or follow-up is offered instead. After a
    // failed check neither branch runs.
    if (holdsLesson && checked && !state.details.visitors.isEmpty()) {
        state.commands.addVisit = true;
    } else if (holdsLesson && checked) {
        state.commands.addStrategy = true;
        state.commands.addFollowUp = true;
    }

    // Subtracting the cells of the earlier days leaves the position within the day: if a day had 8
    // periods, cell 19 on day 2 would give 19 - 16 = 3, the fourth caption.
    state.details.period = Vocabulary::periodCaptions()[cell - WeekGrid::Periods * state.selectedDay];

    state.visited.code = state.visited.list.boundValue().toString();
    CellData lessons;
    QString error;
    if (!loadTeacherLessons(state.timetableKey, state.visited.code, ReserveRule::None, m_lookups, lessons, &error))
        Messages::failure(m_ui, lessonsUnreadable(), error);
    const int t = test_zp2(cell, state.selectedDay, m_lookups.periodsPerDay);
    // The lessons are keyed one above the computed index; when the key is missing, class and
    // subject stay as they were.
    if (lessons.contains(t + 1)) {
        state.details.className = lessons[t + 1].classText.toString();
        state.details.subject = m_lookups.subjectName(lessons[t + 1].subjectValue);
    }
    state.details.visitedTeacher = state.visited.name();

    // The day's date, once the term has weeks at all.
    double term = 0;
    QVector<TermWeek> weeks;
    // The conditions run from left to right: the term must parse as a number before its weeks are
    // read. A failed read gives no message here and leaves the date unset by this step.
    if (TermAndWeek::termNumber(state.term.text, term) && m_queries.termWeeks(term, weeks, nullptr) && !weeks.isEmpty())
        state.details.date = TermWeeks::dateOfDay(state.weekDates, state.selectedDay);
}

// Moves back one row, shows it, then looks one row further to learn whether the command can stay
// on. From the second of three rows it shows the first, steps before it, turns the command off and
// steps forward again, so the cursor always ends on the shown row.
void CellSelection::previousBooking()
{
    DataSource &browse = m_sources.browse;
    CommandStates &commands = m_state.commands;
    if (browse.atBeginning())
        return;
    browse.movePrevious();
    if (browse.atBeginning()) {
        // Nothing before the shown row: stay on it.
        browse.moveNext();
        commands.previousBooking = false;
        return;
    }
    commands.nextBooking = true;
    showBooking(browse);
    browse.movePrevious();
    if (browse.atBeginning())
        commands.previousBooking = false;
    browse.moveNext();
}

// The mirror of previousBooking(): with two rows it shows the second, steps past the end, turns
// the next command off and steps back onto the shown row.
void CellSelection::nextBooking()
{
    DataSource &browse = m_sources.browse;
    CommandStates &commands = m_state.commands;
    if (browse.atEnd())
        return;
    browse.moveNext();
    if (browse.atEnd()) {
        browse.movePrevious();
        commands.nextBooking = false;
        return;
    }
    commands.previousBooking = true;
    showBooking(browse);
    browse.moveNext();
    if (browse.atEnd())
        commands.nextBooking = false;
    browse.movePrevious();
}

// Does nothing unless a browsing command is on. Otherwise it runs the same selection again and
// sets the commands as for a first row; the detail fields are not rewritten here.
void CellSelection::rereadBrowsedCell()
{
    CommandStates &commands = m_state.commands;
    if (!commands.previousBooking && !commands.nextBooking)
        return;
    DataSource &browse = m_sources.browse;
    commands.previousBooking = false;
    // A failed read counts like a single row and leaves both commands off.
    commands.nextBooking = browse.refresh() && browse.rowCount() > 1;
}
