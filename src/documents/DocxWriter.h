#pragma once

#include "documents/DocxDocument.h"

#include <QByteArray>
#include <QIODevice>
#include <QMap>
#include <QString>

namespace Docx {

// The parts of the WordprocessingML package, by name inside the package.
QMap<QString, QByteArray> packageParts(const Document &document);

// The whole .docx package (a zip of the parts); empty on failure.
QByteArray package(const Document &document);

// Writes the package to a device; on failure error says why in Arabic.
bool write(const Document &document, QIODevice &device, QString *error);

// Writes the package to a file through a QSaveFile: a failure never leaves
// half a file behind.
bool save(const Document &document, const QString &path, QString *error);

} // namespace Docx
