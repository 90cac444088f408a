#include "documents/VisitCalendar.h"

#include "data/ErrorText.h"
#include "data/HijriCalendar.h"
#include "data/CalendarQueries.h"
#include "data/Vocabulary.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSet>

namespace VisitCalendar {
namespace {

constexpr int LastPeriodMinutes = 45;
constexpr int GridPeriods = 8; // cell = day × 8 + period − 1

// The texts of this file, under its own context for the translation.
struct VisitCalendarText
{
    Q_DECLARE_TR_FUNCTIONS(VisitCalendar)
};

using Booking = CalendarBooking;

bool readBookings(const QString &term, const QString &timetableKey, QVector<Booking> &bookings, QString *error)
{
    QString why;
    if (CalendarQueries::bookings(term, timetableKey, bookings, &why))
        return true;
    setError(error, VisitCalendarText::tr("تعذرت قراءة الحجوزات: %1").arg(why));
    return false;
}

bool isMarker(const QStringList &visitors)
{
    return visitors.size() == 1
           && (visitors[0] == Vocabulary::StrategyMarker || visitors[0] == Vocabulary::FollowUpMarker);
}

QString summaryOf(const Booking &booking)
{
    const QString where = VisitCalendarText::tr("الصف %1 المادة %2").arg(booking.className, booking.subject);
    if (booking.visitors.value(0) == Vocabulary::StrategyMarker)
        return VisitCalendarText::tr("درس في الاستراتيجيات: %1").arg(where);
    if (booking.visitors.value(0) == Vocabulary::FollowUpMarker)
        return VisitCalendarText::tr("متابعة إدارية: %1").arg(where);
    return VisitCalendarText::tr("زيارة صفية: %1").arg(where);
}

QString descriptionOf(const Booking &booking)
{
    QStringList lines{VisitCalendarText::tr("المعلم المزار: %1").arg(booking.visited)};
    if (isMarker(booking.visitors))
        lines << VisitCalendarText::tr("الإداري المتابع: %1").arg(booking.administrator);
    else
        lines << VisitCalendarText::tr("الزائرون: %1").arg(booking.visitors.join(VisitCalendarText::tr("، ")));
    lines << VisitCalendarText::tr("%1، %2").arg(booking.week, booking.periodCaption);
    return lines.join(QLatin1Char('\n'));
}

// The same booking seen by the same teacher always has the same UID.
QString uidOf(const QString &term, const Booking &booking, const QString &teacher)
{
    const QString key =
        QStringList{term, booking.timetableKey, booking.week, QString::number(booking.cell), booking.visited, teacher}
            .join(QChar(0x1f));
    return QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex())
           + QStringLiteral("@talvoris");
}

} // namespace

bool periodStarts(QHash<int, QTime> &starts, QString *error)
{
    QVector<QPair<int, QString>> times;
    QString why;
    if (!CalendarQueries::periodTimes(times, &why)) {
        setError(error, VisitCalendarText::tr("تعذرت قراءة أوقات الحصص من قاعدة بيانات المدرسة: %1").arg(why));
        return false;
    }
    for (const auto &[period, written] : std::as_const(times)) {
        const QString text = written.trimmed();
        QTime time = QTime::fromString(text, QStringLiteral("H:mm"));
        if (!time.isValid())
            time = QTime::fromString(text, QStringLiteral("H:mm:ss"));
        if (time.isValid())
            starts.insert(period, time);
    }
    return true;
}

bool build(const QString &term, const QString &timetableKey, const QString &teacher, const QTimeZone &zone,
           Calendar &calendar, QString *error)
{
    QHash<int, QTime> starts;
    QVector<Booking> bookings;
    if (!periodStarts(starts, error) || !readBookings(term, timetableKey, bookings, error))
        return false;
    const QString name = teacher.trimmed();
    for (const Booking &booking : std::as_const(bookings)) {
        if (booking.visited != name && !(booking.visitors.contains(name) && !isMarker(booking.visitors)))
            continue;
        const QString which = VisitCalendarText::tr("%1، %2، %3 (%4)")
                                  .arg(booking.week, booking.day, booking.periodCaption, booking.visited);
        const std::optional<HijriDate> hijri = HijriCalendar::parse(booking.date);
        const std::optional<QDate> day = hijri ? HijriCalendar::toGregorian(*hijri) : std::nullopt;
        if (!day) {
            calendar.skipped << VisitCalendarText::tr("%1: التاريخ غير صالح \"%2\"").arg(which, booking.date);
            continue;
        }
        const int period = booking.cell % GridPeriods + 1;
        if (!starts.contains(period)) {
            calendar.skipped << VisitCalendarText::tr("%1: لا وقت للحصة %2 في جدول المدرسة").arg(which).arg(period);
            continue;
        }
        ICalendar::Event event;
        event.uid = uidOf(term, booking, name);
        event.start = QDateTime(*day, starts[period], zone);
        const QTime next = starts.value(period + 1);
        event.end = next.isValid() && next > starts[period] ? QDateTime(*day, next, zone)
                                                            : event.start.addSecs(LastPeriodMinutes * 60);
        event.summary = summaryOf(booking);
        event.description = descriptionOf(booking);
        calendar.events << event;
    }
    return true;
}

bool teachersWithBookings(const QString &term, const QString &timetableKey, QStringList &names, QString *error)
{
    QVector<Booking> bookings;
    if (!readBookings(term, timetableKey, bookings, error))
        return false;
    QSet<QString> seen;
    for (const Booking &booking : std::as_const(bookings)) {
        QStringList people{booking.visited};
        if (!isMarker(booking.visitors))
            people << booking.visitors;
        for (const QString &person : std::as_const(people))
            if (!person.isEmpty() && !seen.contains(person)) {
                seen.insert(person);
                names << person;
            }
    }
    return true;
}

} // namespace VisitCalendar
