/*
 * Makes the week rows of a term from what a user typed and adds them to the existing rows.
 * makeRequest checks the texts one after another and fills a Request; place decides what becomes
 * of weeks the term already has, numbers the new ones through nextNumber and has weeks build them.
 * The checks return an empty string for good input and the message to show otherwise. Nothing is
 * stored here: the caller's list of rows is the only thing changed.
 */
#include "data/WeekGenerator.h"

#include "data/ErrorText.h"
#include "data/Vocabulary.h"
#include "data/WeekRules.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

namespace {

// Writes day, month, year of the first day, then of the last; place() reads the parts back by
// these positions.
void setDates(WeekRecord &row, const HijriDate &first, const HijriDate &last)
{
    const int parts[6] = {first.day, first.month, first.year, last.day, last.month, last.year};
    for (int i = 0; i < 6; ++i)
        row.dates[i] = QString::number(parts[i]);
}

} // namespace

namespace WeekGenerator {

QString exampleStart(SchoolWeek::FirstDay firstDay)
{
    // 7 Rabi' I 1447 was a Saturday.
    return firstDay == SchoolWeek::FirstDay::Sunday ? QStringLiteral("1447/03/08") : QStringLiteral("1447/03/07");
}

// Empty when the date has no Gregorian counterpart in the calendar.
QString gregorianText(const HijriDate &date)
{
    const std::optional<QDate> gregorian = HijriCalendar::toGregorian(date);
    if (!gregorian)
        return {};
    return SchoolWeek::weekdayName(gregorian->dayOfWeek()) + ' ' + gregorian->toString(QStringLiteral("yyyy/MM/dd"));
}

// Checks the form, then that the day exists, then its weekday, since each step needs the one
// before. start may be null and is written only when all three pass.
QString checkStart(const QString &text, SchoolWeek::FirstDay firstDay, HijriDate *start)
{
    const std::optional<HijriDate> date = HijriCalendar::parse(text);
    if (!date)
        return QCoreApplication::translate("WeekGenerator", "اكتب تاريخ %1 هجريا: سنة/شهر/يوم، مثل %2")
            .arg(SchoolWeek::firstDayName(firstDay), exampleStart(firstDay));
    const std::optional<QDate> gregorian = HijriCalendar::toGregorian(*date);
    if (!gregorian)
        return QCoreApplication::translate("WeekGenerator", "التاريخ %1 غير موجود في تقويم أم القرى")
            .arg(HijriCalendar::text(*date));
    if (gregorian->dayOfWeek() != SchoolWeek::weekday(firstDay))
        return QCoreApplication::translate("WeekGenerator", "التاريخ %1 يوافق %2، والأسبوع يبدأ يوم %3")
            .arg(HijriCalendar::text(*date), gregorianText(*date), SchoolWeek::firstDayName(firstDay));
    if (start)
        *start = *date;
    return {};
}

QString checkCount(const QString &text, int *count)
{
    const QString value = WeekRules::normalised(text);
    bool ok = false;
    const int number = value.toInt(&ok);
    if (!ok || number < 1 || number > MaxWeeks)
        return QCoreApplication::translate("WeekGenerator", "عدد الأسابيع رقم من 1 إلى %1").arg(MaxWeeks);
    if (count)
        *count = number;
    return {};
}

// Gives the holiday weeks sorted and without duplicates. Empty input is valid and means no
// holidays.
QString checkSkip(const QString &text, int count, QVector<int> *skip)
{
    QVector<int> weeks;
    const QString value = WeekRules::normalised(text).replace(QChar(0x060C), ','); // the Arabic comma
    for (const QString &part : value.split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int week = part.trimmed().toInt(&ok);
        if (!ok)
            return QCoreApplication::translate("WeekGenerator", "اكتب أرقام أسابيع الإجازة مفصولة بفواصل، مثل 5,9");
        if (week < 2)
            return QCoreApplication::translate("WeekGenerator", "الأسبوع الأول لا يستثنى: تاريخ البداية أول أيامه");
        if (!weeks.contains(week))
            weeks << week;
    }
    std::sort(weeks.begin(), weeks.end());
    // A holiday lies between school weeks: the last week written is
    // calendar week count + the holidays before it.
    int last = count;
    // With count 10 and holidays 5 and 9, last goes from 10 to 11 to 12. Holiday 11 alone leaves
    // it at 10 and is refused below. The ascending order matters, as each holiday counted moves
    // the limit for the next.
    for (int week : weeks)
        if (week <= last)
            ++last;
    for (int week : weeks)
        if (count > 0 && week > last)
            return QCoreApplication::translate("WeekGenerator", "الأسبوع %1 بعد آخر أسبوع دراسي (%2)")
                .arg(week)
                .arg(last);
    if (skip)
        *skip = weeks;
    return {};
}

// Stops at the first fault, and count comes before skip because the holiday limit depends on it.
// The caller sets request.firstDay beforehand; on failure the request may be partly filled.
bool makeRequest(const QString &term, const QString &start, const QString &count, const QString &skip, Request &request,
                 QString *error)
{
    QString why = WeekRules::fieldError(WeekField::Term, term);
    if (why.isEmpty())
        why = checkStart(start, request.firstDay, &request.start);
    if (why.isEmpty())
        why = checkCount(count, &request.count);
    if (why.isEmpty())
        why = checkSkip(skip, request.count, &request.skip);
    request.term = WeekRules::normalised(term);
    setError(error, why);
    return why.isEmpty();
}

QVector<WeekRecord> weeks(const Request &request)
{
    QVector<WeekRecord> rows;
    // calendarWeek also counts holidays, rows.size() only weeks written. With count 2 and week 2
    // skipped, weeks 1 and 3 are made, on days 0 to 4 and 14 to 18 from the start, and their
    // numbers still follow each other.
    for (int calendarWeek = 1; rows.size() < request.count; ++calendarWeek) {
        if (request.skip.contains(calendarWeek))
            continue;
        const std::optional<HijriDate> first = HijriCalendar::addDays(request.start, 7 * (calendarWeek - 1));
        const std::optional<HijriDate> last = HijriCalendar::addDays(request.start, 7 * (calendarWeek - 1) + 4);
        if (!first || !last)
            break; // beyond the calendar's range
        WeekRecord row;
        row.term = request.term;
        row.name = Vocabulary::ordinalWeekName(request.firstNumber + int(rows.size()));
        // Each end keeps its own month and year: a week running into the
        // next month ends there, as the date of a clicked day expects.
        setDates(row, *first, *last);
        rows << row;
    }
    return rows;
}

// Both refusals come before rows is changed, so a false result leaves the list as it was. request
// is taken by value because its firstNumber is set here.
bool place(QVector<WeekRecord> &rows, Request request, ExistingWeeks how, int &added, QString *error)
{
    added = 0;
    auto inTerm = [&](const WeekRecord &row) { return WeekRules::sameTerm(row.term, request.term); };
    const int existing = int(std::count_if(rows.begin(), rows.end(), inTerm));
    if (existing > 0 && how == ExistingWeeks::Refuse) {
        setError(error, QCoreApplication::translate("WeekGenerator", "للفصل %1 أسابيع من قبل (عددها %2)؛ لم يولد شيء. "
                                                                     "اختر استبدالها أو إضافة الجديدة بعد آخرها.")
                            .arg(request.term)
                            .arg(existing));
        return false;
    }
    if (how == ExistingWeeks::Append && existing > 0) {
        // The latest end among the term's weeks; a week without its end
        // date counts by its start.
        std::tuple<int, int, int> lastEnd{0, 0, 0};
        // Tuples compare year, then month, then day, so the latest date wins wherever its row
        // stands.
        for (const WeekRecord &row : rows) {
            if (!inTerm(row))
                continue;
            // Parts 3 to 5 are the end date and 0 to 2 the start; the end's year decides which is
            // read.
            const int offset = row.dates[5].trimmed().isEmpty() ? 0 : 3;
            lastEnd = std::max(lastEnd, std::tuple(row.dates[offset + 2].toInt(), row.dates[offset + 1].toInt(),
                                                   row.dates[offset].toInt()));
        }
        const std::tuple<int, int, int> firstStart{request.start.year, request.start.month, request.start.day};
        // Equality is refused too: a new week may start on the day after the last end at the
        // earliest.
        if (firstStart <= lastEnd) {
            setError(error, QCoreApplication::translate(
                                "WeekGenerator", "آخر أسابيع الفصل %1 ينتهي في %2/%3/%4، والأسابيع الجديدة تبدأ قبل "
                                                 "ذلك؛ لم يولد شيء حتى لا تتداخل الأسابيع.")
                                .arg(request.term)
                                .arg(std::get<0>(lastEnd))
                                .arg(std::get<1>(lastEnd), 2, 10, QChar('0'))
                                .arg(std::get<2>(lastEnd), 2, 10, QChar('0')));
            return false;
        }
    }
    if (how == ExistingWeeks::Replace)
        rows.removeIf(inTerm);
    // Counted after the removal above: a replaced term starts again at 1, while one with 6 weeks
    // kept goes on at 7.
    request.firstNumber = nextNumber(rows, request.term);
    const QVector<WeekRecord> made = weeks(request);
    rows += made;
    // Can be less than the count asked for, when weeks() stopped at the end of the calendar.
    added = int(made.size());
    return true;
}

// Goes by how many rows the term has, not by their names, so renamed weeks count as well.
int nextNumber(const QVector<WeekRecord> &rows, const QString &term)
{
    return 1 + int(std::count_if(rows.begin(), rows.end(), [&](const WeekRecord &row) {
               return WeekRules::sameTerm(row.term, term);
           }));
}

} // namespace WeekGenerator
