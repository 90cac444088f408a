#include "planning/SafetyBackup.h"

#include "data/Backups.h"
#include "data/VisitsDatabase.h"
#include "planning/Messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>

bool backUpBefore(UserInterface &ui, const QString &reason)
{
    const QString database = QSqlDatabase::database(VisitsDatabase::ConnectionName, false).databaseName();
    Backups backups(QFileInfo(database).absolutePath());
    if (backups.make(reason))
        return true;
    Messages::failure(ui,
                      QCoreApplication::translate(
                          "SafetyBackup", "لم يتغير شيء: تعذر أخذ نسخة احتياطية من قاعدة البيانات قبل هذا الأمر."),
                      backups.errorMessage());
    return false;
}
