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

Docx::Document visits(const Selection &selection);         // every visit and follow-up
Docx::Document visitedTeacher(const Selection &selection); // every booking of the visited teacher
Docx::Document visitor(const Selection &selection);        // the visits a teacher makes
Docx::Document strategies(const Selection &selection);
Docx::Document followUps(const Selection &selection);

} // namespace BookingDocuments
