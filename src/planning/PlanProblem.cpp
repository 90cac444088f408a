/*
 * Reads a term's teachers, weeks and bookings into tables and turns them into the ranked visit
 * candidates that the solver chooses among. load() runs the steps in a fixed order: bookings are
 * matched to teachers by name and to weeks by name, so both lists must stand before the bookings
 * are read, and buildSlots() needs all three. From then on a teacher or week is known by its index
 * in m_teachers or m_weeks, so neither list may be reordered or trimmed afterwards. The counting
 * methods only read these tables and are meaningful after a successful load().
 */
#include "planning/PlanProblem.h"

#include "data/ErrorText.h"
#include "data/ReservePeriod.h"
#include "data/SchoolLookups.h"
#include "data/TimetableQueries.h"
#include "data/PlanQueries.h"
#include "data/TermWeeks.h"
#include "data/Vocabulary.h"
#include "planning/WeekGrid.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The texts of this file, under its own context for the translation.
struct PlanProblemText
{
    Q_DECLARE_TR_FUNCTIONS(PlanProblem)
};

} // namespace

// Clears every table first, so one object can be loaded again. The request is stored before it is
// checked because the readers take their settings from m_request. After a false return the tables
// may be partly filled.
bool PlanProblem::load(const Request &request, const SchoolLookups &lookups, QString *error)
{
    m_request = request;
    m_teachers.clear();
    m_byName.clear();
    m_weeks.clear();
    m_candidates.clear();
    m_busy.clear();
    m_visitedInWeek.clear();
    m_madeInWeek.clear();
    // The lower limit matters beyond the form: PlanSolver divides a week's room by this number.
    if (request.visitorsPerVisit < 1 || request.visitorsPerVisit > 3) {
        setError(error, PlanProblemText::tr("عدد الزوار في الزيارة من 1 إلى 3"));
        return false;
    }
    if (request.visitsPerTeacher < 1 || request.visitsPerTeacher > 20) {
        setError(error, PlanProblemText::tr("عدد الزيارات لكل معلم من 1 إلى 20"));
        return false;
    }
    if (request.maxVisitsPerWeek < 1 || request.maxVisitsPerWeek > 20) {
        setError(error, PlanProblemText::tr("عدد الزيارات التي يقوم بها المعلم في الأسبوع من 1 إلى 20"));
        return false;
    }
    if (!readTeachers(lookups, error) || !readWeeks(error) || !readBookings(error))
        return false;
    buildSlots();
    return true;
}

bool PlanProblem::readTeachers(const SchoolLookups &lookups, QString *error)
{
    QVector<TimetableQueries::Named> named;
    QHash<QString, QVector<TimetableQueries::Lesson>> lessons;
    if (!TimetableQueries::teachers(named, error)
        || !TimetableQueries::lessonsByCode(m_request.timetableKey, TimetableQueries::LessonsOf::Teacher, lessons,
                                            error)) {
        // Prepended, so that whatever reason the query wrote stays after this sentence.
        if (error)
            error->prepend(PlanProblemText::tr("تعذرت قراءة المعلمين وحصصهم من جدول المدرسة: "));
        return false;
    }
    const int lastColumn = 5 * lookups.periodsPerDay;
    for (const TimetableQueries::Named &entry : named) {
        // A name meets the bookings' names trimmed: the timetable program may
        // keep a blank after a name, the bookings keep what the lists showed.
        const QString key = entry.name.trimmed();
        if (m_byName.contains(key))
            continue; // two teachers of one name are one person to a booking
        Teacher teacher;
        teacher.name = entry.name;
        teacher.code = entry.code.toString().trimmed();
        teacher.specialty = entry.specialty.trimmed();
        for (const TimetableQueries::Lesson &lesson : lessons.value(teacher.code)) {
            // Columns count from 1 over five days: with 7 periods a day, 1 to 35 are accepted and
            // others skipped.
            if (lesson.column < 1 || lesson.column > lastColumn)
                continue;
            const int cell = test_zp(lesson.column - 1, lookups.periodsPerDay);
            if (cell < 0)
                continue;
            // Kept apart because only lessonAt supplies lessons to visit. A teacher with nothing
            // but reserve periods has an empty lessonAt, so he gets no candidates and is left out
            // of the required visits.
            if (isReservePeriod(lesson.subject))
                teacher.reserveCells.insert(cell);
            else
                teacher.lessonAt.insert(cell, lesson);
        }
        // The size before the append is the index this teacher is about to get, so the insert has
        // to come first.
        m_byName.insert(key, int(m_teachers.size()));
        m_teachers << teacher;
    }
    return true;
}

