#include "planning/CellSelection.h"

#include "data/Schema.h"
#include "data/Vocabulary.h"
#include "planning/Messages.h"
#include "planning/Planner.h"

#include <QCoreApplication>

namespace {

// The texts of this file, under its own context for the translation.
struct CellSelectionText
{
    Q_DECLARE_TR_FUNCTIONS(CellSelection)
};

QVector<Condition> cellConditions(const Planner &planner, int cell)
{
    return {{Schema::Term, planner.term()},
            {Schema::Week, planner.week()},
            {Schema::CellNumber, cell},
            {Schema::TimetableKey, planner.timetableKey()}};
}

} // namespace

void CellSelection::dropCellSelection()
{
    m_planner.state.commands.dropCellCommands();
    m_planner.state.cellSelected = false;
}

void CellSelection::emptyDetails()
{
    m_planner.state.details = BookingDetails{};
}

void CellSelection::showBooking(const DataSource &source)
{
    auto text = [&](int position) { return source.field(position).toString(); };
    BookingDetails &details = m_planner.state.details;
    details.visitedTeacher = text(Schema::BkVisited);
    details.day = text(Schema::BkDay);
    details.date = text(Schema::BkDate);
    details.period = text(Schema::BkPeriod);
    details.className = text(Schema::BkClass);
    details.subject = text(Schema::BkSubject);
    details.visitors = text(Schema::BkVisitorNames);
    m_planner.state.administrator.text = text(Schema::BkAdministrator);
}

void CellSelection::select(int cell)
{
    if (cell < 0 || cell >= WeekGrid::CellCount)
        return;
    // Another copy of the program booked or deleted meanwhile: paint the
    // grid anew before the click decides anything from it.
    if (m_planner.changedByAnotherCopy())
        m_planner.termAndWeek.weekChange(false);
    PlanningState &state = m_planner.state;
    state.selectedCell = cell;
    state.selectedDay = WeekGrid::dayOf(cell);
    state.details.day = SchoolWeek::storedDayNames(m_planner.lookups.firstDay)[state.selectedDay];
    dropCellSelection();
    state.cellSelected = true;
    state.details.visitors.clear();
    state.visitingElsewhere = {};

    if (!state.teacherView())
        selectInWeekView(cell);
    else if (isTeacherBooking(state.grid.cells[cell].status))
        selectBookedCell(cell);
    else
        selectLesson(cell);
}

void CellSelection::selectInWeekView(int cell)
{
    PlanningState &state = m_planner.state;
    if (!isWeekBooking(state.grid.cells[cell].status)) {
        emptyDetails();
        return;
    }
    DataSource &browse = m_planner.sources.browse;
    browse.setSelection(Schema::Bookings, cellConditions(m_planner, cell));
    if (!browse.refresh()) {
        Messages::failure(m_planner.ui, CellSelectionText::tr("تعذرت قراءة حجوزات هذه الحصة من قاعدة البيانات."),
                          browse.lastError());
        return;
    }
    if (!browse.atEnd())
        showBooking(browse);
    state.commands.previousBooking = false;
    state.commands.nextBooking = browse.rowCount() > 1;
}

void CellSelection::selectBookedCell(int cell)
{
    PlanningState &state = m_planner.state;
    QVector<Condition> conditions = cellConditions(m_planner, cell);
    conditions << Condition{Schema::VisitedTeacher, m_planner.visitedTeacher()};
    DataSource &bookings = m_planner.sources.bookings;
    DataSource &visitors = m_planner.sources.visitors;
    bookings.setSelection(Schema::Bookings, conditions);
    visitors.setSelection(Schema::BookingVisitors, conditions);
    if (!bookings.refresh() || !visitors.refresh()) {
        Messages::failure(m_planner.ui, CellSelectionText::tr("تعذرت قراءة حجز هذه الحصة من قاعدة البيانات."),
                          bookings.lastError() + visitors.lastError());
        return;
    }
    if (bookings.atEnd())
        return; // the booking was removed meanwhile: nothing to act on
    showBooking(bookings);
    const QString kind = state.details.visitors;
    if (kind == Vocabulary::StrategyMarker)
        state.commands.deleteStrategy = true;
    else if (kind == Vocabulary::FollowUpMarker)
        state.commands.deleteFollowUp = true;
    else
        state.commands.deleteVisit = true;
    state.commands.reassignAdministrator = true;
}

