#include "gui/MainFormInventory.h"

#include "documents/VisitDates.h"
#include "planning/WeekGrid.h"

namespace MainForm {

int cellLeft(int period)
{
    return 12480 - 1200 * (period - 1);
}

int cellTop(int day)
{
    return 3840 + 840 * day;
}

QString cellName(int cell)
{
    return QStringLiteral("Text1_%1").arg(cell);
}

const QStringList &detailBoxes()
{
    static const QStringList boxes{"Text12", "Text3", "Text13", "Text5", "Text7", "Text6", "Text4"};
    return boxes;
}

const QStringList &bookingCommands()
{
    static const QStringList commands{"Command2",  "Command4",  "Command16", "Command17",
                                      "Command20", "Command19", "Command22"};
    return commands;
}

namespace {

using K = ControlSpec;

// The three lists of teacher captions, lists and counters, visited teacher at
// the right. Counters: term, week; then their captions.
struct TeacherColumn
{
    const char *caption, *captionLabel, *list, *termCounter, *weekCounter, *termCaption, *weekCaption;
    int left;
};

const TeacherColumn kTeacherColumns[] = {
    {"المعلم المزار", "Label133", "DataCombo1", "Label27", "Label28", "Label31", "Label32", 11295},
    {"الزائر الاول", "Label14", "DataCombo2", "Label30", "Label29", "Label33", "Label34", 8895},
    {"الزائر الثاني", "Label15", "DataCombo3", "Label36", "Label35", "Label37", "Label38", 6495},
    {"الزائر الثالث", "Label16", "DataCombo4", "Label40", "Label39", "Label41", "Label42", 4095},
};

QVector<ControlSpec> build()
{
    QVector<ControlSpec> all;

    // Top band, left to right.
    const char *exports[][2] = {
        {"Command11", "  تصدير جداول الفصول كل 4 جداول فى صفحة لـ  Wod"},
        {"Command13", "  تصدير جداول الفصول كل جدول فى صفحة لـ  Wod"},
        {"Command12", "  تصدير جداول الفصول نموذج 4×1 لـ  Wod"},
        {"Command3", "     تصدير جداول المعلمين    لـ Wod"},
        {"Command9", " تصدير جدول المعلم  الزائر لـ   Wod ( فضلا ً اخترالزائر الاول)"},
        {"Command15", "     تصدير جدول المعلم   لـ Wod"},
        {"Command8", " تصدير جدول المعلم المزار لـ  Wod "},
    };
    for (int i = 0; i < 7; ++i)
        all << ControlSpec{exports[i][0], K::Button, exports[i][1], 120 + i * 2160, 120, 2055, 615};

    // Left column: list exports, add, delete; left to right.
    const char *leftButtons[3][3][2] = {
        {{"Command21", " تصدير جداول      المتابعة    لـ  Wod"},
         {"Command18", " تصدير جداول الاستراتيجيات لـ  Wod"},
         {"Command5", " تصدير جداول      الزيارات   لـ  Wod"}},
        {{"Command20", "اضافة  الى المتابعة"}, {"Command16", "اضافة الى الاستراتيجيات"}, {"Command2", "اضافة  الى الزيارات"}},
        {{"Command19", "حذف  من االمتابعة"}, {"Command17", "حذف من الاستراتيجيات"}, {"Command4", "حذف  من الزيارات"}},
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The list exports have three-line captions: their row is taller.
            ControlSpec button{leftButtons[row][column][0], K::Button, leftButtons[row][column][1],
                               240 + column * 1140, row == 0 ? 2760 : 2880 + row * 960, 1095, row == 0 ? 1020 : 855};
            button.enabled = row == 0; // add and delete are off until a cell is clicked
            all << button;
        }
    }

    // The legend.
    const struct { const char *name, *caption; Colour background; int top; } legend[] = {
        {"Text16", "المعلم لديه استراتيجية غير صالحة للزائر الثاني", Colors::StrategyGrey, 6120},
        {"Text19", "المعلم لديه متابعة ادارية غير صالحة للزائر الثاني", Colors::FollowUpBlue, 6480},
        {"Text18", "المعلم لديه زوار غير صالحة للزائر الثاني", Colors::VisitorsPink, 6840},
        {"Text20", "صالحة للزائر الثاني فى غير هذا الاسبوع ", Colors::OtherWeekGreen, 7200},
        {"Text17", "صالحة للزائر الثاني فى هذا الاسبوع", Colors::FreeThisWeek, 7560},
        {"Text21", "حصص يشترك فيها اكثر فصل", Colors::SharedLegend, 7920},
    };
    for (const auto &box : legend)
        all << ControlSpec{box.name, K::LegendBox, box.caption, 240, box.top, 3375, 285, box.background};

