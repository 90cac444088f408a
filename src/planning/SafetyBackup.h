#pragma once

#include <QString>

class UserInterface;

// A backup of our database before a command that deletes or replaces many
// rows. False (after saying why) when it could not be made: the command
// must then change nothing. made, when given, receives the backup's path.
bool backUpBefore(UserInterface &ui, const QString &reason, QString *made = nullptr);

// Says that a command changed nothing because its backup failed, and why.
void reportBackupFailure(UserInterface &ui, const QString &why);
