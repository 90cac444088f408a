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

std::optional<int> parseArguments(QCommandLineParser &parser, const QStringList &arguments)
{
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments))
        return printError(parser.errorText(), 2);
    if (parser.isSet(help)) {
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    return std::nullopt;
}
