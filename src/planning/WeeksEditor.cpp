/*
 * Lets the user edit the school's weeks in memory and writes them to the database only on save().
 * m_rows holds the edited weeks of all terms, m_stored the weeks as last loaded, and m_term picks
 * the term whose rows are shown. Each operation that changes rows ends in check(), which refreshes
 * the list of problems that save() and exportCsv() refuse to pass. Generating and importing can
 * replace whole terms, so they ask first, and save() asks again when bookings would move to a
 * renamed week.
 */
#include "planning/WeeksEditor.h"
#include "data/LineBreaks.h"

#include "planning/Messages.h"
#include "planning/SafetyBackup.h"

#include "data/DataSource.h"
#include "data/HijriCalendar.h"
#include "data/WeekDates.h"
#include "data/Schema.h"
#include "data/SchoolSettings.h"
#include "data/Vocabulary.h"
#include "data/WeeksCsv.h"
#include "data/WeeksStore.h"

#include <QCoreApplication>
#include <algorithm>

WeeksEditor::WeeksEditor(UserInterface &ui, const QString &connectionName) : m_ui(ui), m_connection(connectionName) {}

bool WeeksEditor::load()
{
    WeeksStore store(m_connection);
    if (!store.load(m_stored)) {
        notice(store.errorMessage());
        return false;
    }
    // Edits not yet saved are replaced here. m_stored is kept as the state that later edits are
    // compared with.
    m_rows = m_stored;
    check();
    return true;
}

void WeeksEditor::setTerm(const QString &term)
{
    m_term = WeekRules::normalised(term);
}

QStringList WeeksEditor::terms() const
{
    // Terms 1 and 2 are offered even when they have no weeks, and so is the current term if it is
    // valid. The sort is numeric so that 10 comes after 2.
    QStringList found{"1", "2"};
    auto add = [&](const QString &term) {
        if (!WeekRules::fieldError(WeekField::Term, term).isEmpty())
            return;
        for (const QString &known : found)
            if (WeekRules::sameTerm(known, term))
                return;
        found << WeekRules::normalised(term);
    };
    for (const WeekRecord &row : m_rows)
        add(row.term);
    add(m_term);
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    return found;
}

// The results are positions in m_rows, not in the shown list, so a list kept from before a week
// was added, deleted or moved may point at other weeks.
QVector<int> WeeksEditor::shownRows() const
{
    QVector<int> shown;
    for (int i = 0; i < m_rows.size(); ++i)
        if (WeekRules::sameTerm(m_rows[i].term, m_term))
            shown << i;
    return shown;
}

void WeeksEditor::setText(int row, WeekField field, const QString &text)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows[row].setField(field, text);
    check();
}

int WeeksEditor::addWeek()
{
    const QVector<int> shown = shownRows();
    WeekRecord week;
    week.term = m_term;
    // The ordinal after the term's count, or the next one no week has yet.
    int number = int(shown.size()) + 1;
    // With three weeks shown the search starts at 4, and goes on to 5 if a week already has the
    // fourth name. A gap lower in the numbering is not filled.
    while (std::any_of(shown.begin(), shown.end(),
                       [&](int row) { return m_rows[row].name.trimmed() == Vocabulary::ordinalWeekName(number); }))
        ++number;
    week.name = Vocabulary::ordinalWeekName(number);
    if (!shown.isEmpty()) {
        // The next school week: seven days on from the last one's ends.
        const WeekRecord &last = m_rows[shown.last()];
        const std::optional<HijriDate> first = WeekDates::hijriDate(last, true);
        const std::optional<HijriDate> end = WeekDates::hijriDate(last, false);
        const std::optional<HijriDate> nextFirst = first ? HijriCalendar::addDays(*first, 7) : std::nullopt;
        const std::optional<HijriDate> nextEnd = end ? HijriCalendar::addDays(*end, 7) : std::nullopt;
        // Both dates are filled in or neither: if either end of the last week is not a usable
        // date, the new week gets only its term and name. The last week is the last in list order,
        // not the one with the latest date.
        if (nextFirst && nextEnd) {
            const int parts[6] = {nextFirst->day, nextFirst->month, nextFirst->year,
                                  nextEnd->day,   nextEnd->month,   nextEnd->year};
            for (int i = 0; i < 6; ++i)
                week.dates[i] = QString::number(parts[i]);
        }
    }
    m_rows << week;
    check();
    return int(m_rows.size()) - 1;
}

