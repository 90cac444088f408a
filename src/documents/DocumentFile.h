#pragma once

#include "documents/DocxDocument.h"

#include <QString>
#include <optional>

// The two forms a document is saved in: Word's .docx and PDF, made from the
// same document.
enum class DocumentFormat { Docx, Pdf };

// "docx" or "pdf" (any case); nothing for anything else.
std::optional<DocumentFormat> documentFormatNamed(const QString &name);

// The format a file name asks for by its extension: PDF for .pdf, else .docx.
DocumentFormat documentFormatOf(const QString &path);

// The extension of a format, without the dot.
QString documentSuffix(DocumentFormat format);

// Saves the document at path; error says why in Arabic when it fails, and
// no half-written file is left behind.
bool saveDocument(const Docx::Document &document, const QString &path, DocumentFormat format, QString *error);
