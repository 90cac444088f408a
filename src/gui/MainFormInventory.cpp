/*
 * Holds the main window's layout as data: one ControlSpec per control, with its id, object name,
 * kind, caption, place, colours and starting state. build() fills the list section by section and
 * patches some entries afterwards; controls() runs it once, gives the buttons their font size and
 * keeps the result. find() searches that list by object name. cellLeft(), cellTop() and cellName()
 * are the rules for the week grid, shared with the specs built here, and GridCellWidget names
 * itself by cellName() too. Positions are in twips.
 */
#include "gui/MainFormInventory.h"

#include "data/SchoolWeek.h"
#include "data/Vocabulary.h"
#include "planning/WeekGrid.h"

namespace MainForm {

// Periods count from 1 and run right to left, 1200 apart: period 1 is at 12480, period 8 at 12480
// - 8400 = 4080.
int cellLeft(int period)
{
    return 12480 - 1200 * (period - 1);
}

// Days count from 0, unlike periods: day 0 is at 3840 and day 4 at 7200. The day captions use the
// same function, so they stay level with their rows.
int cellTop(int day)
{
    return 3840 + 840 * day;
}

// Cell 0 becomes "Text1_0". The same name is the spec's key in find() and the widget's object
// name, so changing the pattern changes both.
QString cellName(int cell)
{
    return QStringLiteral("Text1_%1").arg(cell);
}

namespace {

using K = ControlSpec;

// The three lists of teacher captions, lists and counters, visited teacher at
// the right. Counters: term, week; then their captions.
struct TeacherColumn
{
    const char *caption, *captionLabel, *list, *termCounter, *weekCounter, *termCaption, *weekCaption;
    // The column's left edge; the caption, list and counters are all placed from it.
    int left;
    // The ids the program reaches these controls by; the captions have none and get Control::None.
    Control listId, termId, weekId;
};

// Columns are 2400 apart and 2280 wide, which leaves a gap of 120. QT_TRANSLATE_NOOP only marks a
// text for translation: the table keeps the source text, and the translation has to be looked up
// when the text is shown.
const TeacherColumn kTeacherColumns[] = {
    {QT_TRANSLATE_NOOP("MainForm", "المعلم المزار"), "Label133", "DataCombo1", "Label27", "Label28", "Label31",
     "Label32", 11295, Control::VisitedList, Control::VisitedTermCount, Control::VisitedWeekCount},
    {QT_TRANSLATE_NOOP("MainForm", "الزائر الاول"), "Label14", "DataCombo2", "Label30", "Label29", "Label33", "Label34",
     8895, Control::FirstVisitorList, Control::FirstVisitorTermCount, Control::FirstVisitorWeekCount},
    {QT_TRANSLATE_NOOP("MainForm", "الزائر الثاني"), "Label15", "DataCombo3", "Label36", "Label35", "Label37",
     "Label38", 6495, Control::SecondVisitorList, Control::SecondVisitorTermCount, Control::SecondVisitorWeekCount},
    {QT_TRANSLATE_NOOP("MainForm", "الزائر الثالث"), "Label16", "DataCombo4", "Label40", "Label39", "Label41",
     "Label42", 4095, Control::ThirdVisitorList, Control::ThirdVisitorTermCount, Control::ThirdVisitorWeekCount},
};

// The specs are brace-initialised by position: id, name, kind, caption, left, top, width, height,
// background, text colour and so on. A new field in the middle of ControlSpec would shift the
// values here. The order of the steps matters too, since the loops that adjust finished entries
// see only what has been added before them.
QVector<ControlSpec> build()
{
    QVector<ControlSpec> all;

    // Top band, left to right.
    const struct
    {
        Control id;
        // The kind becomes the button's documentKind, the word that tells one export from another.
        const char *name, *kind, *caption;
    } exports[] = {
        {Control::ExportClassesFourToPage, "Command11", "classes",
         QT_TRANSLATE_NOOP("MainForm", "  تصدير جداول الفصول كل 4 جداول فى صفحة لـ  Wod")},
        {Control::ExportClassesOneToPage, "Command13", "classes-landscape",
         QT_TRANSLATE_NOOP("MainForm", "  تصدير جداول الفصول كل جدول فى صفحة لـ  Wod")},
        {Control::ExportClassesFourCopies, "Command12", "classes-4x1",
         QT_TRANSLATE_NOOP("MainForm", "  تصدير جداول الفصول نموذج 4×1 لـ  Wod")},
        {Control::ExportTeachers, "Command3", "teachers",
         QT_TRANSLATE_NOOP("MainForm", "     تصدير جداول المعلمين    لـ Wod")},
        {Control::ExportVisitor, "Command9", "visitor",
         QT_TRANSLATE_NOOP("MainForm", " تصدير جدول المعلم  الزائر لـ   Wod ( فضلا ً اخترالزائر الاول)")},
        {Control::ExportVisitedTeacherTimetable, "Command15", "teacher",
         QT_TRANSLATE_NOOP("MainForm", "     تصدير جدول المعلم   لـ Wod")},
        {Control::ExportVisitedTeacherVisits, "Command8", "visited-teacher",
         QT_TRANSLATE_NOOP("MainForm", " تصدير جدول المعلم المزار لـ  Wod ")},
    };
    // The count must match the table above. Buttons are 2055 wide at a step of 2160, so the last
    // one starts at 13080 and ends at 15135.
    for (int i = 0; i < 7; ++i) {
        ControlSpec button{
            exports[i].id, exports[i].name, K::Button, exports[i].caption, 120 + i * 2160, 120, 2055, 615};
        button.documentKind = exports[i].kind;
        all << button;
    }

    // Left column: list exports, add, delete; left to right.
    const struct
    {
        Control id;
        // Rows are export, add and delete; columns are follow-up, strategy and visit, in the same
        // order in each row, so the three buttons for one sort of booking stand above each other.
        const char *name, *caption, *kind;
    } leftButtons[3][3] = {
        {{Control::ExportFollowUps, "Command21", QT_TRANSLATE_NOOP("MainForm", " تصدير جداول      المتابعة    لـ  Wod"),
          "followups"},
         {Control::ExportStrategies, "Command18", QT_TRANSLATE_NOOP("MainForm", " تصدير جداول الاستراتيجيات لـ  Wod"),
          "strategies"},
         {Control::ExportVisits, "Command5", QT_TRANSLATE_NOOP("MainForm", " تصدير جداول      الزيارات   لـ  Wod"),
          "visits"}},
        {{Control::AddFollowUp, "Command20", QT_TRANSLATE_NOOP("MainForm", "اضافة  الى المتابعة"), nullptr},
         {Control::AddStrategy, "Command16", QT_TRANSLATE_NOOP("MainForm", "اضافة الى الاستراتيجيات"), nullptr},
         {Control::AddVisit, "Command2", QT_TRANSLATE_NOOP("MainForm", "اضافة  الى الزيارات"), nullptr}},
        {{Control::DeleteFollowUp, "Command19", QT_TRANSLATE_NOOP("MainForm", "حذف  من االمتابعة"), nullptr},
         {Control::DeleteStrategy, "Command17", QT_TRANSLATE_NOOP("MainForm", "حذف من الاستراتيجيات"), nullptr},
         {Control::DeleteVisit, "Command4", QT_TRANSLATE_NOOP("MainForm", "حذف  من الزيارات"), nullptr}},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The list exports have three-line captions: their row is taller.
            const auto &entry = leftButtons[row][column];
            // Columns start at 240, 1380 and 2520, and the last ends at 3615, the right edge of
            // the whole left panel. The export row runs from 2760 to 3780; the rows below start at
            // 3840 and 4800.
            ControlSpec button{entry.id,      entry.name,           K::Button,
                               entry.caption, 240 + column * 1140,  row == 0 ? 2760 : 2880 + row * 960,
                               1095,          row == 0 ? 1020 : 855};
            button.enabled = row == 0; // add and delete are off until a cell is clicked
            // Null in the add and delete rows, which export nothing.
            button.documentKind = entry.kind;
            all << button;
        }
    }

