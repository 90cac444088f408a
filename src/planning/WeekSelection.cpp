// Term and week: the week list, the week-change handling and its caption.
#include "planning/Planner.h"

#include "data/Schema.h"

namespace {

const QString kNoWeeksCaption = QStringLiteral(" هذا الفصل الدراسي لم تسجل له اسابيع فى معارف");
const QString kMissingDatesCaption = QStringLiteral(" لم تسجل تاريخ هذا الاسبوع فى معارف ");

QString datePart(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

} // namespace

// Only the text changes here; the week list stays as it was until fillWeekList() runs.
void Planner::typeTerm(const QString &text)
{
    form["Combo2"].text = text;
}

void Planner::chooseTerm(const QString &text)
{
    form["Combo2"].text = text;
    fillWeekList();
}

void Planner::fillWeekList()
{
    ControlState &weeks = form["Combo1"];
    weeks.items.clear();
    bool ok = false;
    const double termValue = termNumber(ok);
    // A term box that holds no number is a term without weeks.
    if (ok && m_weeks.refresh()) {
        for (; !m_weeks.atEnd(); m_weeks.moveNext()) {
            const QVariant rowTerm = m_weeks.field(Schema::WeekTerm);
            if (!rowTerm.isNull() && rowTerm.toDouble() == termValue)
                weeks.items << m_weeks.field(Schema::WeekName).toString();
        }
    }
    // Selecting the first week, or none, goes through weekChange(true), so the detail boxes are
    // emptied too.
    setWeekText(weeks.items.isEmpty() ? QString() : weeks.items.first());
}

void Planner::setWeekText(const QString &text)
{
    form["Combo1"].text = text;
    weekChange(true);
}

void Planner::chooseWeek(const QString &text)
{
    form["Combo1"].text = text;
    weekChange(false);
}

// chooseWeek() keeps the detail boxes, while setWeekText() has them emptied. The grid is cleared
// before runOverlays(), and the dates are read before the caption is built from them.
void Planner::weekChange(bool clearDetails)
{
    if (clearDetails)
        emptyDetailBoxes();
    grid.clear();
    form.disable("Command4");

    bool ok = false;
    const double termValue = termNumber(ok);
    const QString weekName = week().trimmed();
    if (ok && m_weeks.refresh()) {
        for (; !m_weeks.atEnd(); m_weeks.moveNext()) {
            const QVariant rowTerm = m_weeks.field(Schema::WeekTerm);
            if (rowTerm.isNull() || rowTerm.toDouble() != termValue
                || m_weeks.field(Schema::WeekName).toString() != weekName)
                continue;
            // Fields 3 to 8 hold the week's first date in parts 0 to 2 and its last date in parts
            // 3 to 5. The loop does not stop at a match, so the last matching row wins.
            for (int part = 0; part < 6; ++part)
                weekDates[part] = m_weeks.field(3 + part);
        }
    }
    const QString start = datePart(weekDates[0]) + " / " + datePart(weekDates[1]) + " / " + datePart(weekDates[2]);
    const QString end = datePart(weekDates[3]) + " / " + datePart(weekDates[4]) + " / " + datePart(weekDates[5]);
    // The empty list is tested first: a term without weeks gets its own caption, not the one about
    // missing dates.
    if (form["Combo1"].items.isEmpty())
        form.caption = kNoWeeksCaption;
    else if (weekDatesComplete())
        form.caption = QStringLiteral("Talvoris (الاصدار الرابع) هذا الاسبوع يبدا من تاريخ ") + start
                       + QStringLiteral(" وحتى تاريخ ") + end;
    else
        form.caption = kMissingDatesCaption;

    runOverlays();
    if (!visitedTeacher().isEmpty())
        form.enable("Command7");
    if (!teacherView())
        showWeek();
}
