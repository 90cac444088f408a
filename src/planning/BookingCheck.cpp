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

// A period of the week in one timetable: (term, week), (cell, timetable),
// texts by their numbers.
using Period = std::pair<std::pair<int, int>, std::pair<int, int>>;

// A booking with its texts as numbers (textOf gives them back): a school's
// years of bookings in a few megabytes.
struct Booking
{
    Period at;
    int term = 0, week = 0, day = 0, period = 0, className = 0, subject = 0;
    QString names; // mostly one of its own: not worth a number
    int visitedId = 0;
    bool hasCell = false;
    int cell = 0;
    qint64 row = -1;
};

bool isMarker(const QString &names)
{
    return names == Vocabulary::StrategyMarker || names == Vocabulary::FollowUpMarker;
}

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

    // Each teacher's week in a timetable, read once.
    QHash<QString, WeekSlots> weeks;
    bool lessonsRead = true;
    auto slotOf = [&](const QString &timetableKey, const QString &code, int cell) -> Slot {
        const QString key = timetableKey + QChar(0x1f) + code;
        auto found = weeks.constFind(key);
        if (found == weeks.constEnd()) {
            WeekSlots byCell(WeekGrid::CellCount);
            QVector<TimetableQueries::Lesson> lessons;
            if (!TimetableQueries::lessons(timetableKey, TimetableQueries::LessonsOf::Teacher, code, lessons, error))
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
            found = weeks.insert(key, byCell);
        }
        return cell >= 0 && cell < WeekGrid::CellCount ? found.value()[cell] : Slot{};
    };

    // Texts that repeat (terms, weeks, timetables, names) become numbers, so
    // that the periods and teachers are found without building strings.
    QHash<QString, int> ids;
    auto idOf = [&](const QString &text) {
        const auto found = ids.constFind(text);
        if (found != ids.constEnd())
            return found.value();
        const int id = int(ids.size());
        ids.insert(text, id);
        return id;
    };

    QVector<Booking> bookings;
    const bool bookingsRead = CheckQueries::bookings(
        term,
        [&](const CheckedBooking &row) {
            Booking booking;
            booking.term = idOf(row.term);
            booking.week = idOf(row.week);
            booking.day = idOf(row.day);
            booking.period = idOf(row.period);
            booking.className = idOf(row.className);
            booking.subject = idOf(row.subject);
            booking.names = row.names;
            booking.hasCell = row.hasCell;
            booking.cell = row.cell;
            booking.row = row.row;
            booking.at = {{booking.term, booking.week}, {row.cell, idOf(row.timetableKey)}};
            booking.visitedId = idOf(row.visited);
            bookings << booking;
        },
        &why);
    if (!bookingsRead)
        return failed(why);

    // The visitor rows of each booking, found by the booking's own keys.
    QHash<std::pair<Period, int>, QVector<int>> visitorsOf;
    const bool visitorsRead = CheckQueries::visitors(
        term,
        [&](const CheckedVisitor &row) {
            if (!row.hasCell || isMarker(row.visitor))
                return;
            const Period at{{idOf(row.term), idOf(row.week)}, {row.cell, idOf(row.timetableKey)}};
            QVector<int> &visitors = visitorsOf[{at, idOf(row.visited)}];
            const int visitorId = idOf(row.visitor);
            if (!visitors.contains(visitorId))
                visitors << visitorId;
        },
        &why);
    if (!visitorsRead)
        return failed(why);
    QVector<QString> texts(ids.size());
    for (auto entry = ids.cbegin(); entry != ids.cend(); ++entry)
        texts[entry.value()] = entry.key();
    const QVector<QString> &textOf = texts; // read only from here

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
        teachers << booking.visitedId;
        for (int visitor : visitorsOf.value({booking.at, booking.visitedId}))
            if (visitor != booking.visitedId)
                teachers << visitor;
    }
    visitorsOf = {};
    QHash<std::pair<Period, int>, int> bookedIn;
    for (int b = 0; b < bookings.size(); ++b)
        for (int teacher : std::as_const(teachersOf[b]))
            ++bookedIn[{bookings[b].at, teacher}];

    // The words, translated once.
    const QString lostWeek = BookingCheckText::tr("الأسبوع «%1» لم يعد في أسابيع الفصل %2");
    const QString noCell = BookingCheckText::tr("لا يذكر الحجز حصته");
    const QString visitedGone = BookingCheckText::tr("المعلم المزار لم يعد في جدول المدرسة");
    const QString noLesson = BookingCheckText::tr("لم تعد للمعلم المزار حصة في هذا الموعد");
    const QString lessonChanged = BookingCheckText::tr("تغير الدرس: كان «%1، %2» وأصبح «%3، %4»");
    const QString visitorGone = BookingCheckText::tr("الزائر %1 لم يعد في جدول المدرسة");
    const QString visitorBusy = BookingCheckText::tr("للزائر %1 حصة في هذا الموعد");
    const QString bookedTwice = BookingCheckText::tr("%1 في حجزين في هذه الحصة");
    const QString overCap = BookingCheckText::tr("%1 يزور في هذا الأسبوع أكثر من %2");

    // Each visitor's visits of a week, counted in stored order, in every
    // timetable (names meet trimmed): the visits past the cap.
    QSet<std::pair<int, int>> overTheCap; // (booking, visitor)
    if (m_weeklyCap > 0) {
        QHash<std::pair<std::pair<int, int>, QString>, int> visitsInWeek;
        for (int b = 0; b < bookings.size(); ++b)
            if (bookings[b].hasCell && !isMarker(bookings[b].names))
                for (int id : std::as_const(teachersOf[b]))
                    if (id != bookings[b].visitedId
                        && ++visitsInWeek[{bookings[b].at.first, textOf[id].trimmed()}] > m_weeklyCap)
                        overTheCap.insert({b, id});
    }

    // The bookings in the order of their weeks, then periods (stored order
    // among equals): each booking's problems are handed on as found, and
    // none is kept.
    const int noWeek = weekOrder.size() + 1;
    QVector<int> orderOf(bookings.size());
    for (int b = 0; b < bookings.size(); ++b)
        orderOf[b] = weekOrder.value({WeekRules::termKey(textOf[bookings[b].term]), textOf[bookings[b].week]}, noWeek);
    QVector<int> sorted(bookings.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    std::stable_sort(sorted.begin(), sorted.end(), [&](int a, int b) {
        return std::tie(orderOf[a], bookings[a].cell) < std::tie(orderOf[b], bookings[b].cell);
    });
    for (const int b : std::as_const(sorted)) {
        const Booking &booking = bookings[b];
        const int order = orderOf[b];
        const QString &bookingTerm = textOf[booking.term], &week = textOf[booking.week];
        const QString &visited = textOf[booking.visitedId], &names = booking.names;
        const QString &timetableKey = textOf[booking.at.second.second];
        auto report = [&](const QString &what) {
            found(BookingProblem{bookingTerm, week, order, textOf[booking.day], textOf[booking.period], visited,
                                 booking.cell, booking.hasCell, timetableKey, what, booking.row, names});
        };
        if (order == noWeek)
            report(lostWeek.arg(week, bookingTerm));
        if (!booking.hasCell) {
            report(noCell);
            continue;
        }
        const int cell = booking.cell;
        const QString visitedCode = codeOf.value(visited.trimmed());
        if (visitedCode.isEmpty()) {
            report(visitedGone);
        } else {
            const Slot slot = slotOf(timetableKey, visitedCode, cell);
            const QString &className = textOf[booking.className], &subject = textOf[booking.subject];
            if (!slot.lesson)
                report(noLesson);
            else if (slot.className.trimmed() != className.trimmed() || slot.subject.trimmed() != subject.trimmed())
                report(lessonChanged.arg(className, subject, slot.className, slot.subject));
        }
        if (!isMarker(names)) {
            for (int id : std::as_const(teachersOf[b])) {
                if (id == booking.visitedId)
                    continue;
                const QString &visitor = textOf[id];
                if (overTheCap.contains({b, id}))
                    report(overCap.arg(visitor, countOf(m_weeklyCap, Counted::visits())));
                const QString code = codeOf.value(visitor.trimmed());
                if (code.isEmpty())
                    report(visitorGone.arg(visitor));
                else if (slotOf(timetableKey, code, cell).lesson)
                    report(visitorBusy.arg(visitor));
            }
        }
        for (int id : std::as_const(teachersOf[b]))
            if (bookedIn.value({booking.at, id}) > 1)
                report(bookedTwice.arg(textOf[id]));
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
