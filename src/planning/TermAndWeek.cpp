/*
 * Reads a term's weeks and turns them into list entries, captions and dates. The term arrives as
 * text and passes termNumber first; text that is no number counts as a term without weeks and is
 * not queried. A week's six date parts are day, month, year of its start, then the same of its
 * end. The object remembers the dates of the last week found, and readWeek's caption depends on
 * them from one call to the next.
 */
#include "planning/TermAndWeek.h"

#include "data/HijriCalendar.h"

#include "data/ScreenQueries.h"
#include "data/TermWeeks.h"
#include "planning/Messages.h"

#include <QCoreApplication>
#include <algorithm>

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

// The term's weeks; a failed read is said and gives none.
QVector<TermWeek> weeksOf(const ScreenQueries &queries, double term, UserInterface &ui)
{
    QVector<TermWeek> weeks;
    QString error;
    if (!queries.termWeeks(term, weeks, &error))
        Messages::failure(ui, TermAndWeekText::tr("تعذرت قراءة أسابيع الفصل من قاعدة البيانات."), error);
    return weeks;
}

} // namespace

// Surrounding spaces are ignored. On false the number is 0 and must not be used as a term.
bool TermAndWeek::termNumber(const QString &term, double &number)
{
    bool ok = false;
    number = term.trimmed().toDouble(&ok);
    return ok;
}

QStringList TermAndWeek::weekNames(const ScreenQueries &queries, const QString &term, UserInterface &ui)
{
    QStringList names;
    double number = 0;
    // A term box that holds no number is a term without weeks.
    if (termNumber(term, number))
        for (const TermWeek &week : weeksOf(queries, number, ui))
            names << week.name;
    return names;
}

namespace {

// Pass 0 for the start and 3 for the end. The parts lie as day, month, year while HijriDate takes
// the year first, hence the descending offsets. A part that is no number, or a day the calendar
// does not have, gives no date.
std::optional<HijriDate> dateFrom(const std::array<QVariant, 6> &parts, int first)
{
    bool dayOk = false, monthOk = false, yearOk = false;
    const HijriDate date{parts[first + 2].toInt(&yearOk), parts[first + 1].toInt(&monthOk), parts[first].toInt(&dayOk)};
    if (!dayOk || !monthOk || !yearOk || !HijriCalendar::exists(date))
        return std::nullopt;
    return date;
}

// Pads both to two digits: day 3 of month 9 gives 03/09.
QString dayAndMonth(const HijriDate &date)
{
    return QStringLiteral("%1/%2").arg(date.day, 2, 10, QLatin1Char('0')).arg(date.month, 2, 10, QLatin1Char('0'));
}

} // namespace

// Items, notes and hints are parallel lists: every week adds exactly one entry to each.
EditableList TermAndWeek::weekList(const ScreenQueries &queries, const QString &term, UserInterface &ui)
{
    EditableList list;
    double number = 0;
    if (!termNumber(term, number))
        return list;
    for (const TermWeek &week : weeksOf(queries, number, ui)) {
        list.items << week.name;
        const std::optional<HijriDate> start = dateFrom(week.dates, 0), end = dateFrom(week.dates, 3);
        if (!start || !end) {
            // Empty entries hold the places, so the notes and hints of later weeks stay beside
            // their own names.
            list.itemNotes << QString();
            list.itemHints << QString();
            continue;
        }
        // Dates read left to right inside the right-to-left list.
        const QString hijri = start->year == end->year
                                  ? dayAndMonth(*start) + QStringLiteral(" – ") + dayAndMonth(*end) + QLatin1Char('/')
                                        + QString::number(end->year)
                                  : HijriCalendar::text(*start) + QStringLiteral(" – ") + HijriCalendar::text(*end);
        // The two characters are a left-to-right isolate and its end. Within one year the year is
        // written once, as in 01/02 – 05/02/1445; a week across two years shows both dates in
        // full.
        list.itemNotes << QChar(0x2066) + hijri + QChar(0x2069) + TermAndWeekText::tr(" هـ");
        const std::optional<QDate> from = HijriCalendar::toGregorian(*start), to = HijriCalendar::toGregorian(*end);
        // The hint needs both Gregorian dates; if either conversion fails it stays empty, but is
        // still added.
        list.itemHints << (from && to ? TermAndWeekText::tr("%1 م: من %2 إلى %3")
                                            .arg(week.name, from->toString(QStringLiteral("yyyy/MM/dd")),
                                                 to->toString(QStringLiteral("yyyy/MM/dd")))
                                      : QString());
    }
    return list;
}

// False has two meanings: the week is not there, or the read failed, in which case the query was
// handed error to fill. The name is compared as given, without trimming.
bool TermAndWeek::termHasWeek(const ScreenQueries &queries, const QString &term, const QString &week, QString *error)
{
    double number = 0;
    if (!termNumber(term, number))
        return false;
    QVector<TermWeek> weeks;
    if (!queries.termWeeks(number, weeks, error))
        return false;
    return std::any_of(weeks.cbegin(), weeks.cend(), [&](const TermWeek &row) { return row.name == week; });
}

TermAndWeek::ShownWeek TermAndWeek::readWeek(const ScreenQueries &queries, const QString &term, const QString &week,
                                             bool termHasWeeks, UserInterface &ui)
{
    // The dates are written only from a week of that name: a name that
    // matches none leaves their places in the caption empty and gives its
    // days no date. (The caption still asks whether the last dates found
    // were complete, as it always has.)
    ShownWeek shown;
    QString start, end;
    double number = 0;
    if (termNumber(term, number)) {
        const QString weekName = week.trimmed();
        for (const TermWeek &row : weeksOf(queries, number, ui)) {
            // The loop goes on after a match, so if several weeks have this name the last one
            // supplies the dates.
            if (row.name != weekName)
                continue;
            shown.dates = row.dates;
            start = datePart(row.dates[0]) + " / " + datePart(row.dates[1]) + " / " + datePart(row.dates[2]);
            end = datePart(row.dates[3]) + " / " + datePart(row.dates[4]) + " / " + datePart(row.dates[5]);
            m_lastDatesFound = row.dates;
        }
    }
    // The caller's word on the term comes first and overrides any dates found above.
    if (!termHasWeeks)
        shown.caption = TermAndWeekText::tr(" هذا الفصل الدراسي لم تسجل له اسابيع فى معارف");
    else if (lastDatesComplete())
        shown.caption = TermAndWeekText::tr("Talvoris (الاصدار الرابع) هذا الاسبوع يبدا من تاريخ ") + start
                        + TermAndWeekText::tr(" وحتى تاريخ ") + end;
    else
        shown.caption = TermAndWeekText::tr(" لم تسجل تاريخ هذا الاسبوع فى معارف ");
    return shown;
}

// Asks only that all six parts are present; unlike dateFrom, it does not ask whether they form a
// real date.
bool TermAndWeek::lastDatesComplete() const
{
    for (const QVariant &part : m_lastDatesFound)
        if (part.isNull() || part.toString().isEmpty())
            return false;
    return true;
}
