#pragma once

#include "documents/DocxDocument.h"
#include "planning/CoverageReport.h"

// The coverage report on A4 landscape pages, right to left, the header row
// repeated on every page: the per-teacher table, or the who-visited-whom
// matrix.
namespace CoverageDocuments {

Docx::Document table(const CoverageReport &report, const QString &schoolName, const QString &term,
                     CoverageReport::Which which = CoverageReport::Which::All);
Docx::Document matrix(const CoverageReport &report, const QString &schoolName, const QString &term,
                      const QString &specialty = {});

} // namespace CoverageDocuments
