/*
 * Ranks the teachers who could visit a chosen teacher's lesson, and finds his missed or postponed
 * visits that are still to be made. load() has to succeed first: it fills the teacher lists, a
 * table of lessons per teacher and the bookings of the chosen week, and the const queries then
 * work from those members alone. Teachers are addressed by position in the lists, while bookings
 * are matched to them by trimmed name. A grid cell is turned into a timetable column before the
 * lesson table is consulted.
 */
#include "planning/VisitorSuggestions.h"

#include "data/ErrorText.h"
#include "data/ReservePeriod.h"
#include "data/SchoolLookups.h"
#include "data/Schema.h"
#include "data/TimetableDatabase.h"
#include "data/TimetableQueries.h"
#include "data/SuggestionQueries.h"
#include "data/TermWeeks.h"
#include "data/Vocabulary.h"
#include "planning/PlanningState.h"
#include "planning/WeekGrid.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The texts of this file, under its own context for the translation.
struct VisitorSuggestionsText
{
    Q_DECLARE_TR_FUNCTIONS(VisitorSuggestions)
};

// The timetable's column (TBLCOL) of a grid cell, 0 when the cell lies
// outside the school day.
int columnOf(int cell, int periodsPerDay)
{
    // The grid has eight cells a day whatever the length of the school day, while columns run on
    // without gaps. With 7 periods a day, cell 10 is day 1, period 2 (both from zero), so column 1
    // * 7 + 2 + 1 = 10; cell 7 would be an eighth period and gives 0.
    const int day = WeekGrid::dayOf(cell), period = cell % WeekGrid::Periods;
    if (day < 0 || period >= periodsPerDay)
        return 0;
    return day * periodsPerDay + period + 1;
}

} // namespace

bool VisitorSuggestions::readTimetable(const QString &timetableKey, QString *error)
{
    QVector<TimetableQueries::Named> teachers;
    if (!TimetableQueries::teachers(teachers, error))
        return false;
    QHash<QString, int> byCode;
    // A teacher's index is the size of m_names before the append, so the three lists must be empty
    // on entry, as load() leaves them. If two teachers share a code, the later one receives its
    // lessons.
    for (const TimetableQueries::Named &teacher : teachers) {
        byCode.insert(teacher.code.toString().trimmed(), int(m_names.size()));
        m_names << teacher.name;
        m_codes << teacher.code.toString().trimmed();
        m_specialties << teacher.specialty;
    }

    // Every lesson of the timetable at once; the last row of a column wins,
    // as in the grid's overlays.
    const int columns = 5 * m_periodsPerDay;
    // One extra slot lets the 1-based column be used as the index: with 7 periods a day each
    // teacher gets 36 entries, and entry 0 is unused.
    m_lessons = QVector<QVector<char>>(m_names.size(), QVector<char>(columns + 1, 0));
    QHash<QString, QVector<TimetableQueries::Lesson>> lessons;
    if (!TimetableQueries::lessonsByCode(timetableKey, TimetableQueries::LessonsOf::Teacher, lessons, error))
        return false;
    for (auto it = lessons.cbegin(); it != lessons.cend(); ++it) {
        const auto teacher = byCode.constFind(it.key().trimmed());
        if (teacher == byCode.cend())
            continue;
        for (const TimetableQueries::Lesson &lesson : it.value()) {
            if (lesson.column < 1 || lesson.column > columns)
                continue;
            const bool reserve = isReservePeriod(lesson.subject);
            m_lessons[*teacher][lesson.column] = reserve ? 2 : lesson.subject.toString().isEmpty() ? 0 : 1;
        }
    }

    return true;
}