bool WeeksEditor::deleteWeek(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    // A reference into m_rows, so whatever is needed from it must be read before the row is
    // removed.
    const WeekRecord &week = m_rows[row];
    QString text = QCoreApplication::translate("WeeksEditor", "هل تريد حذف «%1» من أسابيع الفصل %2؟")
                       .arg(week.name.trimmed(), week.term);
    // Bookings keep the week's name; they stay in the table but no longer
    // show once their week is gone.
    const int bookings =
        countRows(m_connection, Schema::Bookings, {{Schema::Term, week.term}, {Schema::Week, week.name.trimmed()}});
    if (bookings > 0)
        text += withCrLf(QCoreApplication::translate("WeeksEditor",
                                                     "\nحجوزات هذا الأسبوع (%1) تبقى محفوظة، لكنها لن تظهر بعد حذفه."))
                    .arg(bookings);
    else if (bookings < 0) // a count that failed is no "none"
        text += withCrLf(QCoreApplication::translate(
            "WeeksEditor", "\nتعذر عدّ حجوزات هذا الأسبوع؛ إن كانت له حجوزات فلن تظهر بعد حذفه."));
    if (!Messages::confirm(m_ui, text))
        return false;
    // Only the list in memory changes; the database keeps the week until save().
    m_rows.remove(row);
    check();
    return true;
}

void WeeksEditor::generate(WeekGenerator::Request request)
{
    // A term that has weeks: replace them, or add the new ones after them;
    // never a second, overlapping set under new names.
    using WeekGenerator::ExistingWeeks;
    ExistingWeeks how = ExistingWeeks::Append;
    const bool hasWeeks = std::any_of(m_rows.begin(), m_rows.end(), [&](const WeekRecord &row) {
        return WeekRules::sameTerm(row.term, request.term);
    });
    // The two questions give three outcomes: yes to the first replaces the weeks, no and then yes
    // appends, and two refusals leave everything as it was. A term without weeks is not asked
    // about and uses Append.
    if (hasWeeks) {
        if (Messages::ask(m_ui, withCrLf(QCoreApplication::translate(
                                             "WeeksEditor", "للفصل %1 أسابيع من قبل. أتستبدل بها الأسابيع المولدة؟\n"
                                                            "(إلغاء: لا تستبدل)"))
                                    .arg(request.term)))
            how = ExistingWeeks::Replace;
        else if (!Messages::ask(
                     m_ui, QCoreApplication::translate("WeeksEditor", "أتضيف الأسابيع المولدة بعد آخر أسبوع للفصل %1؟")
                               .arg(request.term)))
            return;
    }
    int added = 0;
    QString error;
    if (!WeekGenerator::place(m_rows, request, how, added, &error)) {
        notice(error);
        return;
    }
    // The editor switches to the generated term, so the new weeks are the ones shown.
    m_term = request.term;
    check();
}

bool WeeksEditor::importCsv(const QString &path)
{
    QVector<WeekRecord> imported;
    QString error;
    if (!WeeksCsv::readFile(path, imported, &error)) {
        notice(error + withCrLf(QCoreApplication::translate("WeeksEditor", "\nلم يستورد شيء.")));
        return false;
    }
    QStringList fileTerms;
    for (const WeekRecord &week : imported)
        if (std::none_of(fileTerms.begin(), fileTerms.end(),
                         [&](const QString &t) { return WeekRules::sameTerm(t, week.term); }))
            fileTerms << week.term;
    // The same test counts the rows for the question and removes them afterwards, so the number
    // the user agrees to is the number replaced. Rows of terms that the file does not contain
    // stay.
    auto inFile = [&](const WeekRecord &row) {
        return std::any_of(fileTerms.begin(), fileTerms.end(),
                           [&](const QString &t) { return WeekRules::sameTerm(t, row.term); });
    };
    const int replaced = int(std::count_if(m_rows.begin(), m_rows.end(), inFile));
    QString question = QCoreApplication::translate("WeeksEditor", "عدد أسابيع الملف: %1، للفصل %2.")
                           .arg(imported.size())
                           .arg(fileTerms.join(QCoreApplication::translate("WeeksEditor", "، ")));
    if (replaced > 0)
        question +=
            withCrLf(QCoreApplication::translate("WeeksEditor", "\nوستحل محل أسابيع الفصل الموجودة الآن، وعددها %1."))
                .arg(replaced);
    question += withCrLf(QCoreApplication::translate("WeeksEditor", "\nهل تستورد أسابيع الملف؟"));
    if (!Messages::ask(m_ui, question))
        return false;
    m_rows.removeIf(inFile);
    m_rows += imported;
    if (!fileTerms.isEmpty() && !fileTerms.contains(m_term))
        m_term = fileTerms.first();
    // Stays set until a save succeeds, so an attempt that fails or is refused still leads to a
    // backup the next time.
    m_imported = true;
    check();
    return true;
}