    all << ControlSpec{"Command14", K::Button, "تغير مكان قاعدة المدرسة", 240, 8400, 3375, 495};
    all << ControlSpec{"Command1", K::Button, "جديد (الغاء التحديد الحالي) ", 240, 8940, 3375, 495};
    all << ControlSpec{"Command10", K::Button, "حذف كل الحصص من جدول الزيارات", 240, 9480, 3375, 495};

    // Teacher row.
    for (const TeacherColumn &column : kTeacherColumns) {
        ControlSpec caption{column.captionLabel, K::Label, column.caption, column.left, 840, 2280, 285};
        caption.bold = true;
        caption.fontPoints = 11;
        all << caption;
        all << ControlSpec{column.list, K::BoundList, "", column.left, 1140, 2280, 345, Colors::WindowBackground,
                           Colors::DarkGreen};
        all << ControlSpec{column.termCaption, K::Label, "فى الترم", column.left + 1420, 1560, 860, 285};
        all << ControlSpec{column.termCounter, K::Label, "x", column.left + 1140, 1560, 280, 285,
                           Colors::WindowBackground, Colors::CounterRed};
        all << ControlSpec{column.weekCaption, K::Label, "فى الاسبوع", column.left + 280, 1560, 860, 285};
        all << ControlSpec{column.weekCounter, K::Label, "x", column.left, 1560, 280, 285, Colors::WindowBackground,
                           Colors::CounterRed};
    }
    for (const char *counter : {"Label27", "Label28", "Label30", "Label29", "Label36", "Label35", "Label40", "Label39"}) {
        for (ControlSpec &spec : all)
            if (spec.name == counter)
                spec.bold = true;
    }

    // Period and day captions, the grid cells.
    const char *periodLabels[] = {"Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13"};
    const int periodLefts[] = {12480, 11400, 10200, 9000, 7680, 6480, 5280, 4080};
    for (int p = 0; p < 8; ++p) {
        ControlSpec label{periodLabels[p], K::Label, periodCaptions()[p], periodLefts[p], 2880, 1095, 735,
                          Colors::WindowBackground, Colors::PeriodNavy};
        label.fontPoints = 12; // the size that fits two lines of the Arabic font in the caption's box
        label.bold = true;
        all << label;
    }
    for (int d = 0; d < 5; ++d) {
        ControlSpec label{QStringLiteral("Label1_%1").arg(d), K::Label, dayNames()[d], 13800, cellTop(d), 1335, 750,
                          Colors::WindowBackground, Colors::DayPurple};
        label.fontPoints = 20.25;
        label.bold = true;
        all << label;
    }
    all << ControlSpec{"Label22", K::Label, "اختر الجدول", 13680, 2160, 1470, 300};
    all << ControlSpec{"DataCombo5", K::BoundList, "", 13680, 2520, 1470, 345, Colors::WindowBackground,
                       Colors::DarkGreen};