// Keeps the chosen range, both ends included, in the order the term lists its weeks. An index in
// m_weeks is not a position in the term: if the third to sixth weeks are chosen and the fourth
// lacks a date, the indices 0, 1, 2 stand for the third, fifth and sixth.
bool PlanProblem::readWeeks(QString *error)
{
    QVector<TermWeek> listed;
    if (!TermWeeks::read(m_request.term, listed, error))
        return false;
    QVector<Week> term;
    for (const TermWeek &row : std::as_const(listed)) {
        Week week;
        week.name = row.name;
        // A blank date becomes a null QVariant, so that the isNull() test below finds it.
        for (int part = 0; part < 6; ++part) {
            const QString date = row.dates[part].toString();
            week.dates[part] = date.trimmed().isEmpty() ? QVariant() : QVariant(date);
        }
        term << week;
    }
    auto position = [&](const QString &name) {
        for (int i = 0; i < term.size(); ++i)
            if (term[i].name == name)
                return i;
        return -1;
    };
    const int first = position(m_request.firstWeek), last = position(m_request.lastWeek);
    if (first < 0 || last < 0) {
        setError(error, PlanProblemText::tr("لا يوجد في الفصل %1 أسبوع باسم «%2»")
                            .arg(m_request.term, first < 0 ? m_request.firstWeek : m_request.lastWeek));
        return false;
    }
    if (first > last) {
        setError(error, PlanProblemText::tr("الأسبوع «%1» يأتي بعد «%2» في قائمة الأسابيع")
                            .arg(m_request.firstWeek, m_request.lastWeek));
        return false;
    }
    // A week without its dates cannot take a booking: it is left out.
    for (int i = first; i <= last; ++i)
        if (std::none_of(term[i].dates.begin(), term[i].dates.end(),
                         [](const QVariant &part) { return part.isNull(); }))
            m_weeks << term[i];
    if (m_weeks.isEmpty()) {
        setError(error, PlanProblemText::tr("لا تواريخ كاملة لأي أسبوع من الأسابيع المختارة"));
        return false;
    }
    return true;
}

// Makes two passes over the term, one for the teachers visited and one for their visitors. Totals
// per teacher cover the whole term, the per-week tables only the weeks of the range, and m_busy
// only bookings of the requested timetable, since its cells are compared with that timetable's
// lessons.
bool PlanProblem::readBookings(QString *error)
{
    QHash<QString, int> weekIndex;
    for (int w = 0; w < m_weeks.size(); ++w)
        weekIndex.insert(m_weeks[w].name, w);
    QString why;
    const bool bookingsRead = PlanQueries::bookings(
        m_request.term,
        [&](const PlannedBooking &booking) {
            const int teacher = m_byName.value(booking.visited.trimmed(), -1);
            if (teacher < 0)
                return;
            // A booking with either marker in place of the first visitor is no visit: it adds
            // nothing to the counts, yet it still makes the teacher busy in that cell.
            const bool visit = booking.firstVisitor != Vocabulary::StrategyMarker
                               && booking.firstVisitor != Vocabulary::FollowUpMarker;
            // A visit that did not take place is owed again.
            const bool missed =
                booking.outcome == QLatin1String("missed") || booking.outcome == QLatin1String("postponed");
            // With 2 visits asked, one received and one missed, visitsReceived stays 1 and
            // visitsOwed() gives 1. The missed one still marks its week below, so its replacement
            // falls in another week.
            if (visit && missed && !m_request.missedCountAsReceived)
                ++m_teachers[teacher].visitsMissed;
            else if (visit)
                ++m_teachers[teacher].visitsReceived;
            const int week = weekIndex.value(booking.week, -1);
            if (week < 0)
                return;
            if (visit)
                m_visitedInWeek.insert({teacher, week});
            if (booking.timetableKey == m_request.timetableKey)
                m_busy[{week, booking.cell}].insert(teacher);
        },
        &why);
    // The second pass runs only if the first succeeded, so one check covers both and `why` holds
    // the reason of the pass that failed.
    const bool visitorsRead = bookingsRead
                              && PlanQueries::visitors(
                                  m_request.term,
                                  [&](const PlannedVisitor &visitor) {
                                      const int teacher = m_byName.value(visitor.visitor.trimmed(), -1);
                                      if (teacher < 0)
                                          return;
                                      ++m_teachers[teacher].visitsMade;
                                      const int week = weekIndex.value(visitor.week, -1);
                                      if (week < 0)
                                          return;
                                      ++m_madeInWeek[{teacher, week}];
                                      // Visitors go into the same table as the visited, so a
                                      // teacher in either role is not free at that time.
                                      if (visitor.timetableKey == m_request.timetableKey)
                                          m_busy[{week, visitor.cell}].insert(teacher);
                                  },
                                  &why);
    if (!visitorsRead) {
        setError(error, PlanProblemText::tr("تعذرت قراءة الحجوزات: ") + why);
        return false;
    }
    return true;
}

