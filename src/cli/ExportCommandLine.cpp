#include "cli/ExportCommandLine.h"

#include "cli/CalendarExport.h"
#include "cli/CommandLine.h"
#include "cli/SchoolData.h"

#include "data/SchoolLookups.h"
#include "data/TimetableDatabase.h"
#include "data/TextDirection.h"
#include "data/TimetableQueries.h"
#include "data/VisitsDatabase.h"
#include "documents/BookingDocuments.h"
#include "documents/DocumentFile.h"
#include "documents/TimetableDocuments.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace {

int failWith(const QString &text)
{
    return printError(text, 1);
}

} // namespace

int runExportCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Writes a Talvoris document.");
    const QCommandLineOption output("output", "The .docx or .pdf file to write.", "FILE");
    const QCommandLineOption format("format", "docx or pdf (default: the output's extension).", "FORMAT");
    const QCommandLineOption dataDir = dataDirOption();
    const QCommandLineOption term("term", "Term (default 1).", "T", "1");
    const QCommandLineOption timetable("timetable", "Timetable number (default: the first).", "N");
    const QCommandLineOption teacher("teacher", "Teacher's name.", "NAME");
    const QCommandLineOption force("force", "Replace FILE when it exists.");
    const QCommandLineOption allTeachers("all-teachers", "calendar: one file per teacher into the folder --output.");
    parser.addOptions({output, format, dataDir, term, timetable, teacher, force, allTeachers});
    parser.addPositionalArgument("export", "export");
    parser.addPositionalArgument("kind", "teachers, teacher, classes, classes-4x1, classes-landscape, visits, "
                                         "visited-teacher, visitor, strategies, followups, calendar");
    if (const std::optional<int> status = parseArguments(parser, arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    const QString kind = positional.value(1);
    const QStringList kinds{"teachers",        "teacher", "classes",    "classes-4x1", "classes-landscape", "visits",
                            "visited-teacher", "visitor", "strategies", "followups",   "calendar"};
    if (!kinds.contains(kind))
        return 1
               + failWith(QCoreApplication::translate("ExportCommandLine", "نوع المستند غير معروف: %1 (المتاح: %2)")
                              .arg(kind, kinds.join(", ")));
    if (kind == "calendar")
        return CalendarExport{parser.value(dataDir), parser.value(term),   parser.value(timetable),
                              parser.value(teacher), parser.value(output), parser.isSet(allTeachers),
                              parser.isSet(force)}
            .run();
    if (!parser.isSet(output))
        return failWith(QCoreApplication::translate("ExportCommandLine", "حدد ملف المستند بالخيار --output"));
    const std::optional<DocumentFormat> chosenFormat =
        parser.isSet(format) ? documentFormatNamed(parser.value(format)) : documentFormatOf(parser.value(output));
    if (!chosenFormat)
        return 1
               + failWith(QCoreApplication::translate("ExportCommandLine", "صيغة غير معروفة: %1 (المتاح: docx, pdf)")
                              .arg(parser.value(format)));
    if (QFileInfo::exists(parser.value(output)) && !parser.isSet(force))
        return failWith(QCoreApplication::translate("ExportCommandLine",
                                                    "الملف موجود: %1\nلم يُستبدل؛ أضف الخيار --force لاستبداله.")
                            .arg(isolated(parser.value(output))));

    // A booking list needs the school's name, the timetables and the
    // teachers; the timetable documents need everything.
    const bool bookingList = kind == "visits" || kind == "visited-teacher" || kind == "visitor" || kind == "strategies"
                             || kind == "followups";
    SchoolData school;
    QString openError;
    if (!school.open(parser.value(dataDir),
                     bookingList ? SchoolData::bookingListTables() : TimetableDatabase::requiredTables(), openError,
                     SchoolData::Access::ReadOnly))
        return failWith(openError);
    const SchoolLookups &lookups = school.lookups;
    const QString key = SchoolData::timetableKey(parser.value(timetable));
    if (key.isEmpty())
        return failWith(QCoreApplication::translate("ExportCommandLine", "لا يوجد في المدرسة جدول بالرقم %1")
                            .arg(parser.value(timetable)));

    Docx::Document document;
    const BookingDocuments::Selection selection{parser.value(term), key, lookups.schoolName, parser.value(teacher)};
    if ((kind == "visited-teacher" || kind == "visitor" || kind == "teacher") && parser.value(teacher).isEmpty())
        return failWith(QCoreApplication::translate("ExportCommandLine", "حدد اسم المعلم بالخيار --teacher"));
    if ((kind == "visited-teacher" || kind == "visitor") && SchoolData::teacherCode(selection.teacher).isEmpty())
        return failWith(
            QCoreApplication::translate("ExportCommandLine", "لا يوجد معلم بالاسم: %1").arg(selection.teacher));
    QString readError;
    int listed = -1; // -1: not a booking list
    if (kind == "visits") {
        document = BookingDocuments::visits(selection, &readError, &listed);
    } else if (kind == "visited-teacher") {
        document = BookingDocuments::visitedTeacher(selection, &readError, &listed);
    } else if (kind == "visitor") {
        document = BookingDocuments::visitor(selection, &readError, &listed);
    } else if (kind == "strategies") {
        document = BookingDocuments::strategies(selection, &readError, &listed);
    } else if (kind == "followups") {
        document = BookingDocuments::followUps(selection, &readError, &listed);
    } else if (kind == "teachers") {
        TimetableDocuments::teachers(lookups, key, document, {}, &readError);
    } else if (kind == "teacher") {
        const QString name = parser.value(teacher);
        const QString code = SchoolData::teacherCode(name);
        if (name.isEmpty() || code.isEmpty())
            return failWith(QCoreApplication::translate("ExportCommandLine", "لا يوجد معلم بالاسم: %1").arg(name));
        document = TimetableDocuments::teacher(lookups, key, code, name);
    } else {
        const auto form = kind == "classes"       ? TimetableDocuments::ClassForm::FourToPage
                          : kind == "classes-4x1" ? TimetableDocuments::ClassForm::FourCopies
                                                  : TimetableDocuments::ClassForm::OneToPage;
        TimetableDocuments::classes(lookups, key, form, document, {}, &readError);
    }
    if (!readError.isEmpty())
        return failWith(readError);
    QString error;
    if (!saveDocument(document, parser.value(output), *chosenFormat, error))
        return failWith(error);
    if (listed == 0)
        printError(QCoreApplication::translate("ExportCommandLine",
                                               "تنبيه: لا حجوزات تُعرض في هذا المستند للفصل %1؛ كُتب المستند فارغا.")
                       .arg(selection.term));
    return 0;
}
