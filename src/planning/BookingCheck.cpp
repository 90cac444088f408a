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
#include <array>
#include <optional>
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
    // The text a column read last: a column often repeats the row before
    // (one term, one timetable, a booking's visited teacher on each of its
    // visitor rows), and then needs no lookup.
    struct LastSeen
    {
        int number = -1;
        QByteArrayView bytes;
    };

    int operator()(QByteArrayView bytes, LastSeen &last)
    {
        if (last.number >= 0 && bytes == last.bytes)
            return last.number;
        last.number = number(bytes);
        last.bytes = m_keys[last.number]; // its bytes stay where they are
        return last.number;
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
};

// A period of the week in one timetable, its texts by their numbers.
struct Period
{
    int term = 0, week = 0, cell = 0, timetable = 0;
};

// A teacher in a period, ordered so that the rows of one period and
// person lie together once sorted.
struct Presence
{
    Period at;
    int person = 0;

    auto key() const { return std::tie(at.term, at.week, at.cell, at.timetable, person); }
    bool operator<(const Presence &other) const { return key() < other.key(); }
    bool operator==(const Presence &other) const { return key() == other.key(); }
};

// How many of each kind of number a check has read: the ranges of a
// presence's numbers.
struct NumberRanges
{
    qsizetype terms = 0, weeks = 0, timetables = 0, people = 0;
};

int bitsFor(qint64 count)
{
    int bits = 0;
    while (bits < 63 && (qint64(1) << bits) < count)
        ++bits;
    return bits;
}

// A visitor row: whom it adds to the booking of that period and visited
// teacher.
struct VisitorRow
{
    Presence booking; // the booking's period and visited teacher
    int visitor = 0;
};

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

// Sorts numbers by their bits from `low` up to `high` (the rest in any
// order), in stable passes of eleven bits: a few passes over the array
// instead of a comparison sort.
void radixSort(QVector<quint64> &numbers, int low, int high)
{
    constexpr int DigitBits = 11, Digits = 1 << DigitBits;
    QVector<quint64> other(numbers.size());
    for (int shift = low; shift < high; shift += DigitBits) {
        std::array<qsizetype, Digits + 1> start{};
        for (const quint64 number : std::as_const(numbers))
            ++start[((number >> shift) & (Digits - 1)) + 1];
        for (int digit = 0; digit < Digits; ++digit)
            start[digit + 1] += start[digit];
        for (const quint64 number : std::as_const(numbers))
            other[start[(number >> shift) & (Digits - 1)]++] = number;
        numbers.swap(other);
    }
}

// Marks the place of each item in a run of two or more the same among the
// sorted items.
template <typename Items, typename Same, typename PlaceOf>
void markRuns(const Items &sorted, Same same, PlaceOf placeOf, QVector<bool> &shared)
{
    for (qsizetype i = 0; i < sorted.size();) {
        qsizetype end = i + 1;
        while (end < sorted.size() && same(sorted[end], sorted[i]))
            ++end;
        if (end - i > 1)
            for (qsizetype j = i; j < end; ++j)
                shared[placeOf(sorted[j])] = true;
        i = end;
    }
}

