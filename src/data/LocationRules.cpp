/*
 * Checks the stored location of the timetable database and turns a file the user chose into a path
 * to store. isValid() just looks at the disk, while acceptChosenFile() may rename the file. Both
 * compare with FileName letter by letter in the end, as names that differ in case are different
 * files on many disks.
 */
#include "data/LocationRules.h"
#include "data/TextDirection.h"
#include "data/ErrorText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace LocationRules {

static bool namesTheFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.fileName() == FileName;
}

bool isValid(const QString &storedPath)
{
    // Blanks around a stored path are not part of it.
    const QString path = storedPath.trimmed();
    // The second try finds a lower-case file behind a path stored in capitals:
    // "/DATA/VBWINTBL.MDB" is also looked for as "/data/vbwintbl.mdb".
    return namesTheFile(path) || namesTheFile(path.toLower());
}

bool acceptChosenFile(QString &path, QString *error)
{
    const QFileInfo chosen(path.trimmed());
    if (!chosen.isFile()) {
        setError(error,
                 QCoreApplication::translate("LocationRules", "الملف المختار غير موجود: %1").arg(isolated(path)));
        return false;
    }
    const QString name = chosen.fileName();
    // Any difference beyond letter case is refused before the disk is touched.
    if (name.compare(FileName, Qt::CaseInsensitive) != 0) {
        setError(error, QCoreApplication::translate(
                            "LocationRules", "اسم ملف قاعدة بيانات المدرسة يجب أن يكون %1، والملف المختار اسمه %2")
                            .arg(FileName, name));
        return false;
    }
    const QDir folder = chosen.absoluteDir();
    const QString target = folder.absoluteFilePath(FileName);
    if (name != FileName) {
        if (QFileInfo::exists(target)) {
            setError(error, QCoreApplication::translate(
                                "LocationRules",
                                "يوجد في المجلد نفسه ملف آخر باسم %1؛ لن يُغيَّر اسم %2 حتى لا يُستبدل ذلك الملف. "
                                "اختر الملف %1 أو انقل أحدهما.")
                                .arg(FileName, name));
            return false;
        }
        if (!QFile::rename(chosen.absoluteFilePath(), target)) {
            setError(
                error,
                QCoreApplication::translate("LocationRules", "تعذرت إعادة تسمية الملف %1 إلى %2").arg(name, FileName));
            return false;
        }
    }
    // Written after the last check, so a refusal leaves the caller's path as it was.
    path = target;
    return true;
}

} // namespace LocationRules
