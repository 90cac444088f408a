#include "documents/VisitDates.h"

#include <QCoreApplication>

QString VisitDateFormatter::formatVisitDate(const QString &date)
{
    // Characters counted from 1: mid(i - 1, n).
    QStringView day, month;
    const QStringView text(date);
    if (text.size() == 10) {
        day = text.mid(8, 2);
        month = text.mid(5, 2);
    } else if (text.size() == 8) {
        day = text.mid(7, 1);
        month = text.mid(5, 1);
    } else if (text.size() == 9 && text[6] == u'/') {
        day = text.mid(7, 2);
        month = text.mid(5, 1);
    } else if (text.size() == 9 && text[7] == u'/') {
        day = text.mid(8, 1);
        month = text.mid(5, 2);
    } else {
        return m_last;
    }
    // One string, made in place: a long list formats a date on every row.
    QString formatted;
    formatted.reserve(day.size() + month.size() + 7);
    formatted.append(day).append(u'/').append(month).append(u" / ").append(text.left(4));
    m_last = formatted;
    return m_last;
}

QString visitRulesText()
{
    const QString crlf = QStringLiteral("\r\n");
    return QCoreApplication::translate("VisitDates", "1- الزيارة لا تقتصر على التخصص بل هي عامة لجميع المعلمين .")
           + QString(5, ' ')
           + QCoreApplication::translate("VisitDates",
                                         "2-  يتم الاحتفاظ بالجدول  والاستمارات في الملف المهني العام للمدرسة .")
           + crlf + QCoreApplication::translate("VisitDates", "3- يعطى كل معلم نسخة من استمارة زائر") + QString(34, ' ')
           + QCoreApplication::translate("VisitDates", "4-  أن تشمل الزيارة كامل الحصة .") + crlf
           + QCoreApplication::translate("VisitDates", "5- الهدف من الزيارة تبادل الخبرات .") + QString(39, ' ')
           + QCoreApplication::translate("VisitDates", "6-  يفضل أن توافق تنفيذ إحدى استراتيجيات التدريس .") + crlf;
}
