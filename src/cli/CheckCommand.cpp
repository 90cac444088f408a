#include "cli/CheckCommand.h"

#include "cli/Program.h"
#include "data/LocationRules.h"
#include "data/SchoolLookups.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"
#include "planning/BookingCheck.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

int cannotCheck(const QString &text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return 2;
}

} // namespace

int runCheckCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Checks the bookings against the timetable and the weeks.");
    const QCommandLineOption dataDir("data-dir", "Folder of the program's data.", "DIR");
    const QCommandLineOption term("term", "Term to check (default: every term).", "T");
    parser.addOptions({dataDir, term});
    parser.addPositionalArgument("check", "check");
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments))
        return cannotCheck(parser.errorText());
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }

    VisitsDatabase visits;
    int importedRows = -1;
    if (!visits.openWithLegacy(parser.isSet(dataDir) ? parser.value(dataDir) : defaultDataDir(), importedRows))
        return cannotCheck(visits.errorMessage());
    const QString location = visits.location().trimmed();
    if (location.isEmpty() || !LocationRules::isValid(location))
        return cannotCheck(QCoreApplication::translate(
            "CheckCommand", "لم يُحدَّد مكان قاعدة بيانات المدرسة (vbwintbl.mdb)، أو لم يعد الملف موجودا"));
    TimetableDatabase school;
    if (!school.load(location))
        return cannotCheck(school.errorMessage());
    SchoolLookups lookups;
    if (!lookups.build())
        return cannotCheck(QCoreApplication::translate("CheckCommand", "تعذرت قراءة بيانات المدرسة"));

    QVector<BookingProblem> problems;
    QString error;
    if (!BookingCheck(lookups).run(parser.value(term), problems, error))
        return cannotCheck(error);
    for (const BookingProblem &problem : std::as_const(problems)) {
        const QStringList fields{problem.term,   problem.week,           problem.day,
                                 problem.period, problem.visitedTeacher, problem.what};
        std::printf("%s\n", fields.join('\t').toUtf8().constData());
    }
    return problems.isEmpty() ? 0 : 1;
}
