#include "data/SavedFile.h"

#include "data/ErrorText.h"
#include "data/NativeFiles.h"
#include "data/TextDirection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QDir>
#endif

bool saveWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // Unbuffered, so that a write that fails (a full disk) fails here and
    // commit refuses to put the short file in the old one's place; a
    // buffered write would only fail at commit's flush, which commit
    // does not count.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    const QString reason = file.errorString();
    file.cancelWriting();
    setError(error, QCoreApplication::translate("SavedFile", "تعذر حفظ الملف %1: %2").arg(isolated(path), reason));
    explainFullDisk(path, bytes.size(), error);
    return false;
}

bool replaceFile(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    return NativeFiles::replaceFile(QDir::toNativeSeparators(from).toStdString(),
                                    QDir::toNativeSeparators(to).toStdString());
#else
    return NativeFiles::replaceFile(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString());
#endif
}

void explainFullDisk(const QString &path, qint64 needed, QString *error)
{
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < std::max<qint64>(needed, 64 * 1024))
        setError(error, QCoreApplication::translate("SavedFile",
                                                    "لا توجد مساحة كافية على القرص لحفظ الملف %1 (المتاح %2 كيلوبايت).")
                            .arg(isolated(path))
                            .arg(disk.bytesAvailable() / 1024));
}
