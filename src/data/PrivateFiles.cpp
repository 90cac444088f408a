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
    // A folder already private was made so here, and its files are out of
    // others' reach with it: only one an older release left open is gone
    // through, file by file.
    const QFileInfo made(folder);
    if (!(made.permissions() & others))
        return true;
    makePrivate(made);
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        makePrivate(file);
    return true;
}

} // namespace PrivateFiles
