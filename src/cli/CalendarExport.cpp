#include "cli/CalendarExport.h"

#include "cli/CommandLine.h"
#include "cli/SchoolData.h"

#include "data/SavedFile.h"
#include "data/SchoolSettings.h"
#include "data/TextDirection.h"
#include "documents/ExportCommands.h"
#include "documents/VisitCalendar.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CalendarExport", text);
}

} // namespace

int CalendarExport::run() const
{
    if (allTeachers && output.isEmpty())
        return printError(tr("حدد المجلد الذي تكتب فيه ملفات المعلمين بالخيار --output"), 2);
    if (!allTeachers && teacher.isEmpty())
        return printError(tr("حدد اسم المعلم بالخيار --teacher، أو اكتب تقاويم المعلمين كلهم بالخيار --all-teachers"),
                          2);
    if (!allTeachers && !output.isEmpty() && QFileInfo::exists(output) && !force)
        return printError(tr("الملف موجود: %1\nلم يُستبدل؛ أضف الخيار --force لاستبداله.").arg(isolated(output)));

    SchoolData school;
    QString error;
    if (!school.open(dataDir, {"SDBTBNMC", "TECH", "SDBCLBLC"}, error, SchoolData::Access::ReadOnly))
        return printError(error);
    const QString key = SchoolData::timetableKey(timetable);
    if (key.isEmpty())
        return printError(tr("لا يوجد في المدرسة جدول بالرقم %1").arg(timetable));
    SchoolSettings::Values settings;
    if (!SchoolSettings::read(settings, error))
        return printError(error);
    const QTimeZone zone(settings.timeZone.toUtf8());
    if (!zone.isValid())
        return printError(tr("المنطقة الزمنية للمدرسة غير معروفة: %1").arg(settings.timeZone));

    QStringList teachers{teacher};
    if (allTeachers) {
        teachers.clear();
        if (!VisitCalendar::teachersWithBookings(term, key, teachers, error))
            return printError(error);
        if (!QDir().mkpath(output))
            return printError(tr("تعذر إنشاء المجلد %1").arg(isolated(output)));
    } else if (SchoolData::teacherCode(teacher).isEmpty()) {
        return printError(tr("لا يوجد معلم بالاسم: %1").arg(teacher));
    }

    const QDateTime stamp = QDateTime::currentDateTimeUtc();
    QStringList skipped;
    int written = 0;
    for (const QString &name : std::as_const(teachers)) {
        VisitCalendar::Calendar calendar;
        if (!VisitCalendar::build(term, key, name, zone, calendar, error))
            return printError(error);
        skipped << calendar.skipped;
        const QByteArray ics = ICalendar::write(calendar.events, zone, stamp);
        if (!allTeachers && output.isEmpty()) {
            std::fwrite(ics.constData(), 1, size_t(ics.size()), stdout);
        } else {
            const QString path =
                allTeachers ? QDir(output).filePath(safeFileName(name) + QStringLiteral(".ics")) : output;
            if (!saveWholeFile(path, ics, error))
                return printError(error);
        }
        written += int(calendar.events.size());
    }
    if (!skipped.isEmpty()) {
        skipped.removeDuplicates();
        printError(tr("حجوزات لم تُكتب في التقويم:\n%1").arg(skipped.join(QLatin1Char('\n'))), 0);
    }
    if (written == 0)
        printError(tr("تنبيه: لا حجوزات في الفصل %1 لهذا المعلم؛ التقويم فارغ.").arg(term), 0);
    return 0;
}
