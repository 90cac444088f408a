/*
 * Keeps the export folder and output form in QSettings, read afresh on each call, so a change
 * counts at once.
 */
#include "data/ExportFolder.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace ExportFolder {
namespace {

const QString kKey = QStringLiteral("exportFolder");
const QString kOutputKey = QStringLiteral("exportOutput");
// An entry's place is its Output value: "pdf" at 1 is Output::Pdf. The list and the enum must
// change together.
const QStringList kOutputs{QStringLiteral("docx"), QStringLiteral("pdf"), QStringLiteral("print")};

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

Output output()
{
    // A missing or unknown word gives -1, and so Word.
    const qsizetype stored = kOutputs.indexOf(QSettings().value(kOutputKey).toString());
    return stored < 0 ? Output::Word : Output(stored);
}

void setOutput(Output output)
{
    QSettings().setValue(kOutputKey, kOutputs[int(output)]);
}

} // namespace ExportFolder
