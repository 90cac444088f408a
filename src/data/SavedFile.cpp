#include "data/SavedFile.h"

#include "data/ErrorText.h"
#include "data/TextDirection.h"

#include <QCoreApplication>
#include <QSaveFile>

bool saveWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    setError(error,
             QCoreApplication::translate("SavedFile", "تعذر حفظ الملف %1: %2").arg(isolated(path), file.errorString()));
    return false;
}
