/*
 * Writes one document of the kind named on the command line. A calendar is handed to
 * CalendarExport right after parsing. For other kinds the options that can be judged alone are
 * checked first, then the school's data is opened for reading, the timetable number and teacher's
 * name are looked up, and the kind builds the document, which is saved last. An unknown kind,
 * format, week or day ends with status 2, the other failures with 1.
 */
#include "cli/ExportCommandLine.h"

#include "cli/CalendarExport.h"
#include "cli/CommandLine.h"
#include "cli/SchoolData.h"

#include "data/TextDirection.h"
#include "documents/DocumentFile.h"
#include "documents/DocumentKinds.h"

#include <QCoreApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace {

// Returns 1 in every case; callers that report an argument the command cannot take add 1 to it and
// so end with status 2.
int failWith(const QString &text)
{
    return printError(text, 1);
}

} // namespace

int runExportCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandHelp::tr("Writes a Talvoris document."));
    const QCommandLineOption output("output", CommandHelp::tr("The .docx or .pdf file to write."), "FILE");
    const QCommandLineOption format("format", CommandHelp::tr("docx or pdf (default: the output's extension)."),
                                    "FORMAT");
    const QCommandLineOption dataDir = dataDirOption();
    // With this default parser.value(term) is "1" when --term is not given, so the term needs no
    // check of its own further down.
    const QCommandLineOption term = termOption(CommandHelp::tr("Term (default 1)."), QStringLiteral("1"));
    const QCommandLineOption timetable = timetableOption();
    const QCommandLineOption teacher("teacher", CommandHelp::tr("Teacher's name."), "NAME");
    const QCommandLineOption force = forceOption();
    const QCommandLineOption allTeachers("all-teachers",
                                         CommandHelp::tr("calendar: one file per teacher into the folder --output."));
    const QCommandLineOption week("week", CommandHelp::tr("forms: the week."), "NAME");
    const QCommandLineOption day("day", CommandHelp::tr("forms: one school day of the week, 1 for the first."), "N");
    parser.addOptions({output, format, dataDir, term, timetable, teacher, force, allTeachers, week, day});
    parser.addPositionalArgument("export", "export");
    parser.addPositionalArgument("kind", DocumentKinds::names().join(", "));
    if (const std::optional<int> status = parseArguments(parser, arguments))
        return *status;
    // Entry 0 is the word "export" itself. value() gives an empty text when no kind was typed.
    const QString kindName = parser.positionalArguments().value(1);
    const DocumentKinds::Kind *kind = DocumentKinds::named(kindName);
    if (!kind)
        return 1
               + failWith(QCoreApplication::translate("ExportCommandLine", "نوع المستند غير معروف: %1 (المتاح: %2)")
                              .arg(kindName, DocumentKinds::names().join(", ")));
    // Returns before the checks below, so --format, --week and --day have no effect on a calendar.
    // The values are matched to the members of CalendarExport by position, so their order here
    // must follow its declaration.
    if (kind->calendar)
        return CalendarExport{parser.value(dataDir), parser.value(term),   parser.value(timetable),
                              parser.value(teacher), parser.value(output), parser.isSet(allTeachers),
                              parser.isSet(force)}
            .run();
    if (!parser.isSet(output))
        return failWith(QCoreApplication::translate("ExportCommandLine", "حدد ملف المستند بالخيار --output"));
    // Counted from 0, with -1 for no single day: --day 1 becomes 0 and --day 5 becomes 4.
    int schoolDay = -1;
    if (kind->ofAWeek) {
        if (!parser.isSet(week))
            return 1 + failWith(QCoreApplication::translate("ExportCommandLine", "حدد الأسبوع بالخيار --week"));
        bool number = false;
        schoolDay = parser.isSet(day) ? parser.value(day).toInt(&number) - 1 : -1;
        // number stays false when --day is missing, hence the isSet() test. --day 0 has to be
        // refused here, because it becomes -1 and would otherwise pass for no day at all.
        if (parser.isSet(day) && (!number || schoolDay < 0 || schoolDay > 4))
            return 1
                   + failWith(QCoreApplication::translate("ExportCommandLine", "رقم اليوم غير صحيح: %1 (من 1 إلى 5)")
                                  .arg(parser.value(day)));
    }
    // --format wins over the file's extension: --output a.pdf --format docx asks for docx content
    // under the name a.pdf.
    const std::optional<DocumentFormat> chosenFormat =
        parser.isSet(format) ? documentFormatNamed(parser.value(format)) : documentFormatOf(parser.value(output));
    if (!chosenFormat)
        return 1
               + failWith(QCoreApplication::translate("ExportCommandLine", "صيغة غير معروفة: %1 (المتاح: docx, pdf)")
                              .arg(parser.value(format)));
    // Tested before the data is opened, so a refusal comes before any document is built.
    if (QFileInfo::exists(parser.value(output)) && !parser.isSet(force))
        return failWith(QCoreApplication::translate("ExportCommandLine",
                                                    "الملف موجود: %1\nلم يُستبدل؛ أضف الخيار --force لاستبداله.")
                            .arg(isolated(parser.value(output))));

    SchoolData school;
    QString openError;
    // The kind says which tables it needs. school has to live until build() is done, since its
    // lookups are passed on below.
    if (!school.open(parser.value(dataDir), kind->tables(), &openError, SchoolData::Access::ReadOnly))
        return failWith(openError);
    // An empty key means that no timetable has this number.
    const QString key = SchoolData::timetableKey(parser.value(timetable));
    if (key.isEmpty())
        return failWith(QCoreApplication::translate("ExportCommandLine", "لا يوجد في المدرسة جدول بالرقم %1")
                            .arg(parser.value(timetable)));

    const QString name = parser.value(teacher);
    QString code;
    // Kinds that are not about a teacher skip this and go on with an empty code, even when
    // --teacher was given.
    if (kind->teacher != DocumentKinds::Teacher::None) {
        if (name.isEmpty())
            return failWith(QCoreApplication::translate("ExportCommandLine", "حدد اسم المعلم بالخيار --teacher"));
        code = SchoolData::teacherCode(name);
        if (code.isEmpty())
            return failWith(QCoreApplication::translate("ExportCommandLine", "لا يوجد معلم بالاسم: %1").arg(name));
    }
    // The fields are filled by position, and several neighbours are plain texts: two of them
    // swapped would still compile and give a wrong document.
    const DocumentKinds::Built built = kind->build({school.lookups,
                                                    parser.value(term),
                                                    key,
                                                    school.lookups.schoolName,
                                                    name,
                                                    code,
                                                    {},
                                                    parser.value(week),
                                                    schoolDay});
    // build() reports a failure inside its result. Nothing has been written yet, so an existing
    // output file is still as it was.
    if (!built.error.isEmpty())
        return failWith(built.error);
    QString error;
    if (!saveDocument(built.document, parser.value(output), *chosenFormat, &error))
        return failWith(error);
    // Kinds that do not count what they list leave this unset and get no warning. With a count of
    // 0 the document is already saved, so the text is only a notice: the status of printError() is
    // dropped and the command ends with 0.
    if (built.listed && *built.listed == 0)
        printError(QCoreApplication::translate("ExportCommandLine",
                                               "تنبيه: لا حجوزات تُعرض في هذا المستند للفصل %1؛ كُتب المستند فارغا.")
                       .arg(parser.value(term)));
    return 0;
}
