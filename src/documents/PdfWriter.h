#pragma once

#include "documents/DocxDocument.h"

#include <QString>

class QPagedPaintDevice;

namespace Pdf {

class PageLayout;

// Paints laid-out pages onto a paged device (a PDF writer, a printer),
// A4 in the document's orientation, from the paper's corner.
void paint(const PageLayout &layout, QPagedPaintDevice &device);

// Writes the document as PDF, page by page as it is laid out, with the
// glyphs it shows of each font embedded, through a QSaveFile: a failure
// never leaves half a file behind; error says why in Arabic.
bool save(const Docx::Document &document, const QString &path, QString *error);

} // namespace Pdf
