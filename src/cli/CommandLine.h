#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <optional>

// What every command of the command line shares.

// The --data-dir option every command and the window take.
QCommandLineOption dataDirOption();

// Writes text and a line break to standard error; returns status.
int printError(const QString &text, int status = 1);

// Parses the arguments. Nothing when the command goes on; otherwise the
// status to end with: 0 after printing the help, 2 for arguments the
// command cannot take (said on standard error).
std::optional<int> parseArguments(QCommandLineParser &parser, const QStringList &arguments);
