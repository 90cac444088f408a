/*
 * Writes the booked visits of one teacher, or of each teacher with bookings, as iCalendar data.
 * The options are checked first, then the school is opened read-only and the timetable, time zone
 * and teacher names are settled before any calendar is built. Each name then goes through build,
 * write and save in turn, and the first error ends the run. Skipped bookings and an empty result
 * are reported at the end without changing the exit status.
 */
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

// The texts of this file, under its own context for the translation.
struct CalendarExportText
{
    Q_DECLARE_TR_FUNCTIONS(CalendarExport)
};

} // namespace

int CalendarExport::run() const
{
    if (allTeachers && output.isEmpty())
        return printError(CalendarExportText::tr("حدد المجلد الذي تكتب فيه ملفات المعلمين بالخيار --output"), 2);
    if (!allTeachers && teacher.isEmpty())
        return printError(CalendarExportText::tr(
                              "حدد اسم المعلم بالخيار --teacher، أو اكتب تقاويم المعلمين كلهم بالخيار --all-teachers"),
                          2);
    if (!allTeachers && !output.isEmpty() && QFileInfo::exists(output) && !force)
        return printError(
            CalendarExportText::tr("الملف موجود: %1\nلم يُستبدل؛ أضف الخيار --force لاستبداله.").arg(isolated(output)));

    SchoolData school;
    QString error;
    if (!school.open(dataDir, {"SDBTBNMC", "TECH", "SDBCLBLC"}, &error, SchoolData::Access::ReadOnly))
        return printError(error);
    // A teacher's term is every timetable's, unless one is asked for.
    const QString key = timetable.isEmpty() ? QString() : SchoolData::timetableKey(timetable);
    // An empty key means every timetable further on, so an unknown number must stop here or it
    // would silently widen the export.
    if (!timetable.isEmpty() && key.isEmpty())
        return printError(CalendarExportText::tr("لا يوجد في المدرسة جدول بالرقم %1").arg(timetable));
    SchoolSettings::Values settings;
    if (!SchoolSettings::read(settings, &error))
        return printError(error);
    const QTimeZone zone(settings.timeZone.toUtf8());
    if (!zone.isValid())
        return printError(CalendarExportText::tr("المنطقة الزمنية للمدرسة غير معروفة: %1").arg(settings.timeZone));

    QStringList teachers{teacher};
    if (allTeachers) {
        teachers.clear();
        if (!VisitCalendar::teachersWithBookings(term, key, teachers, &error))
            return printError(error);
        if (!QDir().mkpath(output))
            return printError(CalendarExportText::tr("تعذر إنشاء المجلد %1").arg(isolated(output)));
    } else if (SchoolData::teacherCode(teacher).isEmpty()) {
        return printError(CalendarExportText::tr("لا يوجد معلم بالاسم: %1").arg(teacher));
    }

    // Taken once, so that all the files of a run carry the same stamp.
    const QDateTime stamp = QDateTime::currentDateTimeUtc();
    QStringList skipped;
    int written = 0;
    for (const QString &name : std::as_const(teachers)) {
        VisitCalendar::Calendar calendar;
        if (!VisitCalendar::build(term, key, name, zone, calendar, &error))
            return printError(error);
        skipped << calendar.skipped;
        const QByteArray ics = ICalendar::write(calendar.events, zone, stamp);
        // A single calendar without an output path goes to standard output as raw bytes, by its
        // size, with no conversion of the encoding.
        if (!allTeachers && output.isEmpty()) {
            std::fwrite(ics.constData(), 1, size_t(ics.size()), stdout);
        } else {
            const QString path =
                allTeachers ? QDir(output).filePath(safeFileName(name) + QStringLiteral(".ics")) : output;
            // Files already written for earlier teachers stay when a later one fails.
            if (!saveWholeFile(path, ics, &error))
                return printError(error);
        }
        written += int(calendar.events.size());
    }
    if (!skipped.isEmpty()) {
        skipped.removeDuplicates();
        // Status 0 and an unused result: this is a notice, and the run still ends well.
        printError(CalendarExportText::tr("حجوزات لم تُكتب في التقويم:\n%1").arg(skipped.join(QLatin1Char('\n'))), 0);
    }
    // The count runs over all teachers, so one empty calendar among others gives no notice.
    if (written == 0)
        printError(CalendarExportText::tr("تنبيه: لا حجوزات في الفصل %1 لهذا المعلم؛ التقويم فارغ.").arg(term), 0);
    return 0;
}
