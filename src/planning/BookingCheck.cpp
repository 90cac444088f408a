#include "planning/BookingCheck.h"

#include "data/ErrorText.h"
#include "data/ReservePeriod.h"
#include "data/FastRows.h"
#include "data/TimetableQueries.h"
#include "data/VisitsDatabase.h"
#include "data/Vocabulary.h"
#include "data/WeekRules.h"
#include "planning/WeekGrid.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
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

struct Booking
{
    QString term, week, day, period, className, subject, visited, names, timetableKey;
    bool hasCell = false;
    int cell = 0;
    qint64 row = -1;
    Period at;
    int visitedId = 0;
};

bool isMarker(const QString &names)
{
    return names == Vocabulary::StrategyMarker || names == Vocabulary::FollowUpMarker;
}

} // namespace

bool BookingCheck::run(const QString &term, QVector<BookingProblem> &problems, QString *error)
{
    problems.clear();
    QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    auto failed = [&](const QSqlQuery &failedQuery) {
        setError(error,
                 BookingCheckText::tr("تعذرت قراءة الحجوزات من قاعدة البيانات.\r\n") + failedQuery.lastError().text());
        return false;
    };

    // The weeks as the week list has them: order, and which exist.
    QHash<QPair<QString, QString>, int> weekOrder;
    if (!query.exec("SELECT term_id, week_name FROM week_code ORDER BY rowid"))
        return failed(query);
    for (int order = 0; query.next(); ++order) {
        const QPair<QString, QString> key{WeekRules::termKey(query.value(0).toString()), query.value(1).toString()};
        if (!weekOrder.contains(key))
            weekOrder.insert(key, order);
    }

    QVector<TimetableQueries::Named> teachers;
    if (!TimetableQueries::teachers(teachers, error))
        return false;
    QHash<QString, QString> codeOf;
    for (const TimetableQueries::Named &teacher : teachers)
        if (!codeOf.contains(teacher.name))
            codeOf.insert(teacher.name, teacher.code.toString());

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

    const QByteArray termCondition = term.isEmpty() ? QByteArray() : QByteArray(R"( WHERE "الفصل_الدراسي" = ?)");
    QVector<Booking> bookings;
    FastRows rows(VisitsDatabase::ConnectionName,
                  QByteArray(R"(SELECT "الفصل_الدراسي", "الاسبوع", "اليوم", "الزمن", "الصف", "المادة",
        "اسم_المعلم_المزار", "اسماء_الزائرين", "رقم_الحصة", "رقم_الجدول", rowid FROM zearah)")
                      + termCondition + " ORDER BY rowid");
    if (!term.isEmpty())
        rows.bind(1, term);
    while (rows.next()) {
        Booking booking;
        booking.term = rows.text(0);
        booking.week = rows.text(1);
        booking.day = rows.text(2);
        booking.period = rows.text(3);
        booking.className = rows.text(4);
        booking.subject = rows.text(5);
        booking.visited = rows.text(6);
        booking.names = rows.text(7);
        booking.hasCell = !rows.isNull(8);
        booking.cell = rows.integer(8);
        booking.timetableKey = rows.text(9);
        booking.row = rows.integer64(10);
        booking.at = {{idOf(booking.term), idOf(booking.week)}, {booking.cell, idOf(booking.timetableKey)}};
        booking.visitedId = idOf(booking.visited);
        bookings << booking;
    }
    if (rows.failed()) {
        setError(error, BookingCheckText::tr("تعذرت قراءة الحجوزات من قاعدة البيانات.\r\n") + rows.errorMessage());
        return false;
    }

    // The visitor rows of each booking, found by the booking's own keys.
    QHash<std::pair<Period, int>, QVector<int>> visitorsOf;
    QVector<QString> names; // by id, for the visitors
    FastRows visitorRows(VisitsDatabase::ConnectionName,
                         QByteArray(R"(SELECT "الفصل_الدراسي", "الاسبوع", "رقم_الحصة", "رقم_الجدول",
        "اسم_المعلم_المزار", "اسم_المعلم_الزائر" FROM zearah1)")
                             + termCondition + " ORDER BY rowid");
    if (!term.isEmpty())
        visitorRows.bind(1, term);
    while (visitorRows.next()) {
        const QString visitor = visitorRows.text(5);
        if (visitorRows.isNull(2) || isMarker(visitor))
            continue;
        const Period at{{idOf(visitorRows.text(0)), idOf(visitorRows.text(1))},
                        {visitorRows.integer(2), idOf(visitorRows.text(3))}};
        QVector<int> &visitors = visitorsOf[{at, idOf(visitorRows.text(4))}];
        const int visitorId = idOf(visitor);
        if (!visitors.contains(visitorId))
            visitors << visitorId;
    }
    if (visitorRows.failed()) {
        setError(error,
                 BookingCheckText::tr("تعذرت قراءة الحجوزات من قاعدة البيانات.\r\n") + visitorRows.errorMessage());
        return false;
    }
    QVector<QString> textOf(ids.size());
    for (auto entry = ids.cbegin(); entry != ids.cend(); ++entry)
        textOf[entry.value()] = entry.key();

    // The teachers of each booking, and how many bookings of its period
    // hold each of them, to find anyone booked twice.
    QVector<QVector<int>> teachersOf(bookings.size());
    QHash<std::pair<Period, int>, int> bookedIn;
    for (int b = 0; b < bookings.size(); ++b) {
        const Booking &booking = bookings[b];
        if (!booking.hasCell)
            continue;
        QVector<int> &teachers = teachersOf[b];
        teachers << booking.visitedId;
        for (int visitor : visitorsOf.value({booking.at, booking.visitedId}))
            if (visitor != booking.visitedId)
                teachers << visitor;
        for (int teacher : std::as_const(teachers))
            ++bookedIn[{booking.at, teacher}];
    }

    // The words, translated once.
    const QString lostWeek = BookingCheckText::tr("الأسبوع «%1» لم يعد في أسابيع الفصل %2");
    const QString noCell = BookingCheckText::tr("لا يذكر الحجز حصته");
    const QString visitedGone = BookingCheckText::tr("المعلم المزار لم يعد في جدول المدرسة");
    const QString noLesson = BookingCheckText::tr("لم تعد للمعلم المزار حصة في هذا الموعد");
    const QString lessonChanged = BookingCheckText::tr("تغير الدرس: كان «%1، %2» وأصبح «%3، %4»");
    const QString visitorGone = BookingCheckText::tr("الزائر %1 لم يعد في جدول المدرسة");
    const QString visitorBusy = BookingCheckText::tr("للزائر %1 حصة في هذا الموعد");
    const QString bookedTwice = BookingCheckText::tr("%1 في حجزين في هذه الحصة");

    const int noWeek = weekOrder.size() + 1;
    for (int b = 0; b < bookings.size(); ++b) {
        const Booking &booking = bookings[b];
        const int order = weekOrder.value({WeekRules::termKey(booking.term), booking.week}, noWeek);
        auto report = [&](const QString &what) {
            problems << BookingProblem{booking.term, booking.week,    order,
                                       booking.day,  booking.period,  booking.visited,
                                       booking.cell, booking.hasCell, booking.timetableKey,
                                       what,         booking.row,     booking.names};
        };
        if (order == noWeek)
            report(lostWeek.arg(booking.week, booking.term));
        if (!booking.hasCell) {
            report(noCell);
            continue;
        }
        const int cell = booking.cell;
        const QString visitedCode = codeOf.value(booking.visited);
        if (visitedCode.isEmpty()) {
            report(visitedGone);
        } else {
            const Slot slot = slotOf(booking.timetableKey, visitedCode, cell);
            if (!slot.lesson)
                report(noLesson);
            else if (slot.className.trimmed() != booking.className.trimmed()
                     || slot.subject.trimmed() != booking.subject.trimmed())
                report(lessonChanged.arg(booking.className, booking.subject, slot.className, slot.subject));
        }
        if (!isMarker(booking.names)) {
            for (int id : std::as_const(teachersOf[b])) {
                if (id == booking.visitedId)
                    continue;
                const QString &visitor = textOf[id];
                const QString code = codeOf.value(visitor);
                if (code.isEmpty())
                    report(visitorGone.arg(visitor));
                else if (slotOf(booking.timetableKey, code, cell).lesson)
                    report(visitorBusy.arg(visitor));
            }
        }
        for (int id : std::as_const(teachersOf[b]))
            if (bookedIn.value({booking.at, id}) > 1)
                report(bookedTwice.arg(textOf[id]));
    }
    if (!lessonsRead) {
        if (error)
            error->prepend(BookingCheckText::tr("تعذرت قراءة حصص المعلمين من جدول المدرسة.\r\n"));
        return false;
    }
    // Sorted through their positions: moving the problems themselves costs more.
    QVector<int> order(problems.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return std::tie(problems[a].weekOrder, problems[a].cell) < std::tie(problems[b].weekOrder, problems[b].cell);
    });
    QVector<BookingProblem> sorted;
    sorted.reserve(problems.size());
    for (int index : std::as_const(order))
        sorted << std::move(problems[index]);
    problems = std::move(sorted);
    return true;
}

int bookingsAmong(const QVector<BookingProblem> &problems)
{
    QSet<qint64> rows;
    for (const BookingProblem &problem : problems)
        rows.insert(problem.row);
    return int(rows.size());
}
