#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes whole to path through a QSaveFile: the file is replaced only
// once everything is written, so a failure leaves nothing half made. On
// failure error names the file and the system's reason, in Arabic.
bool saveWholeFile(const QString &path, const QByteArray &bytes, QString *error);