// Writes the rows as they are now, with unsaved edits and all terms, but not while any of them has
// a problem.
bool WeeksEditor::exportCsv(const QString &path)
{
    if (hasProblems()) {
        notice(WeeksStore::describe(m_rows, m_problems.first()));
        return false;
    }
    QString error;
    if (!WeeksCsv::writeFile(path, m_rows, &error)) {
        notice(error);
        return false;
    }
    return true;
}

QString WeeksEditor::problem(int row, WeekField field) const
{
    for (const WeekRules::Problem &found : m_problems)
        if (found.row == row && found.field == field)
            return found.message;
    return {};
}

QString WeeksEditor::rowProblem(int row) const
{
    QStringList all;
    for (const WeekRules::Problem &found : m_problems)
        if (found.row == row)
            all << WeekRules::fieldName(found.field) + QStringLiteral(": ") + found.message;
    return all.join(QCoreApplication::translate("WeeksEditor", "؛ "));
}

// The step counts within the shown list, so rows of other terms are passed over. With shown rows
// 0, 3 and 5, moving row 3 by 1 swaps rows 3 and 5 and returns 5. The result is -1 when the row is
// not shown or would leave the list.
int WeeksEditor::moveWeek(int row, int step)
{
    const QVector<int> shown = shownRows();
    const int at = int(shown.indexOf(row));
    const int to = at + step;
    if (at < 0 || to < 0 || to >= shown.size())
        return -1;
    std::swap(m_rows[shown[at]], m_rows[shown[to]]);
    check();
    return shown[to];
}

void WeeksEditor::sortByStartDate()
{
    const QVector<int> shown = shownRows();
    QVector<WeekRecord> weeks;
    for (int row : shown)
        weeks << m_rows[row];
    // The parts are stored as day, month, year; the key reverses them and compares numbers, so
    // month 2 comes before month 10. A part that is not a number makes the first member true,
    // which sorts after false.
    auto start = [](const WeekRecord &week) {
        bool day = false, month = false, year = false;
        const std::tuple<int, int, int> date{week.dates[2].toInt(&year), week.dates[1].toInt(&month),
                                             week.dates[0].toInt(&day)};
        return std::pair(!(day && month && year), date); // undated weeks last
    };
    std::stable_sort(weeks.begin(), weeks.end(),
                     [&](const WeekRecord &a, const WeekRecord &b) { return start(a) < start(b); });
    // The sorted weeks go back into the positions this term already held, so the rows of other
    // terms keep their places.
    for (int i = 0; i < shown.size(); ++i)
        m_rows[shown[i]] = weeks[i];
    check();
}

bool WeeksEditor::isModified() const
{
    // The order of the rows counts too, and an edit undone by hand is no longer a modification.
    return m_rows != m_stored;
}

