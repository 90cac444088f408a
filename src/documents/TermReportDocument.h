#pragma once

#include "documents/DocxDocument.h"

#include <QString>

class TermReport;

// «تقرير الزيارات للفصل» as a document for the education office.
namespace TermReportDocument {

Docx::Document build(const TermReport &report, const QString &schoolName, const QString &term);

} // namespace TermReportDocument