// Tests the time only: the weekly limit and the names excluded from visiting are checked by
// buildSlots().
bool PlanProblem::freeAt(int teacher, int week, int cell) const
{
    const Teacher &t = m_teachers[teacher];
    if (t.lessonAt.contains(cell) || (!m_request.reservePeriodsFree && t.reserveCells.contains(cell)))
        return false;
    const auto busy = m_busy.constFind({week, cell});
    return busy == m_busy.cend() || !busy->contains(teacher);
}

// The floor keeps a teacher with more visits than asked, say 3 for 2, from lowering the sum in
// visitsRequired().
int PlanProblem::visitsOwed(int teacher) const
{
    return std::max(0, m_request.visitsPerTeacher - m_teachers[teacher].visitsReceived);
}

int PlanProblem::visitsOwedFromMissed() const
{
    int owed = 0;
    for (int t = 0; t < m_teachers.size(); ++t) {
        const Teacher &teacher = m_teachers[t];
        if (m_request.notVisited.contains(teacher.name) || teacher.lessonAt.isEmpty())
            continue;
        // With 3 asked, 1 received and 1 missed, 2 are owed but only 1 would be had the missed one
        // counted, so this teacher adds 1. With 1 asked and 1 received, a missed visit adds
        // nothing. Under missedCountAsReceived, visitsMissed stays 0 and so does the sum.
        const int counted = std::max(0, m_request.visitsPerTeacher - teacher.visitsReceived - teacher.visitsMissed);
        owed += visitsOwed(t) - counted;
    }
    return owed;
}

int PlanProblem::teachersToVisit() const
{
    int count = 0;
    for (int t = 0; t < m_teachers.size(); ++t)
        if (!m_request.notVisited.contains(m_teachers[t].name) && visitsOwed(t) > 0
            && !m_teachers[t].lessonAt.isEmpty())
            ++count;
    return count;
}

// The solver takes this sum as the most a plan can place, so the teachers left out here must match
// those for whom buildSlots() makes no candidates.
int PlanProblem::visitsRequired() const
{
    int count = 0;
    for (int t = 0; t < m_teachers.size(); ++t)
        if (!m_request.notVisited.contains(m_teachers[t].name) && !m_teachers[t].lessonAt.isEmpty())
            count += visitsOwed(t);
    return count;
}