// The steps before the write can each stop the save with the edits still in m_rows: the problems,
// the count of moved bookings, the user's answer and the backup. Only after the write does load()
// refresh both lists.
bool WeeksEditor::save()
{
    if (hasProblems()) {
        notice(QCoreApplication::translate("WeeksEditor", "لم يحفظ شيء: ")
               + WeeksStore::describe(m_rows, m_problems.first()));
        return false;
    }
    // Only weeks just generated, imported or edited say which day the school's week starts on.
    auto termWeeks = [this](const QVector<WeekRecord> &rows) {
        QVector<WeekRecord> weeks;
        for (const WeekRecord &row : rows)
            if (WeekRules::sameTerm(row.term, m_term))
                weeks << row;
        return weeks;
    };
    // Compared before the write, because load() below makes m_rows and m_stored equal.
    const bool termChanged = termWeeks(m_rows) != termWeeks(m_stored);
    WeeksStore store(m_connection);
    const int moved = store.bookingsMoved(WeeksStore::renames(m_stored, m_rows));
    if (moved < 0) {
        notice(QCoreApplication::translate("WeeksEditor", "لم يحفظ شيء: تعذرت قراءة الزيارات من قاعدة البيانات"));
        return false;
    }
    if (moved > 0) {
        const QString question =
            withCrLf(QCoreApplication::translate(
                         "WeeksEditor",
                         "تغير اسم أسبوع له زيارات مسجلة، وستنتقل %1 من الزيارات والمتابعات إلى الاسم الجديد.\n"
                         "هل تريد الحفظ؟"))
                .arg(moved);
        if (!Messages::ask(m_ui, question))
            return false;
    }
    // An import replaces whole terms and a rename moves bookings: both are
    // saved only after a backup.
    if ((m_imported || moved > 0)
        && !backUpBefore(m_ui, m_imported ? QStringLiteral("weeks-import") : QStringLiteral("week-rename")))
        return false;
    if (!store.save(m_rows, &m_stored)) {
        notice(QCoreApplication::translate("WeeksEditor", "لم يحفظ شيء: ") + store.errorMessage());
        return false;
    }
    m_imported = false;
    if (!load())
        return false;
    if (termChanged)
        offerFirstDay();
    return true;
}

void WeeksEditor::offerFirstDay()
{
    const QVector<int> shown = shownRows();
    if (shown.isEmpty())
        return;
    const SchoolWeek::FirstDay other =
        m_firstDay == SchoolWeek::FirstDay::Saturday ? SchoolWeek::FirstDay::Sunday : SchoolWeek::FirstDay::Saturday;
    // One week whose start has no Gregorian date or falls on another weekday ends this without a
    // question. With Sunday as the current first day, the offer is made only if all shown weeks
    // start on a Saturday.
    for (int row : shown) {
        const std::optional<HijriDate> start = WeekDates::hijriDate(m_rows[row], true);
        const std::optional<QDate> gregorian = start ? HijriCalendar::toGregorian(*start) : std::nullopt;
        if (!gregorian || gregorian->dayOfWeek() != SchoolWeek::weekday(other))
            return;
    }
    const QString question = withCrLf(QCoreApplication::translate(
                                          "WeeksEditor", "تبدأ أسابيع الفصل %1 كلها يوم %2، والبرنامج يعد %3 أول أيام "
                                                         "الأسبوع الدراسي.\nهل يبدأ الأسبوع الدراسي في مدرستك يوم %2؟"))
                                 .arg(m_term, SchoolWeek::firstDayName(other), SchoolWeek::firstDayName(m_firstDay));
    if (!Messages::ask(m_ui, question))
        return;
    // The settings are read first so that the write changes the first day and carries over the
    // other values. m_firstDay follows only once the write has succeeded, so it does not run ahead
    // of the stored setting.
    SchoolSettings::Values settings;
    QString error;
    if (!SchoolSettings::read(settings, &error)) {
        notice(error);
        return;
    }
    settings.firstDay = other;
    if (!SchoolSettings::write(settings, &error)) {
        notice(error);
        return;
    }
    m_firstDay = other;
}

// row must be a position in m_rows. An empty result means that the parts form no Hijri date; a
// date for which there is no Gregorian text gives a message instead.
QString WeeksEditor::gregorian(int row, bool first) const
{
    const WeekRecord &week = m_rows[row];
    const std::optional<HijriDate> date = WeekDates::hijriDate(week, first);
    if (!date)
        return {};
    const QString text = WeekGenerator::gregorianText(*date);
    return text.isEmpty() ? QCoreApplication::translate("WeeksEditor", "ليس في تقويم أم القرى") : text;
}

void WeeksEditor::check()
{
    // Problems refer to rows by position, so this has to run after every change to m_rows, or a
    // message would be shown against the wrong week. The rules are also told which rows differ
    // from the stored weeks.
    const QVector<bool> changed = WeeksStore::changedRows(m_stored, m_rows);
    m_problems = WeekRules::problems(m_rows, [&](int row) { return changed[row]; });
}

void WeeksEditor::notice(const QString &text)
{
    Messages::notice(m_ui, text);
}