void CellSelection::selectLesson(int cell)
{
    PlanningState &state = m_planner.state;
    const CellState &clicked = state.grid.cells[cell];
    // A free lesson: check each visitor whose free mark the cell carries.
    bool checked = true;
    for (int v = 0; v < 3; ++v) {
        if (!visitorFree(clicked, v))
            continue;
        const QString name = state.visitors[v].name();
        QVector<Condition> conditions = cellConditions(m_planner, cell);
        conditions << Condition{Schema::VisitingTeacher, name};
        DataSource &visitors = m_planner.sources.visitors;
        visitors.setSelection(Schema::BookingVisitors, conditions);
        if (!visitors.refresh()) {
            // A check that could not run does not call the visitor free.
            Messages::failure(m_planner.ui,
                              CellSelectionText::tr("تعذر التحقق من ارتباطات الزائر %1 في هذه الحصة.").arg(name),
                              visitors.lastError());
            checked = false;
            continue;
        }
        if (visitors.atEnd()) {
            state.details.visitors += name + "\r\n";
            continue;
        }
        state.visitingElsewhere[v] = visitors.field(Schema::BkVisited).toString();
        Messages::clash(m_planner.ui, CellSelectionText::tr(" ( الاستاذ/ ") + name
                                          + CellSelectionText::tr(" ) مشغول فى هذه الحصة فى زيارة")
                                          + CellSelectionText::tr(" ( الاستاذ/ ") + state.visitingElsewhere[v]
                                          + CellSelectionText::tr(" ) انصحك بتغير الاسبوع"));
        state.commands.addVisit = false;
    }
    // A cell without a lesson of the visited teacher (cleared by the clear
    // command or a timetable click) has nothing a booking could record.
    const bool holdsLesson = !m_planner.visitedTeacher().isEmpty() && clicked.status != SlotStatus::Empty;
    if (holdsLesson && checked && !state.details.visitors.isEmpty()) {
        state.commands.addVisit = true;
    } else if (holdsLesson && checked) {
        state.commands.addStrategy = true;
        state.commands.addFollowUp = true;
    }

    state.details.period = Vocabulary::periodCaptions()[cell - WeekGrid::Periods * state.selectedDay];

    state.visited.code = state.visited.list.boundValue().toString();
    m_planner.overlays.loadLessons(state.visited.code, Overlays::ReserveRule::None);
    const CellData &lessons = m_planner.overlays.lessons();
    const int t = test_zp2(cell, state.selectedDay, m_planner.lookups.periodsPerDay);
    if (lessons.contains(t + 1)) {
        state.details.className = lessons[t + 1].classText.toString();
        state.details.subject = m_planner.lookups.subjectName(lessons[t + 1].subjectValue);
    }
    state.details.visitedTeacher = m_planner.visitedTeacher();

    double term = 0;
    DataSource &weeks = m_planner.sources.weeks;
    if (m_planner.termAndWeek.termNumber(term) && weeks.refresh()) {
        for (; !weeks.atEnd(); weeks.moveNext()) {
            const QVariant rowTerm = weeks.field(Schema::WeekTerm);
            if (!rowTerm.isNull() && rowTerm.toDouble() == term) {
                state.details.date = m_planner.cellDate();
                break;
            }
        }
    }
}

void CellSelection::previousBooking()
{
    DataSource &browse = m_planner.sources.browse;
    CommandStates &commands = m_planner.state.commands;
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

void CellSelection::nextBooking()
{
    DataSource &browse = m_planner.sources.browse;
    CommandStates &commands = m_planner.state.commands;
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

void CellSelection::rereadBrowsedCell()
{
    CommandStates &commands = m_planner.state.commands;
    if (!commands.previousBooking && !commands.nextBooking)
        return;
    DataSource &browse = m_planner.sources.browse;
    commands.previousBooking = false;
    commands.nextBooking = browse.refresh() && browse.rowCount() > 1;
}
