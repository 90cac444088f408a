#include "documents/VisitDates.h"

#include <QCoreApplication>

QString VisitDateFormatter::formatVisitDate(const QString &date)
{
    // Characters counted from 1: mid(i - 1, n).
    QString day, month;
    if (date.size() == 10) {
        day = date.mid(8, 2);
        month = date.mid(5, 2);
    } else if (date.size() == 8) {
        day = date.mid(7, 1);
        month = date.mid(5, 1);
    } else if (date.size() == 9 && date[6] == '/') {
        day = date.mid(7, 2);
        month = date.mid(5, 1);
    } else if (date.size() == 9 && date[7] == '/') {
        day = date.mid(8, 1);
        month = date.mid(5, 2);
    } else {
        return m_last;
    }
    m_last = day + "/" + month + " / " + date.left(4);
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
