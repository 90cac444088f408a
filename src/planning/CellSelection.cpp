// A click on a grid cell: the booking fields, the visitors' clash check,
// the commands it enables, and the date of the clicked day.
#include "planning/Planner.h"

#include "gui/MainFormInventory.h"
#include "data/Schema.h"

namespace {

const QStringList kTeacherViewBooked{"المعلم لديه متابعة ادارية", "المعلم لديه استراتيجية", "المعلم لديه زوار"};
const QStringList kWeekViewBooked{"مشتركه", "متابعة ادارية", "درس فى الاستراتيجية", "توجد زيارة"};

} // namespace

void Planner::selectCell(int cell)
{
    if (cell < 0 || cell >= WeekGrid::CellCount)
        return;
    selectedCell = cell;
    selectedDay = WeekGrid::dayOf(cell);
    form["Text3"].text = dayNames()[selectedDay];
    dropCellSelection();
    setText4({});

    const CellRecord &record = grid.cells[cell];
    if (!teacherView()) {
        if (!kWeekViewBooked.contains(record.text)) {
            emptyDetailBoxes();
            return;
        }
        m_browse.setSelection(Schema::Bookings, cellConditions(cell));
        m_browse.refresh();
        if (!m_browse.atEnd())
            showBooking(m_browse);
        form.disable("Command6_0");
        form.enable("Command6_1", m_browse.rowCount() > 1);
        return;
    }

    if (kTeacherViewBooked.contains(record.text)) {
        QVector<Condition> conditions = cellConditions(cell);
        conditions << Condition{Schema::VisitedTeacher, visitedTeacher()};
        m_bookings.setSelection(Schema::Bookings, conditions);
        m_bookings.refresh();
        m_visitors.setSelection(Schema::BookingVisitors, conditions);
        m_visitors.refresh();
        if (m_bookings.atEnd())
            return; // the booking was removed meanwhile: nothing to act on
        showBooking(m_bookings);
        const QString kind = form.text("Text4");
        if (kind == Schema::StrategyMarker)
            form.enable("Command17");
        else if (kind == Schema::FollowUpMarker)
            form.enable("Command19");
        else
            form.enable("Command4");
        form.enable("Command22");
        return;
    }

    // A free lesson: check each visitor whose free mark the cell carries.
    const bool marked[3] = {record.textColour == Colors::FreeRed, record.background == Colors::FreeThisWeek,
                            record.flat};
    const char *lists[3] = {"DataCombo2", "DataCombo3", "DataCombo4"};
    for (int v = 0; v < 3; ++v) {
        if (!marked[v])
            continue;
        const QString name = form.text(lists[v]);
        QVector<Condition> conditions = cellConditions(cell);
        conditions << Condition{Schema::VisitingTeacher, name};
        m_visitors.setSelection(Schema::BookingVisitors, conditions);
        m_visitors.refresh();
        if (m_visitors.atEnd()) {
            setText4(form.text("Text4") + name + "\r\n");
            continue;
        }
        MessageRequest clash;
        clash.title = QStringLiteral("تحذير");
        clash.text = QStringLiteral(" ( الاستاذ/ ") + name + QStringLiteral(" ) مشغول فى هذه الحصة فى زيارة")
                     + QStringLiteral(" ( الاستاذ/ ") + m_visitors.field(Schema::BkVisited).toString()
                     + QStringLiteral(" ) انصحك بتغير الاسبوع");
        m_ui.message(clash);
        form.disable("Command2");
    }
    // A cell without a lesson of the visited teacher (cleared by the clear
    // command or a timetable click) has nothing a booking could record.
    const bool holdsLesson = !visitedTeacher().isEmpty() && !record.text.isEmpty();
    if (holdsLesson && !form.text("Text4").isEmpty()) {
        form.enable("Command2");
    } else if (holdsLesson) {
        form.enable("Command16");
        form.enable("Command20");
    }

    form["Text5"].text = periodCaptions()[cell - WeekGrid::Periods * selectedDay];

    form["Text2"].text = form.boundValue("DataCombo1").toString();
    loadLessons(form["Text2"].text, ReserveRule::None);
    const int t = test_zp2(cell, selectedDay, lookups.periodsPerDay);
    if (cellData.contains(t + 1)) {
        const LessonEntry &entry = cellData[t + 1];
        form["Text7"].text = entry.classText.toString();
        form["Text6"].text = lookups.subjectName(entry.subjectValue);
    }
    setText12(visitedTeacher());

    bool ok = false;
    const double termValue = termNumber(ok);
    if (ok && m_weeks.refresh()) {
        for (; !m_weeks.atEnd(); m_weeks.moveNext()) {
            const QVariant rowTerm = m_weeks.field(Schema::WeekTerm);
            if (!rowTerm.isNull() && rowTerm.toDouble() == termValue) {
                form["Text13"].text = cellDate();
                break;
            }
        }
    }
}

void Planner::dropCellSelection()
{
    for (const QString &command : MainForm::bookingCommands())
        form.disable(command);
}

QString Planner::cellDate() const
{
    int parts[6];
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        parts[i] = weekDates[i].toString().toInt(&ok);
        if (weekDates[i].isNull() || !ok)
            return {}; // a week without its dates has no date to give
    }
    const auto [startDay, startMonth, startYear, endDay, endMonth, endYear] =
        std::tuple(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    int year = startYear, month = startMonth, day = startDay + selectedDay;
    if (startDay >= endDay) {
        // The week runs into the next month, whose predecessor has 29 or 30 days.
        const int firstMonthLength = (30 - startDay) + endDay == 4 ? 30 : 29;
        if (startDay + selectedDay > firstMonthLength) {
            year = endYear;
            month = endMonth;
            day = startDay + selectedDay - firstMonthLength;
        }
    }
    return QStringLiteral("%1/%2/%3")
        .arg(year, 4, 10, QChar('0'))
        .arg(month, 2, 10, QChar('0'))
        .arg(day, 2, 10, QChar('0'));
}
