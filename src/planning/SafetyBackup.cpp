/*
 * Makes the backup a destructive command needs first and reports a failure to the user, so the
 * caller only has to stop on false.
 */
#include "planning/SafetyBackup.h"

#include "data/Backups.h"
#include "data/VisitsDatabase.h"
#include "planning/Messages.h"

#include <QCoreApplication>

bool backUpBefore(UserInterface &ui, const QString &reason, QString *made)
{
    Backups backups(VisitsDatabase::dataFolder());
    if (backups.make(reason, made))
        return true;
    // The reason comes from the same Backups object whose make() just failed.
    reportBackupFailure(ui, backups.errorMessage());
    return false;
}

void reportBackupFailure(UserInterface &ui, const QString &why)
{
    Messages::failure(ui,
                      QCoreApplication::translate(
                          "SafetyBackup", "لم يتغير شيء: تعذر أخذ نسخة احتياطية من قاعدة البيانات قبل هذا الأمر."),
                      why);
}
