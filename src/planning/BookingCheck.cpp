#include "planning/BookingCheck.h"

#include "data/TimetableQueries.h"
#include "data/VisitsDatabase.h"
#include "data/Vocabulary.h"
#include "data/WeekRules.h"
#include "planning/WeekGrid.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("BookingCheck", text);
}

// What the timetable holds at one cell for one teacher.
struct Slot
{
    bool lesson = false; // a lesson that is not a reserve period
    QString className;
    QString subject;
};
using WeekSlots = QVector<Slot>; // by cell

struct Booking
{
    QString term, week, day, period, className, subject, visited, names, timetableKey;
    QVariant cell;
    QString periodKey; // term, week, cell and timetable: the period it holds
};

QString periodKey(const QString &term, const QString &week, int cell, const QString &timetable)
{
    return term + QChar(0x1f) + week + QChar(0x1f) + QString::number(cell) + QChar(0x1f) + timetable;
}

bool isMarker(const QString &names)
{
    return names == Vocabulary::StrategyMarker || names == Vocabulary::FollowUpMarker;
}

} // namespace

bool BookingCheck::run(const QString &term, QVector<BookingProblem> &problems, QString &error)
{
    problems.clear();
    QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    auto failed = [&](const QSqlQuery &failedQuery) {
        error = tr("تعذرت قراءة الحجوزات من قاعدة البيانات.\r\n") + failedQuery.lastError().text();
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
                const bool reserve = lesson.subject.isNull() || lesson.subject.toString() == Vocabulary::ReserveSubject
                                     || lesson.subject.toString().isEmpty();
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

    const QString termCondition = term.isEmpty() ? QString() : QStringLiteral(R"( WHERE "الفصل_الدراسي" = ?)");
    QVector<Booking> bookings;
    query.prepare(QStringLiteral(R"(SELECT "الفصل_الدراسي", "الاسبوع", "اليوم", "الزمن", "الصف", "المادة",
        "اسم_المعلم_المزار", "اسماء_الزائرين", "رقم_الحصة", "رقم_الجدول" FROM zearah)")
                  + termCondition + " ORDER BY rowid");
    if (!term.isEmpty())
        query.addBindValue(term);
    if (!query.exec())
        return failed(query);
    while (query.next()) {
        Booking booking;
        booking.term = query.value(0).toString();
        booking.week = query.value(1).toString();
        booking.day = query.value(2).toString();
        booking.period = query.value(3).toString();
        booking.className = query.value(4).toString();
        booking.subject = query.value(5).toString();
        booking.visited = query.value(6).toString();
        booking.names = query.value(7).toString();
        booking.cell = query.value(8);
        booking.timetableKey = query.value(9).toString();
        if (!booking.cell.isNull())
            booking.periodKey = periodKey(booking.term, booking.week, booking.cell.toInt(), booking.timetableKey);
        bookings << booking;
    }

    // The visitor rows of each booking, found by the booking's own keys.
    QHash<QString, QStringList> visitorsOf;
    query.prepare(QStringLiteral(R"(SELECT "الفصل_الدراسي", "الاسبوع", "رقم_الحصة", "رقم_الجدول",
        "اسم_المعلم_المزار", "اسم_المعلم_الزائر" FROM zearah1)")
                  + termCondition + " ORDER BY rowid");
    if (!term.isEmpty())
        query.addBindValue(term);
    if (!query.exec())
        return failed(query);
    while (query.next()) {
        const QString visitor = query.value(5).toString();
        if (isMarker(visitor) || query.value(2).isNull())
            continue;
        visitorsOf[periodKey(query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                             query.value(3).toString())
                   + QChar(0x1f) + query.value(4).toString()]
            << visitor;
    }

    // The teachers of each booking, and how many bookings of its period
    // hold each of them, to find anyone booked twice.
    QVector<QStringList> teachersOf(bookings.size());
    QHash<QString, int> bookedIn; // period and teacher
    for (int b = 0; b < bookings.size(); ++b) {
        const Booking &booking = bookings[b];
        if (booking.cell.isNull())
            continue;
        QStringList &names = teachersOf[b];
        names << booking.visited;
        for (const QString &visitor : visitorsOf.value(booking.periodKey + QChar(0x1f) + booking.visited))
            if (!names.contains(visitor))
                names << visitor;
        for (const QString &name : std::as_const(names))
            ++bookedIn[booking.periodKey + QChar(0x1f) + name];
    }

    // The words, translated once.
    const QString lostWeek = tr("الأسبوع «%1» لم يعد في أسابيع الفصل %2");
    const QString noCell = tr("لا يذكر الحجز حصته");
    const QString visitedGone = tr("المعلم المزار لم يعد في جدول المدرسة");
    const QString noLesson = tr("لم تعد للمعلم المزار حصة في هذا الموعد");
    const QString lessonChanged = tr("تغير الدرس: كان «%1، %2» وأصبح «%3، %4»");
    const QString visitorGone = tr("الزائر %1 لم يعد في جدول المدرسة");
    const QString visitorBusy = tr("للزائر %1 حصة في هذا الموعد");
    const QString bookedTwice = tr("%1 في حجزين في هذه الحصة");

    const int noWeek = weekOrder.size() + 1;
    for (int b = 0; b < bookings.size(); ++b) {
        const Booking &booking = bookings[b];
        const int order = weekOrder.value({WeekRules::termKey(booking.term), booking.week}, noWeek);
        auto report = [&](const QString &what) {
            problems << BookingProblem{booking.term,         booking.week,         order,
                                       booking.day,          booking.period,       booking.visited,
                                       booking.cell.toInt(), booking.timetableKey, what};
        };
        if (order == noWeek)
            report(lostWeek.arg(booking.week, booking.term));
        if (booking.cell.isNull()) {
            report(noCell);
            continue;
        }
        const int cell = booking.cell.toInt();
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
            for (const QString &visitor : std::as_const(teachersOf[b])) {
                if (visitor == booking.visited)
                    continue;
                const QString code = codeOf.value(visitor);
                if (code.isEmpty())
                    report(visitorGone.arg(visitor));
                else if (slotOf(booking.timetableKey, code, cell).lesson)
                    report(visitorBusy.arg(visitor));
            }
        }
        for (const QString &name : std::as_const(teachersOf[b]))
            if (bookedIn.value(booking.periodKey + QChar(0x1f) + name) > 1)
                report(bookedTwice.arg(name));
    }
    if (!lessonsRead) {
        error = tr("تعذرت قراءة حصص المعلمين من جدول المدرسة.\r\n") + error;
        return false;
    }
    std::stable_sort(problems.begin(), problems.end(), [](const BookingProblem &a, const BookingProblem &b) {
        return std::tie(a.weekOrder, a.cell) < std::tie(b.weekOrder, b.cell);
    });
    return true;
}
