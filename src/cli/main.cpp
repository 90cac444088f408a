#include "cli/BackupCommand.h"
#include "cli/CheckCommand.h"
#include "cli/ExportCommandLine.h"
#include "cli/Program.h"
#include "cli/WeeksCommand.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFont>
#include <QLocale>
#include <QTranslator>
#include <clocale>

// The interface language's translation, when the program carries one.
static void installTranslation(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(QLocale(), QStringLiteral("talvoris"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "weeks") == 0)
        return runWeeksCommand(argc, argv);
    if (argc > 1 && (qstrcmp(argv[1], "backup") == 0 || qstrcmp(argv[1], "restore") == 0))
        return runBackupCommand(argc, argv);
    // Commands that write files need no window, nor a display.
    if (argc > 1 && (qstrcmp(argv[1], "export") == 0 || qstrcmp(argv[1], "check") == 0)) {
        QCoreApplication app(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        QCoreApplication::setApplicationName("Talvoris");
        QCoreApplication::setOrganizationName("Talvoris");
        installTranslation(app);
        if (qstrcmp(argv[1], "check") == 0)
            return runCheckCommand(QCoreApplication::arguments());
        return runExportCommand(QCoreApplication::arguments());
    }

    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Talvoris");
    QApplication::setOrganizationName("Talvoris");
    QApplication::setLayoutDirection(Qt::RightToLeft);
    installTranslation(app);
    QApplication::setFont(QFont(QStringLiteral("Noto Sans Arabic"), 9));

    QApplication::setApplicationVersion(QStringLiteral(TALVORIS_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription("Talvoris: planning peer classroom visits");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir("data-dir", "Folder of the program's data.", "DIR");
    const QCommandLineOption timetableDb("timetable-db", "Store FILE as the timetable database and start.", "FILE");
    const QCommandLineOption demo("demo", "Start with the bundled sample school in a folder of its own.");
    const QCommandLineOption sampleIfNew("sample-if-new", "Start with the sample school when there is no data yet.");
    const QCommandLineOption screenshot("screenshot", "Render the main window into FILE.png and end.", "FILE");
    parser.addOptions({dataDir, timetableDb, demo, sampleIfNew, screenshot});
    parser.process(app);

    ProgramOptions options;
    options.dataDir = parser.value(dataDir);
    options.timetableDb = parser.value(timetableDb);
    options.demo = parser.isSet(demo);
    options.sampleIfNew = parser.isSet(sampleIfNew);
    options.screenshot = parser.value(screenshot);
    return runProgram(options);
}
