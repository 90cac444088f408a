#pragma once

#include "documents/DocxDocument.h"

#include <QString>
#include <functional>

struct SchoolLookups;

// The printable weekly timetables of teachers and classes of one school
// timetable. A progress callback (blocks done, blocks in all) may stop a
// long export by returning false; the builder then returns false. A
// timetable that cannot be read also returns false, with error (if given)
// saying why: a failed read is not a school without lessons.
namespace TimetableDocuments {

using Progress = std::function<bool(int done, int total)>;

// Every teacher, three blocks to a page.
bool teachers(const SchoolLookups &lookups, const QString &timetableKey, Docx::Document &document,
              const Progress &progress = {}, QString *error = nullptr);
// One teacher: lessons of the code, the title with the name as shown.
Docx::Document teacher(const SchoolLookups &lookups, const QString &timetableKey, const QString &teacherCode,
                       const QString &shownName);

enum class ClassForm {
    FourToPage, // every class once, four blocks to a portrait page
    FourCopies, // every class four times: a page of four copies
    OneToPage,  // every class on a landscape page of its own
};
bool classes(const SchoolLookups &lookups, const QString &timetableKey, ClassForm form, Docx::Document &document,
             const Progress &progress = {}, QString *error = nullptr);

} // namespace TimetableDocuments
