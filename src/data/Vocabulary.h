#pragma once

#include <QString>
#include <QStringList>

// Words the program stores in its tables or compares with stored values.
// They are data, not interface text: they are never translated.
namespace Vocabulary {

// Written in place of the visitor names of a strategy lesson or a follow-up.
inline const QString StrategyMarker = QStringLiteral("درس فى الاستراتيجية");
inline const QString FollowUpMarker = QStringLiteral("متابعة ادارية");

// A booking's period by grid column (its day by row: SchoolWeek).
inline const QStringList &periodCaptions()
{
    static const QStringList captions{"الحصة الاولي",  "الحصة الثانية", "الحصة الثالثة", "الحصة الرابعة",
                                      "الحصة الخامسة", "الحصة السادسة", "الحصة السابعة", "الحصة الثامنة"};
    return captions;
}

// The observing administrators offered for a booking.
inline const QStringList &administrators()
{
    static const QStringList names{"مدير المدرسة", "وكيل المدرسة", "وكيل المدرسة الثاني"};
    return names;
}

// A reserve period in the timetable: its subject code, and the class and
// subject a visitor's reserve period stands as when it does not count as free.
inline const QString ReserveSubject = QStringLiteral("-11");
inline const QString WaitingClass = QStringLiteral("انتظار");
inline const QString WaitingSubject = QStringLiteral("001");

// The observation form's items as a new school's form starts with them.
inline const QStringList &defaultFormItems()
{
    static const QStringList items{
        "التخطيط للدرس ووضوح أهدافه",  "تنوع استراتيجيات التدريس", "إدارة الصف", "تفاعل الطلاب ومشاركتهم",
        "توظيف مصادر التعلم والتقنية", "التقويم أثناء الدرس",      "غلق الدرس"};
    return items;
}

// The name the program gives the week of that number: «الاسبوع الاول» ...
// «الاسبوع التاسع والتسعون»; past 99, «الاسبوع» and the digits.
QString ordinalWeekName(int number);

} // namespace Vocabulary
