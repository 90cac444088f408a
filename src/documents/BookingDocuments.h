#pragma once

#include "documents/DocxDocument.h"

#include <QString>

// The booking lists: landscape pages, each a title block, one table of a
// few bookings and, for the visit lists, the visit rules under it.
namespace BookingDocuments {

struct Selection
{
    QString term;
    QString timetableKey;
    QString schoolName;
    QString teacher; // the visited teacher, or the visiting teacher
};

// Each list; when the bookings cannot be read, error (if given) says why
// and the document holds nothing. The pages are made as the document is
// written (once); listed (if given) counts the bookings shown as they are
// written, so it must outlive the writing.
Docx::Document visits(const Selection &selection, QString *error = nullptr,
                      int *listed = nullptr); // every visit and follow-up
Docx::Document visitedTeacher(const Selection &selection, QString *error = nullptr,
                              int *listed = nullptr); // every booking of the visited teacher
Docx::Document visitor(const Selection &selection, QString *error = nullptr,
                       int *listed = nullptr); // the visits a teacher makes
Docx::Document strategies(const Selection &selection, QString *error = nullptr, int *listed = nullptr);
Docx::Document followUps(const Selection &selection, QString *error = nullptr, int *listed = nullptr);

} // namespace BookingDocuments
