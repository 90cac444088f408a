#include "planning/BookingCheck.h"
#include "data/LineBreaks.h"

#include "data/ArabicCount.h"
#include "data/ErrorText.h"
#include "data/ReservePeriod.h"
#include "data/CheckQueries.h"
#include "data/TimetableQueries.h"
#include "data/Vocabulary.h"
#include "data/WeekRules.h"
#include "planning/WeekGrid.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <numeric>
#include <utility>

namespace {

// The texts of this file, under its own context for the translation.
struct BookingCheckText
{
    Q_DECLARE_TR_FUNCTIONS(BookingCheck)
};

// What the timetable holds at one cell for one teacher.
struct Slot
{
    bool lesson = false; // a lesson that is not a reserve period
    QString className;
    QString subject;
};
using WeekSlots = QVector<Slot>; // by cell

// Texts numbered as they are first read, by their stored bytes: a lookup
// builds no string, and each distinct text is decoded once.
class TextNumbers
{
public:
    int operator()(QByteArrayView bytes)
    {
        // A column often repeats the row before (one term, one timetable).
        if (m_last >= 0 && bytes == m_lastBytes)
            return m_last;
        m_last = number(bytes);
        m_lastBytes = m_keys[m_last];
        return m_last;
    }
    const QString &operator[](int number) const { return m_texts[number]; }
    int size() const { return int(m_texts.size()); }

private:
    int number(QByteArrayView bytes)
    {
        const auto found = m_numbers.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
        if (found != m_numbers.cend())
            return found.value();
        const QByteArray key(bytes.data(), bytes.size());
        m_texts.append(QString::fromUtf8(key));
        m_keys.append(key);
        m_numbers.insert(key, int(m_texts.size() - 1));
        return int(m_texts.size() - 1);
    }

    QHash<QByteArray, int> m_numbers;
    QVector<QByteArray> m_keys;
    QVector<QString> m_texts;
    int m_last = -1;
    QByteArrayView m_lastBytes;
};

// A period of the week in one timetable, its texts by their numbers.
struct Period
{
    int term = 0, week = 0, cell = 0, timetable = 0;

    bool operator==(const Period &other) const
    {
        return cell == other.cell && week == other.week && term == other.term && timetable == other.timetable;
    }
};

size_t qHash(const Period &period, size_t seed = 0)
{
    return qHashMulti(seed, period.term, period.week, period.cell, period.timetable);
}

// A teacher in a period: (period, person).
using Presence = std::pair<Period, int>;

// A booking with its texts as numbers: a school's years of bookings in a
// few megabytes.
struct Booking
{
    Period at;
    int day = 0, period = 0, className = 0, subject = 0;
    QByteArray names; // mostly one of its own: kept as stored, decoded when reported
    int visited = 0;
    bool hasCell = false;
    bool marker = false; // a strategy lesson or a follow-up: no visitors
    qint64 row = -1;
};

// A text with one %1, filled by joining its two sides to the value: a
// check may word hundreds of thousands of problems.
class OnePlaceText
{
public:
    explicit OnePlaceText(const QString &pattern)
    {
        const qsizetype at = pattern.indexOf(QLatin1String("%1"));
        m_before = at < 0 ? pattern : pattern.left(at);
        m_after = at < 0 ? QString() : pattern.mid(at + 2);
    }
    QString operator()(const QString &value) const { return m_before + value + m_after; }

private:
    QString m_before, m_after;
};

} // namespace

bool BookingCheck::run(const QString &term, QVector<BookingProblem> &problems, QString *error)
{
    problems.clear();
    return run(
        term, [&](const BookingProblem &problem) { problems << problem; }, error);
}

