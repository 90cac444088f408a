/*
 * Maps format names and file extensions to a DocumentFormat and back, and passes a document to the
 * PDF or the Word writer accordingly.
 */
#include "documents/DocumentFile.h"

#include "documents/DocxWriter.h"
#include "documents/PdfWriter.h"

std::optional<DocumentFormat> documentFormatNamed(const QString &name)
{
    if (name.compare(QLatin1String("docx"), Qt::CaseInsensitive) == 0)
        return DocumentFormat::Docx;
    if (name.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return DocumentFormat::Pdf;
    return std::nullopt;
}

DocumentFormat documentFormatOf(const QString &path)
{
    // "list.PDF" gives Pdf; "list.doc" or a name without an extension gives Docx.
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? DocumentFormat::Pdf : DocumentFormat::Docx;
}

QString documentSuffix(DocumentFormat format)
{
    return format == DocumentFormat::Pdf ? QStringLiteral("pdf") : QStringLiteral("docx");
}

bool saveDocument(const Docx::Document &document, const QString &path, DocumentFormat format, QString *error)
{
    // Only format decides: the extension of path is not looked at, so the caller keeps the two in
    // step.
    return format == DocumentFormat::Pdf ? Pdf::save(document, path, error) : Docx::save(document, path, error);
}