bool VisitorSuggestions::load(const Choice &choice, const SchoolLookups &lookups, QString *error)
{
    m_choice = choice;
    m_periodsPerDay = lookups.periodsPerDay;
    m_names.clear();
    m_codes.clear();
    m_specialties.clear();
    m_bookedInCell.clear();
    m_termVisits.clear();
    m_weekVisits.clear();
    m_visitedHim.clear();

    // The teachers and their lessons change only with the timetable file:
    // read once per snapshot and timetable, then reused (the panel reloads
    // on every click).
    static QString cachedKey;
    static QStringList cachedNames, cachedCodes, cachedSpecialties;
    static QVector<QVector<char>> cachedLessons;
    // Used from the window's thread only.
    const QString key = QString::number(TimetableDatabase::generation()) + QChar(0x1f) + choice.timetableKey
                        + QChar(0x1f) + QString::number(m_periodsPerDay);
    if (key != cachedKey) {
        // The new key always contains separators, so it never equals the empty one left by a
        // failed read, and the next load reads again.
        cachedKey.clear();
        if (!readTimetable(choice.timetableKey, error))
            return false;
        cachedKey = key;
        cachedNames = m_names;
        cachedCodes = m_codes;
        cachedSpecialties = m_specialties;
        cachedLessons = m_lessons;
    } else {
        m_names = cachedNames;
        m_codes = cachedCodes;
        m_specialties = cachedSpecialties;
        m_lessons = cachedLessons;
    }

    const SuggestionWeek week{choice.term, choice.week, choice.timetableKey};
    // Needs m_names, so it waits until one of the branches above has filled them. A position
    // outside the list gives an empty name, and the two reads that serve only the owed visits are
    // skipped.
    const QString visited =
        choice.visitedIndex >= 0 && choice.visitedIndex < m_names.size() ? m_names[choice.visitedIndex] : QString();
    QVector<TeacherBooking> bookings;
    QVector<TermWeek> termWeeks;
    if (!SuggestionQueries::bookedInCells(week, m_bookedInCell, error)
        || !SuggestionQueries::visitsMade(week, m_termVisits, m_weekVisits, error)
        || !SuggestionQueries::visitorsOf(week, visited, m_visitedHim, error)
        || (!visited.isEmpty()
            && (!SuggestionQueries::bookingsOf(week, visited, bookings, error)
                || !TermWeeks::read(choice.term, termWeeks, error))))
        return false;
    findOwedVisits(bookings, termWeeks);
    return true;
}

void VisitorSuggestions::findOwedVisits(const QVector<TeacherBooking> &bookings, const QVector<TermWeek> &weeks)
{
    m_owed.clear();
    QHash<QString, int> order;
    for (const TermWeek &week : weeks)
        order.insert(week.name, int(order.size()));
    // A shown week that is not in the list gives -1, and the test below then rejects every
    // booking.
    const int shown = order.value(m_choice.week, -1);
    auto holdsAll = [](const QStringList &held, const QStringList &wanted) {
        return std::all_of(wanted.begin(), wanted.end(), [&](const QString &name) { return held.contains(name); });
    };
    for (const TeacherBooking &missed : bookings) {
        if (missed.outcome != QLatin1String("missed") && missed.outcome != QLatin1String("postponed"))
            continue;
        // A visit missed in the week at position 2 is offered from position 3 on, not in week 2
        // itself. One without visitors is left out because holdsAll() is true for an empty list.
        const int at = order.value(missed.week, -1);
        // Offered in the weeks after it; a week no longer listed has no place.
        if (at < 0 || shown <= at || missed.visitors.isEmpty())
            continue;
        // A later booking settles the visit only if it is neither missed nor postponed and
        // includes all its visitors: for A and B, a booking of A, B and C does, one of A alone
        // does not. It may also lie after the shown week.
        const bool bookedAgain = std::any_of(bookings.begin(), bookings.end(), [&](const TeacherBooking &later) {
            return order.value(later.week, -1) > at && later.outcome != QLatin1String("missed")
                   && later.outcome != QLatin1String("postponed") && holdsAll(later.visitors, missed.visitors);
        });
        if (!bookedAgain)
            m_owed.append({missed.week, missed.cell, missed.visitors});
    }
}

QVector<VisitorSuggestions::OwedVisit> VisitorSuggestions::owedVisitsFreeAt(int cell) const
{
    QVector<OwedVisit> free;
    const int column = columnOf(cell, m_periodsPerDay);
    if (column == 0)
        return free;
    const QSet<QString> booked = m_bookedInCell.value(cell);
    for (const OwedVisit &owed : m_owed) {
        const bool allFree = std::all_of(owed.visitors.begin(), owed.visitors.end(), [&](const QString &name) {
            // A visitor who is not in the teacher list yields m_names.size() and counts as not
            // free; that bounds test must stay ahead of busy(), which indexes the lesson table.
            const auto named = std::find_if(m_names.begin(), m_names.end(),
                                            [&](const QString &listed) { return listed.trimmed() == name; });
            const int teacher = int(named - m_names.begin());
            return teacher < m_names.size() && !busy(teacher, column) && !booked.contains(name);
        });
        if (allFree)
            free << owed;
    }
    return free;
}