bool BookingCheck::run(const QString &term, const std::function<void(const BookingProblem &)> &found, QString *error)
{
    const QString unreadable = withCrLf(BookingCheckText::tr("تعذرت قراءة الحجوزات من قاعدة البيانات.\n"));
    auto failed = [&](const QString &why) {
        setError(error, unreadable + why);
        return false;
    };
    QString why;

    // The weeks as the week list has them: order, and which exist.
    QHash<QPair<QString, QString>, int> weekOrder;
    QVector<QPair<QString, QString>> listed;
    if (!CheckQueries::weeks(listed, &why))
        return failed(why);
    for (int order = 0; order < listed.size(); ++order) {
        const QPair<QString, QString> key{WeekRules::termKey(listed[order].first), listed[order].second};
        if (!weekOrder.contains(key))
            weekOrder.insert(key, order);
    }

    QVector<TimetableQueries::Named> teachers;
    if (!TimetableQueries::teachers(teachers, error))
        return false;
    QHash<QString, QString> codeOf;
    for (const TimetableQueries::Named &teacher : teachers)
        if (!codeOf.contains(teacher.name.trimmed())) // names meet trimmed
            codeOf.insert(teacher.name.trimmed(), teacher.code.toString());

    TextNumbers terms, weekNames, timetables, people, words;
    const QByteArray strategy = Vocabulary::StrategyMarker.toUtf8(), followUp = Vocabulary::FollowUpMarker.toUtf8();
    QVector<Booking> bookings;
    const bool bookingsRead = CheckQueries::bookings(
        term,
        [&](const CheckedBooking &row) {
            Booking booking;
            booking.at = {terms(row.term), weekNames(row.week), row.cell, timetables(row.timetableKey)};
            booking.day = words(row.day);
            booking.period = words(row.period);
            booking.className = words(row.className);
            booking.subject = words(row.subject);
            booking.names = row.names.toByteArray();
            booking.marker = row.names == strategy || row.names == followUp;
            booking.visited = people(row.visited);
            booking.hasCell = row.hasCell;
            booking.row = row.row;
            bookings << booking;
        },
        &why);
    if (!bookingsRead)
        return failed(why);

    // The visitor rows of each booking, found by the booking's own keys.
    QHash<Presence, QVector<int>> visitorsOf;
    const bool visitorsRead = CheckQueries::visitors(
        term,
        [&](const CheckedVisitor &row) {
            if (!row.hasCell || row.visitor == strategy || row.visitor == followUp)
                return;
            const Period at{terms(row.term), weekNames(row.week), row.cell, timetables(row.timetableKey)};
            QVector<int> &visitors = visitorsOf[{at, people(row.visited)}];
            const int visitor = people(row.visitor);
            if (!visitors.contains(visitor))
                visitors << visitor;
        },
        &why);
    if (!visitorsRead)
        return failed(why);

    // Each person's code in the timetable (names meet trimmed), found once.
    QVector<QString> codeOfPerson(people.size()), trimmedName(people.size());
    for (int person = 0; person < people.size(); ++person) {
        trimmedName[person] = people[person].trimmed();
        codeOfPerson[person] = codeOf.value(trimmedName[person]);
    }

    // Each teacher's week in a timetable, read once.
    QHash<std::pair<int, int>, WeekSlots> weeks; // (timetable, person)
    bool lessonsRead = true;
    auto slotOf = [&](int timetable, int person, int cell) -> Slot {
        auto found = weeks.constFind({timetable, person});
        if (found == weeks.constEnd()) {
            WeekSlots byCell(WeekGrid::CellCount);
            QVector<TimetableQueries::Lesson> lessons;
            if (!TimetableQueries::lessons(timetables[timetable], TimetableQueries::LessonsOf::Teacher,
                                           codeOfPerson[person], lessons, error))
                lessonsRead = false;
            for (const TimetableQueries::Lesson &lesson : lessons) {
                const int at = test_zp(lesson.column - 1, m_lookups.periodsPerDay);
                const bool reserve = isReservePeriod(lesson.subject) || lesson.subject.toString().isEmpty();
                if (at < 0 || reserve)
                    continue;
                Slot &slot = byCell[at];
                slot.lesson = true;
                QString name;
                if (m_lookups.className(lesson.classCode, name))
                    slot.className = name;
                slot.subject = m_lookups.subjectName(lesson.subject);
            }
            found = weeks.insert({timetable, person}, byCell);
        }
        return cell >= 0 && cell < WeekGrid::CellCount ? found.value()[cell] : Slot{};
    };

    // The teachers of each booking, and how many bookings of its period
    // hold each of them, to find anyone booked twice.
    // The visitor rows go before the count is made: the two are the
    // check's largest tables, and never needed at once.
    QVector<QVector<int>> teachersOf(bookings.size());
    for (int b = 0; b < bookings.size(); ++b) {
        const Booking &booking = bookings[b];
        if (!booking.hasCell)
            continue;
        QVector<int> &teachers = teachersOf[b];
        teachers << booking.visited;
        for (int visitor : visitorsOf.value({booking.at, booking.visited}))
            if (visitor != booking.visited)
                teachers << visitor;
    }
    visitorsOf = {};
    QHash<Presence, int> bookedIn;
    for (int b = 0; b < bookings.size(); ++b)
        for (int teacher : std::as_const(teachersOf[b]))
            ++bookedIn[{bookings[b].at, teacher}];

    // The words, translated once.
    const QString lostWeek = BookingCheckText::tr("الأسبوع «%1» لم يعد في أسابيع الفصل %2");
    const QString noCell = BookingCheckText::tr("لا يذكر الحجز حصته");
    const QString visitedGone = BookingCheckText::tr("المعلم المزار لم يعد في جدول المدرسة");
    const QString noLesson = BookingCheckText::tr("لم تعد للمعلم المزار حصة في هذا الموعد");
    const QString lessonChanged = BookingCheckText::tr("تغير الدرس: كان «%1، %2» وأصبح «%3، %4»");
    const OnePlaceText visitorGone(BookingCheckText::tr("الزائر %1 لم يعد في جدول المدرسة"));
    const OnePlaceText visitorBusy(BookingCheckText::tr("للزائر %1 حصة في هذا الموعد"));
    const OnePlaceText bookedTwice(BookingCheckText::tr("%1 في حجزين في هذه الحصة"));
    const QString overCap = BookingCheckText::tr("%1 يزور في هذا الأسبوع أكثر من %2");

    // Each visitor's visits of a week, counted in stored order, in every
    // timetable (names meet trimmed): the visits past the cap.
    QSet<std::pair<int, int>> overTheCap; // (booking, visitor)
    if (m_weeklyCap > 0) {
        QHash<std::pair<std::pair<int, int>, QString>, int> visitsInWeek;
        for (int b = 0; b < bookings.size(); ++b)
            if (bookings[b].hasCell && !bookings[b].marker)
                for (int id : std::as_const(teachersOf[b]))
                    if (id != bookings[b].visited
                        && ++visitsInWeek[{{bookings[b].at.term, bookings[b].at.week}, trimmedName[id]}] > m_weeklyCap)
                        overTheCap.insert({b, id});
    }

    // The bookings in the order of their weeks, then periods (stored order
    // among equals): each booking's problems are handed on as found, and
    // none is kept.
    const int noWeek = weekOrder.size() + 1;
    QHash<std::pair<int, int>, int> orderOfWeek;
    QVector<int> orderOf(bookings.size());
    for (int b = 0; b < bookings.size(); ++b) {
        const std::pair<int, int> week{bookings[b].at.term, bookings[b].at.week};
        auto order = orderOfWeek.constFind(week);
        if (order == orderOfWeek.cend())
            order = orderOfWeek.insert(
                week, weekOrder.value({WeekRules::termKey(terms[week.first]), weekNames[week.second]}, noWeek));
        orderOf[b] = order.value();
    }
    QVector<int> sorted(bookings.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        return std::tie(orderOf[a], bookings[a].at.cell) < std::tie(orderOf[b], bookings[b].at.cell);
    });
    for (const int b : std::as_const(sorted)) {
        const Booking &booking = bookings[b];
        const int order = orderOf[b];
        const int cell = booking.at.cell;
        const QString &bookingTerm = terms[booking.at.term], &week = weekNames[booking.at.week];
        const QString &visited = people[booking.visited];
        QString names; // decoded for the booking's first problem
        auto report = [&](const QString &what) {
            if (names.isNull())
                names = QString::fromUtf8(booking.names);
            found(BookingProblem{bookingTerm, week, order, words[booking.day], words[booking.period], visited, cell,
                                 booking.hasCell, timetables[booking.at.timetable], what, booking.row, names});
        };
        if (order == noWeek)
            report(lostWeek.arg(week, bookingTerm));
        if (!booking.hasCell) {
            report(noCell);
            continue;
        }
        if (codeOfPerson[booking.visited].isEmpty()) {
            report(visitedGone);
        } else {
            const Slot slot = slotOf(booking.at.timetable, booking.visited, cell);
            const QString &className = words[booking.className], &subject = words[booking.subject];
            if (!slot.lesson)
                report(noLesson);
            else if (slot.className.trimmed() != className.trimmed() || slot.subject.trimmed() != subject.trimmed())
                report(lessonChanged.arg(className, subject, slot.className, slot.subject));
        }
        if (!booking.marker) {
            for (int id : std::as_const(teachersOf[b])) {
                if (id == booking.visited)
                    continue;
                const QString &visitor = people[id];
                if (overTheCap.contains({b, id}))
                    report(overCap.arg(visitor, countOf(m_weeklyCap, Counted::visits())));
                if (codeOfPerson[id].isEmpty())
                    report(visitorGone(visitor));
                else if (slotOf(booking.at.timetable, id, cell).lesson)
                    report(visitorBusy(visitor));
            }
        }
        for (int id : std::as_const(teachersOf[b]))
            if (bookedIn.value({booking.at, id}) > 1)
                report(bookedTwice(people[id]));
    }
    if (!lessonsRead) {
        if (error)
            error->prepend(withCrLf(BookingCheckText::tr("تعذرت قراءة حصص المعلمين من جدول المدرسة.\n")));
        return false;
    }
    return true;
}

int bookingsAmong(const QVector<BookingProblem> &problems)
{
    QSet<qint64> rows;
    for (const BookingProblem &problem : problems)
        rows.insert(problem.row);
    return int(rows.size());
}
