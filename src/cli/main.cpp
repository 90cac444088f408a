/*
 * Starts either a command or the window. The store options are taken out of the arguments first;
 * then the first word is looked up in the table of commands, and a match gets an application
 * without a window, the chosen store and its run. Anything else is read once on trial, which
 * decides between an answer on the terminal and the window. On both working paths the application
 * object comes first, then the translations, then the store, and only then the work. Arguments or
 * a store that cannot be used end with status 2.
 */
#include "cli/BackupCommand.h"
#include "cli/CheckCommand.h"
#include "cli/CommandLine.h"
#include "cli/DbCommand.h"
#include "cli/OutcomeCommand.h"
#include "cli/ParentConsole.h"
#include "cli/StoreOptions.h"
#include "cli/PlanCommand.h"
#include "cli/PlanningAidCommands.h"
#include "gui/Translations.h"
#include "cli/ExportCommandLine.h"
#include "cli/Program.h"
#include "cli/WeeksCommand.h"
#include "data/PrivateFiles.h"
#include "data/ServerAddress.h"

#include <QApplication>
#include <QMessageBox>
#include <QGuiApplication>
#include <memory>
#include <QCommandLineParser>
#include <cstdio>
#include <QFont>
#include <QLocale>
#include <QStringList>
#include <QVector>
#include <algorithm>
#include <clocale>