    // The legend.
    const struct
    {
        const char *name, *caption;
        Colour background;
        // Tops are 360 apart with boxes 285 high, so the last ends at 8205, above the first of the
        // wide buttons at 8400.
        int top;
    } legend[] = {
        {"Text16", QT_TRANSLATE_NOOP("MainForm", "المعلم لديه استراتيجية غير صالحة للزائر الثاني"),
         Colors::StrategyGrey, 6120},
        {"Text19", QT_TRANSLATE_NOOP("MainForm", "المعلم لديه متابعة ادارية غير صالحة للزائر الثاني"),
         Colors::FollowUpBlue, 6480},
        {"Text18", QT_TRANSLATE_NOOP("MainForm", "المعلم لديه زوار غير صالحة للزائر الثاني"), Colors::VisitorsPink,
         6840},
        {"Text20", QT_TRANSLATE_NOOP("MainForm", "صالحة للزائر الثاني فى غير هذا الاسبوع "), Colors::OtherWeekGreen,
         7200},
        {"Text17", QT_TRANSLATE_NOOP("MainForm", "صالحة للزائر الثاني فى هذا الاسبوع"), Colors::FreeThisWeek, 7560},
        {"Text21", QT_TRANSLATE_NOOP("MainForm", "حصص يشترك فيها اكثر فصل"), Colors::SharedLegend, 7920},
    };
    // The colours are the named ones from Colors, not numbers of their own, so changing a shade
    // there changes the legend with it. The boxes have no id, as they are only read.
    for (const auto &box : legend)
        all << ControlSpec{Control::None, box.name, K::LegendBox, box.caption, 240, box.top, 3375, 285, box.background};