    // Bottom panel, right to left: term, week, day, date.
    auto detail = [&](const char *label, const char *caption, const char *box, ControlSpec::Kind kind, int labelLeft, int boxLeft,
                      int boxWidth, int top, Colour text, QStringList items = {}) {
        ControlSpec labelSpec{label, K::Label, caption, labelLeft, top, 1030, 375};
        labelSpec.fontPoints = 8;
        all << labelSpec;
        all << ControlSpec{box, kind, "", boxLeft, top, boxWidth, 375, Colors::FreeThisWeek, text, true, true, items};
    };
    detail("Label26", "الفصل الدراسي", "Combo2", K::EditableList, 14120, 12580, 1520, 8160, Colors::DarkGreen, {"1", "2"});
    detail("Label25", "الاسبوع", "Combo1", K::EditableList, 14120, 12580, 1520, 8640, Colors::DarkGreen);
    // Opens the weeks window; it sits in the empty end of the period caption's box.
    all << ControlSpec{"CommandWeeks", K::Button, "…", 12180, 8640, 375, 375};
    detail("Label17", "اليوم", "Text3", K::TextBox, 14120, 12580, 1520, 9120, Colors::FreeRed);
    detail("Label24", "التاريخ", "Text13", K::TextBox, 14120, 12580, 1520, 9600, Colors::DarkGreen);
    detail("Label43", "الاداري المتابع", "Combo3", K::EditableList, 11360, 9540, 1800, 8160, Colors::DarkGreen,
           {"مدير المدرسة", "وكيل المدرسة", "وكيل المدرسة الثاني"});
    detail("Label18", "الزمن", "Text5", K::TextBox, 11360, 9540, 1800, 8640, Colors::FreeRed);
    detail("Label20", "الصف", "Text7", K::TextBox, 11360, 9540, 1800, 9120, Colors::FreeRed);
    detail("Label21", "المادة", "Text6", K::TextBox, 11360, 9540, 1800, 9600, Colors::FreeRed);
    for (ControlSpec &spec : all) {
        if (spec.name == "Combo2")
            spec.caption = "1";
        if (spec.name == "Combo3")
            spec.caption = "مدير المدرسة";
    }

    ControlSpec visitedCaption{"Label23", K::Label, "اسم المعلم المزار/", 8080, 8160, 1380, 375};
    visitedCaption.fontPoints = 8;
    visitedCaption.visible = false;
    all << visitedCaption;
    all << ControlSpec{"Text12", K::BorderlessBox, "", 6360, 8160, 1700, 375, Colors::ButtonFace, Colors::FreeRed};
    ControlSpec visitorsCaption{"Label19", K::Label, "اسماء المعلمين الزائرين", 8460, 8580, 1000, 900};
    visitorsCaption.fontPoints = 8;
    all << visitorsCaption;
    all << ControlSpec{"Text4", K::MultiLineBox, "", 6360, 8580, 2040, 1400, Colors::FreeThisWeek, Colors::FreeRed};

    ControlSpec reserve{"Ch1", K::CheckBox, "استخدام حصص الاحتياط", 3840, 8160, 2400, 300};
    all << reserve;
    all << ControlSpec{"Command7", K::Button, "اظهار المتابعة  الاسبوعية", 3840, 8520, 2400, 495};
    ControlSpec previous{"Command6_0", K::Button, "السابق", 5070, 9060, 1170, 375};
    previous.enabled = false;
    ControlSpec next{"Command6_1", K::Button, "التالي", 3840, 9060, 1170, 375};
    next.enabled = false;
    all << previous << next;
    ControlSpec reassign{"Command22", K::Button, "اعادة تعين الاداري المتابع", 3840, 9540, 2400, 495};
    reassign.enabled = false;
    all << reassign;

    for (int cell = 0; cell < WeekGrid::CellCount; ++cell) {
        ControlSpec spec{cellName(cell), K::TextBox, "Text1", cellLeft(WeekGrid::periodOf(cell)),
                         cellTop(WeekGrid::dayOf(cell)), CellWidth, CellHeight};
        spec.enabled = false;
        spec.bold = true;
        spec.fontPoints = 8.25;
        all << spec;
    }

    for (const char *holder : {"Text2", "Text8", "Text9", "Text10", "Text11", "Text14", "Text15"}) {
        // Text14 holds the visit rules printed under the schedules.
        ControlSpec spec{holder, K::Hidden, QString(holder) == "Text14" ? visitRulesText() : QString(), 0, 0, 0, 0};
        spec.visible = false;
        all << spec;
    }
    return all;
}

} // namespace

const QVector<ControlSpec> &controls()
{
    static const QVector<ControlSpec> all = [] {
        QVector<ControlSpec> built = build();
        for (ControlSpec &spec : built)
            if (spec.kind == ControlSpec::Button)
                spec.fontPoints = 8;
        return built;
    }();
    return all;
}

const ControlSpec *find(const QString &name)
{
    for (const ControlSpec &spec : controls())
        if (spec.name == name)
            return &spec;
    return nullptr;
}

} // namespace MainForm
