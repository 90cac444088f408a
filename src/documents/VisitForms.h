#pragma once

#include "documents/DocxDocument.h"

#include <QString>

// The observation forms of a week (or of one day of it): a page for each
// visitor of each ordinary visit, to fill in by hand, or showing what was
// recorded when the visitor's form was filled in the program.
namespace VisitForms {

struct Selection
{
    QString term;
    QString week;
    QString timetableKey;
    QString schoolName;
    int day = -1; // 0 for the first school day; -1: the whole week
};

// forms: how many pages were made. False with error when a read failed.
bool build(const Selection &selection, Docx::Document &document, int *forms, QString *error);

} // namespace VisitForms