void PlanProblem::buildSlots()
{
    const int teacherCount = int(m_teachers.size());
    const int weekCount = int(m_weeks.size());
    const bool bySpecialty = m_request.specialty != Specialty::Ignored;
    for (int v = 0; v < teacherCount; ++v) {
        const Teacher &visited = m_teachers[v];
        if (m_request.notVisited.contains(visited.name) || visitsOwed(v) == 0)
            continue;
        // Per week, the teacher's lessons that could be visited, best first.
        QVector<QVector<Slot>> byWeek(weekCount);
        for (int w = 0; w < weekCount; ++w) {
            if (m_visitedInWeek.contains({v, w}))
                continue; // one visit a week at most, counting those booked
            QVector<QPair<int, Slot>> ranked;
            QList<int> cells = visited.lessonAt.keys();
            std::sort(cells.begin(), cells.end()); // the same plan from the same data
            for (const int cell : cells) {
                // freeAt() would not do here: the visited teacher is teaching in this cell, so it
                // would call him occupied.
                const auto busy = m_busy.constFind({w, cell});
                if (busy != m_busy.cend() && busy->contains(v))
                    continue; // he already has a booking in that lesson
                struct Candidate
                {
                    int teacher;
                    bool same;
                    int made;
                    // Last tie-breaker, from 0 to teacherCount - 1. With 40 teachers, v = 2, cell
                    // = 3 and w = 1 it is (t + 82) % 40, so teacher 38 comes first; in cell 4 it
                    // is (t + 95) % 40 and teacher 25 does. Turns within one lesson are distinct,
                    // so the sort below has a single outcome.
                    int turn;
                };
                QVector<Candidate> free;
                for (int t = 0; t < teacherCount; ++t) {
                    if (t == v || m_request.notVisiting.contains(m_teachers[t].name) || !freeAt(t, w, cell)
                        || visitsMadeInWeek(t, w) >= m_request.maxVisitsPerWeek)
                        continue;
                    // Two blank specialties do not match. When the specialty is required, a
                    // teacher without one therefore gets no candidates.
                    const bool same = !visited.specialty.isEmpty() && m_teachers[t].specialty == visited.specialty;
                    if (m_request.specialty == Specialty::Required && !same)
                        continue;
                    // The turn spreads equal colleagues over the lessons.
                    free << Candidate{t, same, m_teachers[t].visitsMade,
                                      (t + 7 * v + 13 * cell + 29 * w) % teacherCount};
                }
                // A visit takes exactly visitorsPerVisit colleagues, so a lesson with fewer free
                // could never be chosen.
                if (free.size() < m_request.visitorsPerVisit)
                    continue;
                // Same specialty first unless it is ignored, then those with the fewest visits
                // made this term, then the turn.
                std::sort(free.begin(), free.end(), [&](const Candidate &a, const Candidate &b) {
                    if (bySpecialty && a.same != b.same)
                        return a.same;
                    if (a.made != b.made)
                        return a.made < b.made;
                    return a.turn < b.turn;
                });
                Slot slot;
                slot.visited = v;
                slot.week = w;
                slot.cell = cell;
                int sameCount = 0;
                // The two lists grow together, as the solver reads the specialty flag at the
                // colleague's own position.
                for (int i = 0; i < free.size() && i < std::max(VisitorsPerSlot, m_request.visitorsPerVisit); ++i) {
                    slot.visitors << free[i].teacher;
                    slot.sameSpecialty << free[i].same;
                    sameCount += free[i].same ? 1 : 0;
                }
                // Colleagues of the same specialty among those kept weigh first, then the number
                // free: 3 with 12 free gives 3012, ahead of 2 with 40 free at 2040. The number
                // free counts all found, not just those kept.
                ranked.append({sameCount * 1000 + int(free.size()), slot});
            }
            // Stable, so lessons of equal rank stay in ascending cell order.
            std::stable_sort(ranked.begin(), ranked.end(),
                             [](const auto &a, const auto &b) { return a.first > b.first; });
            for (const auto &entry : ranked)
                byWeek[w] << entry.second;
        }
        // Round the weeks, each teacher from a week of his own, so that the
        // candidates cover the range and not its first weeks only.
        int taken = 0;
        // Each round takes the next best lesson of every week until the limit. For v = 2 and 3
        // weeks the order is 2, 0, 1; with enough lessons, two full rounds give 6 and the third
        // adds one each from weeks 2 and 0.
        for (int rank = 0; taken < SlotsPerTeacher; ++rank) {
            bool any = false;
            for (int i = 0; i < weekCount && taken < SlotsPerTeacher; ++i) {
                const int w = (v + i) % weekCount;
                if (rank < byWeek[w].size()) {
                    // The order counts: the solver's greedy first plan goes through this list from
                    // the start, and PlanVisit::slot is an index in it.
                    m_candidates << byWeek[w][rank];
                    ++taken;
                    any = true;
                }
            }
            // No week reaches this rank, so none reaches a deeper one; without this stop a teacher
            // with fewer lessons than the limit would loop forever.
            if (!any)
                break;
        }
    }
}