// Marks the places in `teachers` (the teachers of each booking, the
// booking's run from first[b]) whose teacher is in another booking of the
// same period. Each place is one number, its period and teacher above its
// index, where the ranges fit in 64 bits (a school's always do): sorted by
// the period and teacher, a run of two or more is shared. Else the places
// are sorted field by field.
void markSharedPlaces(const QVector<Booking> &bookings, const QVector<int> &first, const QVector<int> &teachers,
                      const NumberRanges &ranges, QVector<bool> &shared)
{
    int lowCell = 0, highCell = 0;
    for (const Booking &booking : bookings) {
        lowCell = std::min(lowCell, booking.at.cell);
        highCell = std::max(highCell, booking.at.cell);
    }
    const int termBits = bitsFor(ranges.terms), weekBits = bitsFor(ranges.weeks),
              cellBits = bitsFor(qint64(highCell) - lowCell + 1), timetableBits = bitsFor(ranges.timetables),
              personBits = bitsFor(ranges.people), placeBits = bitsFor(teachers.size());
    const int presenceBits = termBits + weekBits + cellBits + timetableBits + personBits;
    if (presenceBits + placeBits <= 64) {
        QVector<quint64> places;
        places.reserve(teachers.size());
        for (qsizetype b = 0; b < bookings.size(); ++b) {
            const Period &at = bookings[b].at;
            quint64 period = quint64(at.term);
            period = (period << weekBits) | quint64(at.week);
            period = (period << cellBits) | quint64(qint64(at.cell) - lowCell);
            period = (period << timetableBits) | quint64(at.timetable);
            for (int t = first[b]; t < first[b + 1]; ++t)
                places.append((((period << personBits) | quint64(teachers[t])) << placeBits) | quint64(t));
        }
        radixSort(places, placeBits, placeBits + presenceBits);
        const quint64 placeMask = placeBits == 0 ? 0 : (~quint64(0) >> (64 - placeBits));
        markRuns(
            places, [&](quint64 a, quint64 b) { return a >> placeBits == b >> placeBits; },
            [&](quint64 place) { return qsizetype(place & placeMask); }, shared);
        return;
    }
    QVector<std::pair<Presence, int>> places; // (period and person, place in the array)
    places.reserve(teachers.size());
    for (qsizetype b = 0; b < bookings.size(); ++b)
        for (int t = first[b]; t < first[b + 1]; ++t)
            places.append({{bookings[b].at, teachers[t]}, t});
    std::sort(places.begin(), places.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    markRuns(
        places, [](const auto &a, const auto &b) { return a.first == b.first; },
        [](const auto &place) { return qsizetype(place.second); }, shared);
}

// The words of the problems that recur, each with its number (as
// BookingProblem::wording): the fixed texts, and the texts with one %1
// filled by a person's name, worded once a person and shared.
class Wordings
{
public:
    struct Worded
    {
        QString text;
        int number = -1;
    };

    Worded fixed(const QString &text) { return {text, m_count++}; }

    // A text whose %1 takes a person's name.
    class OnePlace
    {
    public:
        OnePlace(Wordings &all, const QString &pattern) : m_all(all)
        {
            const qsizetype at = pattern.indexOf(QLatin1String("%1"));
            m_before = at < 0 ? pattern : pattern.left(at);
            m_after = at < 0 ? QString() : pattern.mid(at + 2);
        }
        // The text for person `number`, whose name is `value`.
        const Worded &operator()(int number, const QString &value)
        {
            if (number >= m_worded.size())
                m_worded.resize(number + 1);
            Worded &worded = m_worded[number];
            if (worded.number < 0)
                worded = {m_before + value + m_after, m_all.m_count++};
            return worded;
        }

    private:
        Wordings &m_all;
        QString m_before, m_after;
        QVector<Worded> m_worded; // by person
    };

private:
    int m_count = 0;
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
    QVector<VisitorRow> visitorRows;
    {
        TextNumbers::LastSeen termSeen, weekSeen, timetableSeen, daySeen, periodSeen, classSeen, subjectSeen,
            visitedSeen, visitorSeen;
        const bool bookingsRead = CheckQueries::bookings(
            term,
            [&](const CheckedBooking &row) {
                Booking booking;
                booking.at = {terms(row.term, termSeen), weekNames(row.week, weekSeen), row.cell,
                              timetables(row.timetableKey, timetableSeen)};
                booking.day = words(row.day, daySeen);
                booking.period = words(row.period, periodSeen);
                booking.className = words(row.className, classSeen);
                booking.subject = words(row.subject, subjectSeen);
                if (m_withVisitorNames) // else never read: no copy of each
                    booking.names = row.names.toByteArray();
                booking.marker = row.names == strategy || row.names == followUp;
                booking.visited = people(row.visited, visitedSeen);
                booking.hasCell = row.hasCell;
                booking.row = row.row;
                bookings << booking;
            },
            &why);
        if (!bookingsRead)
            return failed(why);

        // The visitor rows of each booking, found by the booking's own keys.
        const bool visitorsRead = CheckQueries::visitors(
            term,
            [&](const CheckedVisitor &row) {
                if (!row.hasCell || row.visitor == strategy || row.visitor == followUp)
                    return;
                const Period at{terms(row.term, termSeen), weekNames(row.week, weekSeen), row.cell,
                                timetables(row.timetableKey, timetableSeen)};
                visitorRows.append({{at, people(row.visited, visitedSeen)}, people(row.visitor, visitorSeen)});
            },
            &why);
        if (!visitorsRead)
            return failed(why);
    }
    // Each booking's rows together, in stored order among themselves.
    std::stable_sort(visitorRows.begin(), visitorRows.end(),
                     [](const VisitorRow &a, const VisitorRow &b) { return a.booking < b.booking; });

    // Each person's code in the timetable (names meet trimmed), found once.
    QVector<QString> codeOfPerson(people.size()), trimmedName(people.size());
    for (int person = 0; person < people.size(); ++person) {
        trimmedName[person] = people[person].trimmed();
        codeOfPerson[person] = codeOf.value(trimmedName[person]);
    }

    // Each teacher's week in a timetable, read once.
    QHash<std::pair<int, int>, WeekSlots> weeks; // (timetable, person)
    bool lessonsRead = true;
    static const Slot noSlot;
    // A reference into the table: good until the next call reads a week.
    auto slotOf = [&](int timetable, int person, int cell) -> const Slot & {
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
        return cell >= 0 && cell < WeekGrid::CellCount ? found.value()[cell] : noSlot;
    };

    // The teachers of each booking, one after another (the visited teacher
    // first, then the visitors in stored order): a booking's run starts at
    // firstTeacher[b]. Then who is in two bookings of one period: the
    // teachers' places sorted by period and person, a run of two or more.
    QVector<int> firstTeacher(bookings.size() + 1, 0), bookingTeachers;
    bookingTeachers.reserve(bookings.size() * 3);
    for (int b = 0; b < bookings.size(); ++b) {
        firstTeacher[b] = int(bookingTeachers.size());
        const Booking &booking = bookings[b];
        if (!booking.hasCell)
            continue;
        bookingTeachers << booking.visited;
        const Presence key{booking.at, booking.visited};
        auto row = std::lower_bound(visitorRows.cbegin(), visitorRows.cend(), key,
                                    [](const VisitorRow &r, const Presence &k) { return r.booking < k; });
        for (; row != visitorRows.cend() && row->booking == key; ++row)
            if (std::find(bookingTeachers.cbegin() + firstTeacher[b], bookingTeachers.cend(), row->visitor)
                == bookingTeachers.cend())
                bookingTeachers << row->visitor;
    }
    firstTeacher[bookings.size()] = int(bookingTeachers.size());
    visitorRows = {};
    QVector<bool> bookedTwice(bookingTeachers.size(), false);
    markSharedPlaces(bookings, firstTeacher, bookingTeachers,
                     NumberRanges{terms.size(), weekNames.size(), timetables.size(), people.size()}, bookedTwice);

    // The words, translated once.
    Wordings wordings;
    const QString lostWeek = BookingCheckText::tr("الأسبوع «%1» لم يعد في أسابيع الفصل %2");
    const Wordings::Worded noCell = wordings.fixed(BookingCheckText::tr("لا يذكر الحجز حصته"));
    const Wordings::Worded visitedGone = wordings.fixed(BookingCheckText::tr("المعلم المزار لم يعد في جدول المدرسة"));
    const Wordings::Worded noLesson = wordings.fixed(BookingCheckText::tr("لم تعد للمعلم المزار حصة في هذا الموعد"));
    const QString lessonChanged = BookingCheckText::tr("تغير الدرس: كان «%1، %2» وأصبح «%3، %4»");
    Wordings::OnePlace visitorGone(wordings, BookingCheckText::tr("الزائر %1 لم يعد في جدول المدرسة"));
    Wordings::OnePlace visitorBusy(wordings, BookingCheckText::tr("للزائر %1 حصة في هذا الموعد"));
    Wordings::OnePlace inTwoBookings(wordings, BookingCheckText::tr("%1 في حجزين في هذه الحصة"));
    const QString overCap = BookingCheckText::tr("%1 يزور في هذا الأسبوع أكثر من %2");

    // Each visitor's visits of a week, counted in stored order, in every
    // timetable (names meet trimmed): the visits past the cap.
    QVector<bool> overTheCap(bookingTeachers.size(), false); // by place in bookingTeachers
    if (m_weeklyCap > 0) {
        QHash<std::pair<std::pair<int, int>, QString>, int> visitsInWeek;
        for (int b = 0; b < bookings.size(); ++b)
            if (bookings[b].hasCell && !bookings[b].marker)
                for (int t = firstTeacher[b]; t < firstTeacher[b + 1]; ++t)
                    if (bookingTeachers[t] != bookings[b].visited
                        && ++visitsInWeek[{{bookings[b].at.term, bookings[b].at.week}, trimmedName[bookingTeachers[t]]}]
                               > m_weeklyCap)
                        overTheCap[t] = true;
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
    // Sorted by week's order, cell and stored order, the keys side by side
    // (not read from the bookings at each comparison).
    struct Place
    {
        int order, cell, booking;
        bool operator<(const Place &other) const
        {
            return std::tie(order, cell, booking) < std::tie(other.order, other.cell, other.booking);
        }
    };
    QVector<Place> sorted(bookings.size());
    for (int b = 0; b < bookings.size(); ++b)
        sorted[b] = {orderOf[b], bookings[b].at.cell, b};
    std::sort(sorted.begin(), sorted.end());
    for (const Place &place : std::as_const(sorted)) {
        const int b = place.booking;
        const Booking &booking = bookings[b];
        const int order = orderOf[b];
        const int cell = booking.at.cell;
        const QString &bookingTerm = terms[booking.at.term], &week = weekNames[booking.at.week];
        const QString &visited = people[booking.visited];
        // Made at the booking's first problem and handed on again with each
        // next one's words: a booking's problems share all else.
        std::optional<BookingProblem> problem;
        auto report = [&](const QString &what, int wording = -1) {
            if (!problem)
                problem = BookingProblem{bookingTerm,
                                         week,
                                         order,
                                         words[booking.day],
                                         words[booking.period],
                                         visited,
                                         cell,
                                         booking.hasCell,
                                         timetables[booking.at.timetable],
                                         what,
                                         booking.row,
                                         m_withVisitorNames ? QString::fromUtf8(booking.names) : QString(),
                                         wording};
            else
                problem->what = what;
            problem->wording = wording;
            found(*problem);
        };
        if (order == noWeek)
            report(lostWeek.arg(week, bookingTerm));
        if (!booking.hasCell) {
            report(noCell.text, noCell.number);
            continue;
        }
        if (codeOfPerson[booking.visited].isEmpty()) {
            report(visitedGone.text, visitedGone.number);
        } else {
            const Slot &slot = slotOf(booking.at.timetable, booking.visited, cell);
            const QString &className = words[booking.className], &subject = words[booking.subject];
            if (!slot.lesson)
                report(noLesson.text, noLesson.number);
            else if (slot.className.trimmed() != className.trimmed() || slot.subject.trimmed() != subject.trimmed())
                report(lessonChanged.arg(className, subject, slot.className, slot.subject));
        }
        if (!booking.marker) {
            for (int t = firstTeacher[b]; t < firstTeacher[b + 1]; ++t) {
                const int id = bookingTeachers[t];
                if (id == booking.visited)
                    continue;
                const QString &visitor = people[id];
                if (overTheCap[t])
                    report(overCap.arg(visitor, countOf(m_weeklyCap, Counted::visits())));
                if (codeOfPerson[id].isEmpty()) {
                    const Wordings::Worded &gone = visitorGone(id, visitor);
                    report(gone.text, gone.number);
                } else if (slotOf(booking.at.timetable, id, cell).lesson) {
                    const Wordings::Worded &busy = visitorBusy(id, visitor);
                    report(busy.text, busy.number);
                }
            }
        }
        for (int t = firstTeacher[b]; t < firstTeacher[b + 1]; ++t)
            if (bookedTwice[t]) {
                const Wordings::Worded &twice = inTwoBookings(bookingTeachers[t], people[bookingTeachers[t]]);
                report(twice.text, twice.number);
            }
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
