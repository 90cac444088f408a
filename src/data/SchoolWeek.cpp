#include "data/SchoolWeek.h"

#include <QCoreApplication>

namespace SchoolWeek {
namespace {

// Sunday to Thursday after Saturday: one list, read from the first day on.
const char *const kShownNames[] = {
    QT_TRANSLATE_NOOP("SchoolWeek", "السبت"),    QT_TRANSLATE_NOOP("SchoolWeek", "الأحد"),
    QT_TRANSLATE_NOOP("SchoolWeek", "الاثنين"),  QT_TRANSLATE_NOOP("SchoolWeek", "الثلاثاء"),
    QT_TRANSLATE_NOOP("SchoolWeek", "الأربعاء"), QT_TRANSLATE_NOOP("SchoolWeek", "الخميس")};

int offset(FirstDay first)
{
    return first == FirstDay::Sunday ? 1 : 0;
}

} // namespace

Qt::DayOfWeek weekday(FirstDay first)
{
    return first == FirstDay::Sunday ? Qt::Sunday : Qt::Saturday;
}

const QStringList &storedDayNames(FirstDay first)
{
    static const QStringList saturday{"السبت", "الاحد", "الاثنين", "الثلاثاء", "الاربعاء"};
    static const QStringList sunday{"الاحد", "الاثنين", "الثلاثاء", "الاربعاء", "الخميس"};
    return first == FirstDay::Sunday ? sunday : saturday;
}

QStringList shownDayNames(FirstDay first)
{
    QStringList names;
    for (int row = 0; row < 5; ++row)
        names << QCoreApplication::translate("SchoolWeek", kShownNames[offset(first) + row]);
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
