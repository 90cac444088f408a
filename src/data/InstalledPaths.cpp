#include "data/InstalledPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace InstalledPaths {
namespace {

// relative under the program's folder's parent (installed; tests in a build)
// or under the program's folder itself (the program in a build).
QString find(const QString &relative)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {programFolder.filePath("../" + relative), programFolder.filePath(relative)})
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    return QDir::cleanPath(programFolder.filePath("../" + relative));
}

} // namespace

QString reader()
{
#ifdef Q_OS_WIN
    return find(QStringLiteral("libexec/talvoris/talvoris-mdb-reader.exe"));
#else
    return find(QStringLiteral("libexec/talvoris/talvoris-mdb-reader"));
#endif
}

QString planSolver()
{
#ifdef Q_OS_WIN
    return find(QStringLiteral("libexec/talvoris/talvoris-plan-solver.exe"));
#else
    return find(QStringLiteral("libexec/talvoris/talvoris-plan-solver"));
#endif
}

QString samples()
{
    return find(QStringLiteral("share/talvoris/samples"));
}

} // namespace InstalledPaths
