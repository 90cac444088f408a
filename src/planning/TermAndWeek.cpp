#include "planning/TermAndWeek.h"

#include "data/Schema.h"
#include "data/VisitsDatabase.h"
#include "planning/Messages.h"
#include "planning/Planner.h"

#include <QCoreApplication>

namespace {

QString datePart(const QVariant &value)
{
    return value.isNull() ? QString() : value.toString();
}

// The texts of this file, under its own context for the translation.
struct TermAndWeekText
{
    Q_DECLARE_TR_FUNCTIONS(TermAndWeek)
};

} // namespace

void TermAndWeek::typeTerm(const QString &text)
{
    m_planner.state.term.text = text;
}

void TermAndWeek::chooseTerm(const QString &text)
{
    m_planner.state.term.text = text;
    fillWeekList();
}

bool TermAndWeek::termNumber(double &number) const
{
    bool ok = false;
    number = m_planner.term().trimmed().toDouble(&ok);
    return ok;
}

void TermAndWeek::reloadWeeks()
{
    const QString shown = m_planner.week();
    fillWeekList();
    if (shown != m_planner.week() && m_planner.state.week.items.contains(shown))
        chooseWeek(shown);
}

bool TermAndWeek::termHasWeek(const QString &week, QString &error) const
{
    double term = 0;
    if (!termNumber(term))
        return false;
    DataSource weeks(VisitsDatabase::ConnectionName);
    weeks.setTable(Schema::Weeks);
    if (!weeks.refresh()) {
        error = weeks.lastError();
        return false;
    }
    for (; !weeks.atEnd(); weeks.moveNext()) {
        const QVariant rowTerm = weeks.field(Schema::WeekTerm);
        if (!rowTerm.isNull() && rowTerm.toDouble() == term && weeks.field(Schema::WeekName).toString() == week)
            return true;
    }
    return false;
}

void TermAndWeek::fillWeekList()
{
    EditableList &weeks = m_planner.state.week;
    weeks.items.clear();
    double term = 0;
    DataSource &source = m_planner.sources.weeks;
    // A term box that holds no number is a term without weeks.
    if (termNumber(term)) {
        if (!source.refresh())
            Messages::failure(m_planner.ui, TermAndWeekText::tr("تعذرت قراءة أسابيع الفصل من قاعدة البيانات."),
                              source.lastError());
        for (; !source.atEnd(); source.moveNext()) {
            const QVariant rowTerm = source.field(Schema::WeekTerm);
            if (!rowTerm.isNull() && rowTerm.toDouble() == term)
                weeks.items << source.field(Schema::WeekName).toString();
        }
    }
    typeWeek(weeks.items.isEmpty() ? QString() : weeks.items.first());
}

void TermAndWeek::typeWeek(const QString &text)
{
    m_planner.state.week.text = text;
    weekChange(true);
}

void TermAndWeek::chooseWeek(const QString &text)
{
    m_planner.state.week.text = text;
    weekChange(false);
}

void TermAndWeek::weekChange(bool clearDetails)
{
    PlanningState &state = m_planner.state;
    if (clearDetails)
        m_planner.cells.emptyDetails();
    state.grid.clear();
    state.commands.deleteVisit = false;

    double term = 0;
    const QString weekName = m_planner.week().trimmed();
    DataSource &source = m_planner.sources.weeks;
    // The dates are written only from a week of that name: a name that
    // matches none leaves their places in the caption empty and gives its
    // days no date. (The caption still asks whether the last dates found
    // were complete, as it always has.)
    QString start, end;
    weekDates = {};
    if (termNumber(term)) {
        if (!source.refresh())
            Messages::failure(m_planner.ui, TermAndWeekText::tr("تعذرت قراءة أسابيع الفصل من قاعدة البيانات."),
                              source.lastError());
        for (; !source.atEnd(); source.moveNext()) {
            const QVariant rowTerm = source.field(Schema::WeekTerm);
            if (rowTerm.isNull() || rowTerm.toDouble() != term || source.field(Schema::WeekName).toString() != weekName)
                continue;
            for (int part = 0; part < 6; ++part)
                weekDates[part] = source.field(3 + part);
            start = datePart(weekDates[0]) + " / " + datePart(weekDates[1]) + " / " + datePart(weekDates[2]);
            end = datePart(weekDates[3]) + " / " + datePart(weekDates[4]) + " / " + datePart(weekDates[5]);
            m_lastDatesFound = weekDates;
        }
    }
    if (state.week.items.isEmpty())
        state.caption = TermAndWeekText::tr(" هذا الفصل الدراسي لم تسجل له اسابيع فى معارف");
    else if (lastDatesComplete())
        state.caption = TermAndWeekText::tr("Talvoris (الاصدار الرابع) هذا الاسبوع يبدا من تاريخ ") + start
                        + TermAndWeekText::tr(" وحتى تاريخ ") + end;
    else
        state.caption = TermAndWeekText::tr(" لم تسجل تاريخ هذا الاسبوع فى معارف ");

    m_planner.overlays.run();
    if (!m_planner.visitedTeacher().isEmpty())
        state.mode = GridMode::Teacher;
    if (!state.teacherView())
        m_planner.weekView.show();
}

bool TermAndWeek::lastDatesComplete() const
{
    for (const QVariant &part : m_lastDatesFound)
        if (part.isNull() || part.toString().isEmpty())
            return false;
    return true;
}

QString TermAndWeek::cellDate(int selectedDay) const
{
    return dateOfDay(weekDates, selectedDay);
}

QString TermAndWeek::dateOfDay(const std::array<QVariant, 6> &weekDates, int selectedDay)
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
