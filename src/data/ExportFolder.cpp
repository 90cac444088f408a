#include "data/ExportFolder.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace ExportFolder {
namespace {

const QString kKey = QStringLiteral("exportFolder");

} // namespace

QString current()
{
    const QString standard =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath("Talvoris");
    return QSettings().value(kKey, standard).toString();
}

void set(const QString &folder)
{
    QSettings().setValue(kKey, folder);
}

} // namespace ExportFolder
