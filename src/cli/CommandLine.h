#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

// What every command of the command line shares.

// The help texts of the commands: written in English, shown in the user's
// language (Arabic under an Arabic locale) like every other text.
struct CommandHelp
{
    Q_DECLARE_TR_FUNCTIONS(CommandHelp)
};

// The options several commands share, declared once.
// --data-dir: every command and the window.
QCommandLineOption dataDirOption();
// --term T, described as the command uses it; with a default when given.
QCommandLineOption termOption(const QString &description = CommandHelp::tr("Term."), const QString &defaultValue = {});
// --timetable N: the timetable's number, the first by default.
QCommandLineOption timetableOption();
// --force: replace an output file that exists.
QCommandLineOption forceOption();
// --no-reserve: reserve periods are not free.
QCommandLineOption noReserveOption();

// Writes text and a line break to standard error; returns status.
int printError(const QString &text, int status = 1);

// The line that tells how to see what command (the window's, when
// empty) takes, for a message about arguments it cannot take.
QString usageHint(const QString &command = {});

// Parses the arguments. Nothing when the command goes on; otherwise the
// status to end with: 0 after printing the help, 2 for arguments the
// command cannot take (said on standard error).
std::optional<int> parseArguments(QCommandLineParser &parser, const QStringList &arguments);