    // Deleting every booking sits apart from «جديد», which is pressed often.
    all << ControlSpec{Control::ChangeLocation,
                       "Command14",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "تغير مكان قاعدة المدرسة"),
                       240,
                       8940,
                       3375,
                       495};
    // The three wide buttons stand at 8400, 8940 and 9480, whatever their order in the code. This
    // one is the lowest and the deletion of all bookings the highest, with the change of location
    // between them.
    all << ControlSpec{Control::ClearChoice,
                       "Command1",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "جديد (الغاء التحديد الحالي) "),
                       240,
                       9480,
                       3375,
                       495};
    all << ControlSpec{Control::DeleteAllBookings,
                       "Command10",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "حذف كل الحصص من جدول الزيارات"),
                       240,
                       8400,
                       3375,
                       495};

    // Teacher row.
    for (const TeacherColumn &column : kTeacherColumns) {
        // From top to bottom a column holds the caption at 840, the list at 1140 and the counters
        // at 1560.
        ControlSpec caption{Control::None, column.captionLabel, K::Label, column.caption, column.left, 840, 2280, 285};
        caption.bold = true;
        caption.fontPoints = 11;
        all << caption;
        all << ControlSpec{
            column.listId,    column.list, K::TeacherList, "", column.left, 1140, 2280, 345, Colors::WindowBackground,
            Colors::DarkGreen};
        // The counter row fills the column's 2280 exactly, from the left: week number 280, its
        // caption 860, term number 280, its caption 860. That gives the offsets 0, 280, 1140 and
        // 1420; widening one part means moving those to its right.
        all << ControlSpec{Control::None,
                           column.termCaption,
                           K::Label,
                           QT_TRANSLATE_NOOP("MainForm", "فى الترم"),
                           column.left + 1420,
                           1560,
                           860,
                           285};
        // The "x" is just the starting text of a counter.
        all << ControlSpec{
            column.termId, column.termCounter,       K::Label,          "x", column.left + 1140, 1560, 280,
            285,           Colors::WindowBackground, Colors::CounterRed};
        all << ControlSpec{Control::None,
                           column.weekCaption,
                           K::Label,
                           QT_TRANSLATE_NOOP("MainForm", "فى الاسبوع"),
                           column.left + 280,
                           1560,
                           860,
                           285};
        all << ControlSpec{column.weekId, column.weekCounter,       K::Label,          "x", column.left, 1560, 280,
                           285,           Colors::WindowBackground, Colors::CounterRed};
    }
    // The counters are picked by a range of ids, so the enumerators from VisitedTermCount to
    // ThirdVisitorWeekCount must stay together; another id placed between them would turn bold as
    // well if its control was already in the list.
    for (ControlSpec &spec : all)
        if (spec.id >= Control::VisitedTermCount && spec.id <= Control::ThirdVisitorWeekCount)
            spec.bold = true;

    // Period and day captions, the grid cells.
    const char *periodLabels[] = {"Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13"};
    // Set by hand and not by cellLeft(): the captions of periods 2 to 4 stand 120 to the right of
    // their cells (11400 against 11280 for period 2), the others level with them.
    const int periodLefts[] = {12480, 11400, 10200, 9000, 7680, 6480, 5280, 4080};
    // Here p counts from 0, so entry 0 of the labels, positions and captions belongs to period 1.
    for (int p = 0; p < 8; ++p) {
        ControlSpec label{Control::None,
                          periodLabels[p],
                          K::Label,
                          Vocabulary::periodCaptions()[p],
                          periodLefts[p],
                          2880,
                          1095,
                          735,
                          Colors::WindowBackground,
                          Colors::PeriodNavy};
        label.fontPoints = 12; // the size that fits two lines of the Arabic font in the caption's box
        label.bold = true;
        all << label;
    }
    // The five captions share the id DayCaption, so an id alone does not tell them apart; the
    // names Label1_0 to Label1_4 do. The texts are those for a week that begins on Saturday.
    for (int d = 0; d < 5; ++d) {
        ControlSpec label{Control::DayCaption,
                          QStringLiteral("Label1_%1").arg(d),
                          K::Label,
                          SchoolWeek::captionDayNames(SchoolWeek::FirstDay::Saturday)[d],
                          13800,
                          cellTop(d),
                          1335,
                          750,
                          Colors::WindowBackground,
                          Colors::DayPurple};
        label.fontPoints = MainForm::DayCaptionPoints;
        label.bold = true;
        all << label;
    }
    all << ControlSpec{Control::None, "Label22", K::Label, QT_TRANSLATE_NOOP("MainForm", "اختر الجدول"),
                       13680,         2160,      1470,     300};
    // The list is empty here; only its place and colours are set.
    all << ControlSpec{Control::TimetableList,   "DataCombo5",     K::BoundList, "", 13680, 2520, 1470, 345,
                       Colors::WindowBackground, Colors::DarkGreen};

    // Bottom panel, right to left: term, week, day, date.
    auto detail = [&](const char *label, const char *caption, Control id, const char *box, ControlSpec::Kind kind,
                      int labelLeft, int boxLeft, int boxWidth, int top, Colour text, QStringList items = {}) {
        // Adds a pair: the caption at the right and its box at the left, with the same top and
        // height. The items matter for the list kinds and stay empty for plain text boxes.
        ControlSpec labelSpec{Control::None, label, K::Label, caption, labelLeft, top, 1030, 375};
        labelSpec.fontPoints = 8;
        all << labelSpec;
        all << ControlSpec{id,   box,  kind, "",   boxLeft, top, boxWidth, 375, Colors::FreeThisWeek,
                           text, true, true, items};
    };
    // The term's box is narrower than the form's (a term is a digit): its
    // free end holds the current week's mark, above the week box.
    detail("Label26", QT_TRANSLATE_NOOP("MainForm", "الفصل الدراسي"), Control::Term, "Combo2", K::EditableList, 14120,
           13220, 880, 8160, Colors::DarkGreen, {"1", "2"});
    // Both this box and the term's end at 14100 on the right; the term's starts at 13220 instead
    // of 12580, which frees 640 at its left. No items are given, so the week list starts out
    // empty.
    detail("Label25", QT_TRANSLATE_NOOP("MainForm", "الاسبوع"), Control::Week, "Combo1", K::EditableList, 14120, 12580,
           1520, 8640, Colors::DarkGreen);
    // Opens the weeks window; it sits in the empty end of the period caption's box.
    // The planning aids beyond the old form, in the free corner above the exports.
    all << ControlSpec{Control::CheckBookings,
                       "CommandCheck",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "مراجعة الحجوزات"),
                       1965,
                       840,
                       1650,
                       375};
    // The four planning buttons form two rows of two, at 840 and 1260, with lefts of 240 and 1965.
    // The right one ends at 3615, in line with the panel below.
    all << ControlSpec{Control::OpenSuggestions,
                       "CommandSuggest",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "اقتراح الزوار"),
                       240,
                       840,
                       1650,
                       375};
    all << ControlSpec{Control::OpenBackups,
                       "CommandBackups",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "النسخ الاحتياطية"),
                       1965,
                       1260,
                       1650,
                       375};
    all << ControlSpec{Control::OpenCoverage,
                       "CommandCoverage",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "تقرير التغطية"),
                       240,
                       1260,
                       1650,
                       375};
    // Above the timetable list, where the right column is free.
    ControlSpec calendar{Control::ExportCalendar,
                         "CommandCalendar",
                         K::Button,
                         QT_TRANSLATE_NOOP("MainForm", "تقويم المعلم المزار"),
                         13680,
                         735,
                         1470,
                         375};
    // Set by name after the braces, like the other fields that differ from their defaults, so the
    // positional list need not be carried on that far.
    calendar.documentKind = "calendar";
    all << calendar;
    all << ControlSpec{Control::OpenPlan,
                       "CommandPlan",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "خطة الفصل"),
                       13680,
                       1140,
                       1470,
                       375};
    // The right column stacks the calendar at 735, the plan at 1140 and the settings at 1560; this
    // last button ends at 1935, clear of the timetable caption at 2160.
    all << ControlSpec{Control::OpenSettings,
                       "CommandSettings",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "الإعدادات"),
                       13680,
                       1560,
                       1470,
                       375};
    // Below the timetable list: what became of the clicked visit, and the
    // week's observation forms.
    all << ControlSpec{Control::RecordOutcome,
                       "CommandOutcome",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "نتيجة الزيارة"),
                       13680,
                       2940,
                       1470,
                       375,
                       Colors::WindowBackground,
                       Colors::Black,
                       false};
    ControlSpec forms{Control::ExportForms,
                      "CommandForms",
                      K::Button,
                      QT_TRANSLATE_NOOP("MainForm", "نماذج الزيارات"),
                      13680,
                      3390,
                      1470,
                      375};
    // This button ends at 3765, just above the first day caption at 3840, so there is no room for
    // another one below it.
    forms.documentKind = "forms";
    all << forms;
    // What the three visitors' marks on a cell mean, beside the colours' legend.
    ControlSpec marks{Control::None,
                      "LabelVisitorMarks",
                      K::Label,
                      QT_TRANSLATE_NOOP("MainForm", "١ الزائر الأول متاح: نص أحمر\n"
                                                    "٢ الزائر الثاني متاح: خلفية ملونة\n"
                                                    "٣ الزائر الثالث متاح: إطار مسطح"),
                      240,
                      1680,
                      3375,
                      1060};
    // The small size keeps the three lines within a height of 1060; the label ends at 2740, and
    // the export buttons begin at 2760.
    marks.fontPoints = 8;
    all << marks;
    // On the week box's row: it ends at 12555, and the box starts at 12580. The caption is a bare
    // sign, so it is not marked for translation.
    all << ControlSpec{Control::EditWeeks, "CommandWeeks", K::Button, "…", 12180, 8640, 375, 375};
    detail("Label17", QT_TRANSLATE_NOOP("MainForm", "اليوم"), Control::Day, "Text3", K::TextBox, 14120, 12580, 1520,
           9120, Colors::FreeRed);
    detail("Label24", QT_TRANSLATE_NOOP("MainForm", "التاريخ"), Control::Date, "Text13", K::TextBox, 14120, 12580, 1520,
           9600, Colors::DarkGreen);
    // The second pair of columns, with captions at 11360 and boxes from 9540 to 11340, uses the
    // same four tops as the first: 8160, 8640, 9120 and 9600.
    detail("Label43", QT_TRANSLATE_NOOP("MainForm", "الاداري المتابع"), Control::Administrator, "Combo3",
           K::EditableList, 11360, 9540, 1800, 8160, Colors::DarkGreen, Vocabulary::administrators());
    detail("Label18", QT_TRANSLATE_NOOP("MainForm", "الزمن"), Control::Period, "Text5", K::TextBox, 11360, 9540, 1800,
           8640, Colors::FreeRed);
    detail("Label20", QT_TRANSLATE_NOOP("MainForm", "الصف"), Control::ClassName, "Text7", K::TextBox, 11360, 9540, 1800,
           9120, Colors::FreeRed);
    detail("Label21", QT_TRANSLATE_NOOP("MainForm", "المادة"), Control::Subject, "Text6", K::TextBox, 11360, 9540, 1800,
           9600, Colors::FreeRed);
    // detail() leaves each box's caption empty, so the starting texts of these two are filled in
    // here, after both have been added. The administrators' list must not be empty, since first()
    // needs an entry.
    for (ControlSpec &spec : all) {
        if (spec.id == Control::Term)
            spec.caption = "1";
        if (spec.id == Control::Administrator)
            spec.caption = Vocabulary::administrators().first();
    }

    ControlSpec visitedCaption{Control::VisitedNameCaption,
                               "Label23",
                               K::Label,
                               QT_TRANSLATE_NOOP("MainForm", "اسم المعلم المزار/"),
                               8080,
                               8160,
                               1380,
                               375};
    visitedCaption.fontPoints = 8;
    // Hidden at the start; the spec gives only the state the window opens with.
    visitedCaption.visible = false;
    all << visitedCaption;
    // Takes the colour of a button face and no border, so the name reads like part of the form and
    // not like a field. It ends at 8060, just before its caption at 8080.
    all << ControlSpec{Control::VisitedName, "Text12",       K::BorderlessBox, "", 6360, 8160, 1700, 375,
                       Colors::ButtonFace,   Colors::FreeRed};
    ControlSpec visitorsCaption{Control::VisitorNamesCaption,
                                "Label19",
                                K::Label,
                                QT_TRANSLATE_NOOP("MainForm", "اسماء المعلمين الزائرين"),
                                8460,
                                8580,
                                1000,
                                900};
    visitorsCaption.fontPoints = 8;
    all << visitorsCaption;
    // Several lines high, as it holds the names of more than one visitor; it runs from 8580 to
    // 9980.
    all << ControlSpec{Control::VisitorNames, "Text4",        K::MultiLineBox, "", 6360, 8580, 2040, 1400,
                       Colors::FreeThisWeek,  Colors::FreeRed};

    ControlSpec reserve{Control::ReservePeriods,
                        "Ch1",
                        K::CheckBox,
                        QT_TRANSLATE_NOOP("MainForm", "استخدام حصص الاحتياط"),
                        3840,
                        8160,
                        2400,
                        300};
    all << reserve;
    all << ControlSpec{Control::ShowWeek,
                       "Command7",
                       K::Button,
                       QT_TRANSLATE_NOOP("MainForm", "اظهار المتابعة  الاسبوعية"),
                       3840,
                       8520,
                       2400,
                       495};
    // The two buttons share the width of the ones above and below: 1170 + 60 + 1170 = 2400.
    // "Previous" is at the right, as suits a right-to-left form. Both start disabled.
    ControlSpec previous{Control::PreviousBooking,
                         "Command6_0",
                         K::Button,
                         QT_TRANSLATE_NOOP("MainForm", "السابق"),
                         5070,
                         9060,
                         1170,
                         375};
    previous.enabled = false;
    ControlSpec next{
        Control::NextBooking, "Command6_1", K::Button, QT_TRANSLATE_NOOP("MainForm", "التالي"), 3840, 9060, 1170, 375};
    next.enabled = false;
    all << previous << next;
    ControlSpec reassign{Control::ReassignAdministrator,
                         "Command22",
                         K::Button,
                         QT_TRANSLATE_NOOP("MainForm", "اعادة تعين الاداري المتابع"),
                         3840,
                         9540,
                         2400,
                         495};
    reassign.enabled = false;
    all << reassign;

    // Adds a spec for each cell; WeekGrid turns the cell number into period and day, so the
    // numbering is decided there. The cell for period 3 of day 2 lands at left 10080, top 5520.
    for (int cell = 0; cell < WeekGrid::CellCount; ++cell) {
        ControlSpec spec{Control::GridCell,
                         cellName(cell),
                         K::TextBox,
                         "Text1",
                         cellLeft(WeekGrid::periodOf(cell)),
                         cellTop(WeekGrid::dayOf(cell)),
                         CellWidth,
                         CellHeight};
        // Cells start disabled, with "Text1" as the caption they show until a state is painted.
        // They all carry the id GridCell and differ by name.
        spec.enabled = false;
        spec.bold = true;
        spec.fontPoints = 8.25;
        all << spec;
    }

    return all;
}

} // namespace

const QVector<ControlSpec> &controls()
{
    // Built on the first call and kept until the program ends, so references and pointers into the
    // list stay valid. As a local static it is initialised once, even if threads call at the same
    // moment.
    static const QVector<ControlSpec> all = [] {
        QVector<ControlSpec> built = build();
        // Runs over the finished list, so a button added anywhere in build() gets 8 points, and a
        // size set there for a button would be overwritten.
        for (ControlSpec &spec : built)
            if (spec.kind == ControlSpec::Button)
                spec.fontPoints = 8;
        return built;
    }();
    return all;
}

// Compares names exactly, case included, and returns the first match or nullptr for an unknown
// name, which callers must check. The pointer leads into the shared list, so it must not be
// deleted.
const ControlSpec *find(const QString &name)
{
    for (const ControlSpec &spec : controls())
        if (spec.name == name)
            return &spec;
    return nullptr;
}

} // namespace MainForm
