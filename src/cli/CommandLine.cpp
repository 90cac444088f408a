/*
 * Builds the options that several commands accept and settles how a command ends when its
 * arguments are refused or help is asked for. Each builder returns a new option by value, and the
 * command keeps it both to register it and to look up its value later.
 */
#include "cli/CommandLine.h"

#include <cstdio>

QCommandLineOption dataDirOption()
{
    return {QStringLiteral("data-dir"), CommandHelp::tr("Folder of the program's data."), QStringLiteral("DIR")};
}

QCommandLineOption termOption(const QString &description, const QString &defaultValue)
{
    return {QStringLiteral("term"), description, QStringLiteral("T"), defaultValue};
}

QCommandLineOption timetableOption()
{
    return {QStringLiteral("timetable"), CommandHelp::tr("Timetable number (default: the first)."),
            QStringLiteral("N")};
}

QCommandLineOption forceOption()
{
    return {QStringLiteral("force"), CommandHelp::tr("Replace FILE when it exists.")};
}

QCommandLineOption noReserveOption()
{
    return {QStringLiteral("no-reserve"), CommandHelp::tr("Reserve periods do not count as free.")};
}

int printError(const QString &text, int status)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return status;
}

QString usageHint(const QString &command)
{
    const QString line =
        command.isEmpty() ? QStringLiteral("talvoris --help") : QStringLiteral("talvoris %1 --help").arg(command);
    return QCoreApplication::translate("CommandLine", "اكتب %1 لعرض ما يُقبل من أوامر وخيارات.").arg(line);
}

std::optional<int> parseArguments(QCommandLineParser &parser, const QStringList &arguments)
{
    // Added before parse(), since a parser refuses options it does not know.
    const QCommandLineOption help = parser.addHelpOption();
    // parse() only reports a failure, so the exit status stays with the caller. value(1) is empty
    // when the list has no second entry, and usageHint() then names the general help.
    if (!parser.parse(arguments))
        return printError(parser.errorText() + QLatin1Char('\n') + usageHint(arguments.value(1)), 2);
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    return std::nullopt;
}
