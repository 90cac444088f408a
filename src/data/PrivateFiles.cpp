#include "data/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace PrivateFiles {

void restrictNewFiles()
{
#ifdef Q_OS_UNIX
    umask(S_IRWXG | S_IRWXO);
#endif
}

bool makePrivateFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    constexpr QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const auto makePrivate = [&](const QFileInfo &entry) {
        if (!entry.isSymLink() && (entry.permissions() & others))
            QFile::setPermissions(entry.absoluteFilePath(), entry.permissions() & ~others);
    };
    makePrivate(QFileInfo(folder));
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        makePrivate(file);
    return true;
}

} // namespace PrivateFiles