// An ordinary lesson always blocks the teacher, a reserve period only when the choice does not
// treat reserve periods as free. The column must come from columnOf() and not be 0.
bool VisitorSuggestions::busy(int teacher, int column) const
{
    const char lesson = m_lessons[teacher][column];
    return lesson == 1 || (lesson == 2 && !m_choice.reservePeriodsFree);
}

QVector<VisitorSuggestions::Candidate> VisitorSuggestions::candidates(int cell) const
{
    QVector<Candidate> found;
    const int column = columnOf(cell, m_periodsPerDay);
    const int visited = m_choice.visitedIndex;
    if (column == 0 || visited < 0 || visited >= m_names.size())
        return found;
    const QString specialty = m_specialties[visited].trimmed();
    const QSet<QString> booked = m_bookedInCell.value(cell);
    for (int teacher = 0; teacher < m_names.size(); ++teacher) {
        const QString &name = m_names[teacher];
        // The name is compared as well as the position, so a second row with the visited teacher's
        // name is not offered as his visitor.
        if (teacher == visited || name == m_names[visited] || busy(teacher, column) || booked.contains(name.trimmed()))
            continue;
        Candidate candidate;
        candidate.index = teacher;
        candidate.name = name;
        candidate.specialty = m_specialties[teacher].trimmed();
        // Two teachers without a specialty do not count as sharing one.
        candidate.sameSpecialty = !specialty.isEmpty() && candidate.specialty == specialty;
        candidate.visitsThisTerm = m_termVisits.value(name.trimmed());
        candidate.visitedHimThisTerm = m_visitedHim.contains(name.trimmed());
        candidate.visitsThisWeek = m_weekVisits.value(name.trimmed());
        candidate.reasons << (candidate.sameSpecialty ? VisitorSuggestionsText::tr("التخصص نفسه")
                                                      : VisitorSuggestionsText::tr("تخصص آخر"))
                          << VisitorSuggestionsText::tr("زياراته هذا الفصل: %1").arg(candidate.visitsThisTerm)
                          << (candidate.visitedHimThisTerm ? VisitorSuggestionsText::tr("زاره هذا الفصل")
                                                           : VisitorSuggestionsText::tr("لم يزره هذا الفصل"))
                          << VisitorSuggestionsText::tr("زياراته هذا الأسبوع: %1").arg(candidate.visitsThisWeek);
        // Reached only when reserve periods count as free, since busy() drops the teacher
        // otherwise. The note does not affect the rank.
        if (m_lessons[teacher][column] == 2)
            candidate.reasons << VisitorSuggestionsText::tr("حصة احتياط");
        found << candidate;
    }
    // Each key decides only when those before it are equal: a teacher of the same specialty with 5
    // visits this term comes before one of another specialty with none. Teachers equal in all of
    // them, name included, keep their list order.
    std::stable_sort(found.begin(), found.end(), [](const Candidate &a, const Candidate &b) {
        if (a.sameSpecialty != b.sameSpecialty)
            return a.sameSpecialty;
        if (a.visitsThisTerm != b.visitsThisTerm)
            return a.visitsThisTerm < b.visitsThisTerm;
        if (a.visitedHimThisTerm != b.visitedHimThisTerm)
            return !a.visitedHimThisTerm;
        if (a.visitsThisWeek != b.visitsThisWeek)
            return a.visitsThisWeek < b.visitsThisWeek;
        return a.name < b.name;
    });
    return found;
}

QVector<int> VisitorSuggestions::visitedLessons() const
{
    QVector<int> cells;
    const int visited = m_choice.visitedIndex;
    if (visited < 0 || visited >= m_names.size())
        return cells;
    for (int cell = 0; cell < WeekGrid::CellCount; ++cell) {
        const int column = columnOf(cell, m_periodsPerDay);
        // Reserve periods, value 2, are left out here whatever reservePeriodsFree says.
        if (column > 0 && m_lessons[visited][column] == 1)
            cells << cell;
    }
    return cells;
}

VisitorSuggestions::Choice VisitorSuggestions::shownOn(const PlanningState &state)
{
    return {state.term.text, state.week.text, state.timetableKey, state.visited.list.shownIndex(),
            state.reservePeriodsFree};
}
