#include "planning/TermAndWeek.h"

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
            if (row.name != weekName)
                continue;
            shown.dates = row.dates;
            start = datePart(row.dates[0]) + " / " + datePart(row.dates[1]) + " / " + datePart(row.dates[2]);
            end = datePart(row.dates[3]) + " / " + datePart(row.dates[4]) + " / " + datePart(row.dates[5]);
            m_lastDatesFound = row.dates;
        }
    }
    if (!termHasWeeks)
        shown.caption = TermAndWeekText::tr(" هذا الفصل الدراسي لم تسجل له اسابيع فى معارف");
    else if (lastDatesComplete())
        shown.caption = TermAndWeekText::tr("Talvoris (الاصدار الرابع) هذا الاسبوع يبدا من تاريخ ") + start
                        + TermAndWeekText::tr(" وحتى تاريخ ") + end;
    else
        shown.caption = TermAndWeekText::tr(" لم تسجل تاريخ هذا الاسبوع فى معارف ");
    return shown;
}

bool TermAndWeek::lastDatesComplete() const
{
    for (const QVariant &part : m_lastDatesFound)
        if (part.isNull() || part.toString().isEmpty())
            return false;
    return true;
}
