#include "data/SchoolWeek.h"

#include <QCoreApplication>

namespace SchoolWeek {
namespace {

// Every weekday in Qt::DayOfWeek order, Monday first; shown, so spelled
// with hamza.
const char *const kWeekdayNames[] = {
    QT_TRANSLATE_NOOP("SchoolWeek", "الاثنين"),  QT_TRANSLATE_NOOP("SchoolWeek", "الثلاثاء"),
    QT_TRANSLATE_NOOP("SchoolWeek", "الأربعاء"), QT_TRANSLATE_NOOP("SchoolWeek", "الخميس"),
    QT_TRANSLATE_NOOP("SchoolWeek", "الجمعة"),   QT_TRANSLATE_NOOP("SchoolWeek", "السبت"),
    QT_TRANSLATE_NOOP("SchoolWeek", "الأحد")};

// Saturday to Thursday as bookings store them (without hamza): each week
// is five of them from its first day.
const QStringList kStoredNames{"السبت", "الاحد", "الاثنين", "الثلاثاء", "الاربعاء", "الخميس"};
// The same words as the grid's row captions, which are shown text.
const char *const kCaptionNames[] = {
    QT_TRANSLATE_NOOP("SchoolWeek", "السبت"),    QT_TRANSLATE_NOOP("SchoolWeek", "الاحد"),
    QT_TRANSLATE_NOOP("SchoolWeek", "الاثنين"),  QT_TRANSLATE_NOOP("SchoolWeek", "الثلاثاء"),
    QT_TRANSLATE_NOOP("SchoolWeek", "الاربعاء"), QT_TRANSLATE_NOOP("SchoolWeek", "الخميس")};

} // namespace

Qt::DayOfWeek weekday(FirstDay first)
{
    return first == FirstDay::Sunday ? Qt::Sunday : Qt::Saturday;
}

const QStringList &storedDayNames(FirstDay first)
{
    static const QStringList saturday = kStoredNames.mid(0, 5), sunday = kStoredNames.mid(1, 5);
    return first == FirstDay::Sunday ? sunday : saturday;
}

QStringList captionDayNames(FirstDay first)
{
    QStringList names;
    for (int row = 0; row < 5; ++row)
        names << QCoreApplication::translate("SchoolWeek", kCaptionNames[row + (first == FirstDay::Sunday ? 1 : 0)]);
    return names;
}

QString weekdayName(int dayOfWeek)
{
    return QCoreApplication::translate("SchoolWeek", kWeekdayNames[(dayOfWeek + 6) % 7]);
}

QStringList shownDayNames(FirstDay first)
{
    QStringList names;
    for (int row = 0; row < 5; ++row)
        names << weekdayName(weekday(first) + row);
    return names;
}

QString firstDayName(FirstDay first)
{
    return shownDayNames(first).first();
}

QString key(FirstDay first)
{
    return first == FirstDay::Sunday ? QStringLiteral("sunday") : QStringLiteral("saturday");
}

std::optional<FirstDay> fromKey(const QString &text)
{
    const QString value = text.trimmed().toLower();
    if (value == QLatin1String("saturday"))
        return FirstDay::Saturday;
    if (value == QLatin1String("sunday"))
        return FirstDay::Sunday;
    return std::nullopt;
}

} // namespace SchoolWeek