namespace {

// The commands of the command line. None needs a window, nor a display;
// one that writes documents needs a GUI application for its fonts (the
// tables' columns are as wide as their longest words, and a PDF paints
// its text).
struct Command
{
    // Compared byte for byte, so "Weeks" is not found; commandMeant ignores case and will suggest
    // "weeks".
    const char *name;
    // A plain function pointer without parameters. The lambdas below capture nothing, so they
    // convert to it and hide which commands want the arguments passed.
    int (*run)();
    bool writesDocuments = false;
};

// The help text and the suggestion for a mistyped word are built from this table too, so a new
// command needs only a row here. backup and restore share one function, which is not passed the
// word that was typed.
const Command Commands[] = {
    {"export", [] { return runExportCommand(QCoreApplication::arguments()); }, true},
    {"check", [] { return runCheckCommand(QCoreApplication::arguments()); }},
    {"weeks", [] { return runWeeksCommand(); }},
    {"backup", [] { return runBackupCommand(); }},
    {"restore", [] { return runBackupCommand(); }},
    {"suggest", [] { return runSuggestCommand(QCoreApplication::arguments()); }},
    {"report", [] { return runReportCommand(QCoreApplication::arguments()); }, true},
    {"plan", [] { return runPlanCommand(QCoreApplication::arguments()); }},
    {"db", [] { return runDbCommand(QCoreApplication::arguments()); }},
    {"outcome", [] { return runOutcomeCommand(QCoreApplication::arguments()); }, true},
};

// The pointer is into the static table, so it stays valid and is not to be deleted. An empty or
// unknown name gives nullptr, which sends main on towards the window.
const Command *commandNamed(const QByteArray &name)
{
    for (const Command &command : Commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

QString commandNames()
{
    QStringList names;
    for (const Command &command : Commands)
        names << QString::fromLatin1(command.name);
    return names.join(QLatin1Char('|'));
}

// The program's options, the same for the window and for --help.
struct ProgramParser
{
    QCommandLineParser parser;
    // main unpacks these by structured binding, which goes by order of declaration, not by name.
    // Two fields of the same type swapped here would swap their meaning there without a compile
    // error.
    struct Options
    {
        QCommandLineOption dataDir = dataDirOption();
        QCommandLineOption timetableDb{"timetable-db",
                                       CommandHelp::tr("Store FILE as the timetable database and start."), "FILE"};
        QCommandLineOption demo{"demo",
                                CommandHelp::tr("Start with the bundled sample school in a folder of its own.")};
        QCommandLineOption sampleIfNew{"sample-if-new",
                                       CommandHelp::tr("Start with the sample school when there is no data yet.")};
        QCommandLineOption screenshot{"screenshot", CommandHelp::tr("Render the main window into FILE.png and end."),
                                      "FILE"};
    } options;

    ProgramParser()
    {
        parser.setApplicationDescription(
            CommandHelp::tr("Talvoris: planning peer classroom visits.\n"
                            "Commands: talvoris %1 ... (each with --help)\n"
                            "Every command and the window take --database postgresql://user@host:port/dbname (the "
                            "password\nfrom %2) and --school NAME to keep the bookings on a server; "
                            "--database= keeps them in\nthe local file.")
                .arg(commandNames(), ServerAddress::passwordFile()));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions(
            {options.dataDir, options.timetableDb, options.demo, options.sampleIfNew, options.screenshot});
    }
};

// For a mistyped command word, the command meant: the one within two
// letters' changes of it, if there is one.
QString commandMeant(const QString &word)
{
    // Edit distance with a single row of the table: row[j] is the cost of turning the letters of a
    // read so far into the first j letters of b. Inserting, deleting and replacing a letter cost 1
    // each, so "exprot" is 2 away from "export".
    const auto distance = [](const QString &a, const QString &b) {
        QVector<int> row(b.size() + 1);
        for (int j = 0; j <= b.size(); ++j)
            row[j] = j;
        for (int i = 1; i <= a.size(); ++i) {
            int diagonal = row[0];
            row[0] = i;
            for (int j = 1; j <= b.size(); ++j) {
                // The old value is kept before row[j] is overwritten, because the next column
                // needs it as its diagonal.
                const int above = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
                diagonal = above;
            }
        }
        return row[b.size()];
    };
    QString best;
    // Starting at 3 with a strict comparison lets in distances 0 to 2 only. On a tie the command
    // that stands first in the table wins, and with none near enough the result is empty.
    int nearest = 3;
    for (const Command &command : Commands) {
        const int d = distance(word.toLower(), QString::fromLatin1(command.name));
        if (d < nearest) {
            nearest = d;
            best = QString::fromLatin1(command.name);
        }
    }
    return best;
}

// Arguments the window cannot take: said with a hint, status 2.
int refuseArguments(QCommandLineParser &parser, const QStringList &arguments)
{
    QString message;
    // Parsed again although main has done so already: this parser was made after the translations
    // were installed, and its error text is the one shown.
    if (!parser.parse(arguments)) {
        message = parser.errorText();
    } else {
        // constFirst needs a word to be there. main calls this only when the trial reading failed
        // or found a positional word, so a reading that succeeds here has one.
        const QString word = parser.positionalArguments().constFirst();
        message = QCoreApplication::translate("CommandLine", "لا يوجد أمر باسم %1.").arg(word);
        const QString meant = commandMeant(word);
        if (!meant.isEmpty())
            message +=
                QLatin1Char(' ') + QCoreApplication::translate("CommandLine", "هل تقصد: talvoris %1؟").arg(meant);
    }
    return printError(message + QLatin1Char('\n') + usageHint(), 2);
}

} // namespace

int main(int argc, char **argv)
{
    attachToParentConsole();
    PrivateFiles::restrictNewFiles();
    // Has to come before argv[1] is looked at: with --school NAME in front of weeks, the command
    // is the first word only after the removal. The parsers below do not know these options and
    // would refuse them.
    const StoreOptions store = StoreOptions::takeFrom(argc, argv);
    const auto chooseStore = [&store] {
        QString error;
        if (store.choose(&error))
            return true;
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return false;
    };
    if (const Command *command = commandNamed(argc > 1 ? QByteArray(argv[1]) : QByteArray())) {
        const bool fonts = command->writesDocuments;
        // A platform the user has set is respected. The variable must be set before
        // QGuiApplication is constructed, which reads it then.
        if (fonts && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        std::unique_ptr<QCoreApplication> app =
            fonts ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
        // On Unix the application's constructor takes over the user's locale, so this must follow
        // it. With a decimal comma the C functions would write 1,5 for 1.5 and stop reading 1.5 at
        // the point.
        std::setlocale(LC_NUMERIC, "C");
        QCoreApplication::setApplicationName("Talvoris");
        QCoreApplication::setOrganizationName("Talvoris");
        installCommandTranslations(*app);
        // Needs the translations for its message, and must come before run(), which works on the
        // store set here.
        if (!chooseStore())
            return 2;
        return command->run();
    }

    // Help, the version and arguments the window cannot take (an unknown
    // option, a mistyped command word) are answered on the terminal, with
    // or without a display. The first reading, before any application,
    // only tells which.
    QStringList arguments;
    bool textOnly = false;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
        // Index 0 is the program's own path and is not compared.
        for (const char *option : {"--help", "-h", "--help-all", "--version", "-v"})
            textOnly = textOnly || (i > 0 && qstrcmp(argv[i], option) == 0);
    }
    bool understood = false;
    {
        // Only the verdict of this parser is used. Its texts were made before any translation was
        // installed, so it is dropped and a new one is built for printing.
        ProgramParser probe;
        understood = probe.parser.parse(arguments) && probe.parser.positionalArguments().isEmpty();
    }
    if (textOnly || !understood) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(TALVORIS_VERSION));
        installCommandTranslations(app);
        ProgramParser parser;
        // Reached with a help or version option among otherwise valid arguments. An unknown option
        // beside --help makes understood false, and is refused instead.
        if (understood)
            parser.parser.process(app); // prints and exits
        return refuseArguments(parser.parser, arguments);
    }

    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Talvoris");
    QApplication::setOrganizationName("Talvoris");
    QApplication::setLayoutDirection(Qt::RightToLeft);
    installTranslations(app);
    QApplication::setFont(QFont(QStringLiteral("Noto Sans Arabic"), 9));
    QApplication::setApplicationVersion(QStringLiteral(TALVORIS_VERSION));
    ProgramParser programParser;
    QCommandLineParser &parser = programParser.parser;
    if (!parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return 2;
    }
    const auto &[dataDir, timetableDb, demo, sampleIfNew, screenshot] = programParser.options;
    QString storeError;
    // Called directly, not through chooseStore, because the text is needed for the message box as
    // well. With --screenshot there is no box, since it would hold up the run until somebody
    // closed it.
    if (!store.choose(&storeError)) {
        // Started from a menu, the user has no terminal to read it on.
        if (!parser.isSet(screenshot))
            QMessageBox::critical(nullptr, QStringLiteral("Talvoris"), storeError);
        return printError(storeError, 2);
    }

    ProgramOptions options;
    options.dataDir = parser.value(dataDir);
    options.timetableDb = parser.value(timetableDb);
    options.demo = parser.isSet(demo);
    options.sampleIfNew = parser.isSet(sampleIfNew);
    options.screenshot = parser.value(screenshot);
    return runProgram(options);
}
