#pragma once

// The indexes of our tables, the same on the file and on a server.
namespace BookingIndexes {

inline const char *const Statements[] = {
    // The selections of the week grid, the cell click and the counters.
    R"(CREATE INDEX IF NOT EXISTS zearah_week ON zearah
        ("الفصل_الدراسي", "الاسبوع", "رقم_الجدول", "رقم_الحصة"))",
    // The visited teacher's counters leave out strategy lessons and
    // follow-ups by the first visitor's column: with it in the index they
    // are answered without reading a row.
    R"(CREATE INDEX IF NOT EXISTS zearah_teacher_kind ON zearah
        ("الفصل_الدراسي", "اسم_المعلم_المزار", "رقم_الجدول", "الاسبوع", "اسم_الزائر_الاول"))",
    // The visitor counters, and every visitor's visits of a term and
    // timetable in one ordered pass (the suggestions).
    R"(CREATE INDEX IF NOT EXISTS zearah1_timetable_visitor ON zearah1
        ("الفصل_الدراسي", "رقم_الجدول", "اسم_المعلم_الزائر", "الاسبوع"))",
    R"(CREATE INDEX IF NOT EXISTS zearah1_cell ON zearah1
        ("الفصل_الدراسي", "الاسبوع", "رقم_الحصة", "رقم_الجدول"))",
    // Who visited a teacher: the suggestions and the coverage matrix.
    R"(CREATE INDEX IF NOT EXISTS zearah1_visited ON zearah1
        ("الفصل_الدراسي", "اسم_المعلم_المزار", "رقم_الجدول", "اسم_المعلم_الزائر"))",
    // What became of a visit, found by its booking's keys.
    "CREATE INDEX IF NOT EXISTS visit_outcomes_key ON visit_outcomes (term, week, cell, timetable, visited)",
    "CREATE INDEX IF NOT EXISTS visit_visitors_key ON visit_visitors (term, week, cell, timetable, visited)",
    "CREATE INDEX IF NOT EXISTS visit_answers_key ON visit_answers (term, week, cell, timetable, visited)",
};

} // namespace BookingIndexes
