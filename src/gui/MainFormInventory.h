#pragma once

#include "planning/Colors.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Every control of the main window: name, kind, caption at start, place and
// size in twips (15 twips to a pixel at 96 dpi), colours and start state.
// The window builds its widgets from it and the handlers' state starts from it.
// What a control of the main window is for. The window connects and fills
// its widgets by these; only the table below knows their legacy names.
enum class Control {
    None, // a caption that never changes
    ExportClassesFourToPage,
    ExportClassesOneToPage,
    ExportClassesFourCopies,
    ExportTeachers,
    ExportVisitor,
    ExportVisitedTeacherTimetable,
    ExportVisitedTeacherVisits,
    ExportFollowUps,
    ExportStrategies,
    ExportVisits,
    ExportCalendar,
    AddFollowUp,
    AddStrategy,
    AddVisit,
    DeleteFollowUp,
    DeleteStrategy,
    DeleteVisit,
    ChangeLocation,
    ClearChoice,
    DeleteAllBookings,
    ShowWeek,
    PreviousBooking,
    NextBooking,
    ReassignAdministrator,
    EditWeeks,
    CheckBookings,
    OpenBackups,
    OpenSuggestions,
    OpenCoverage,
    OpenSettings,
    OpenPlan,
    RecordOutcome,
    ExportForms,
    VisitedList,
    FirstVisitorList,
    SecondVisitorList,
    ThirdVisitorList,
    TimetableList,
    VisitedTermCount,
    VisitedWeekCount,
    FirstVisitorTermCount,
    FirstVisitorWeekCount,
    SecondVisitorTermCount,
    SecondVisitorWeekCount,
    ThirdVisitorTermCount,
    ThirdVisitorWeekCount,
    Term,
    Week,
    Administrator,
    Day,
    Date,
    Period,
    ClassName,
    Subject,
    VisitedNameCaption,
    VisitedName,
    VisitorNamesCaption,
    VisitorNames,
    ReservePeriods,
    GridCell,
    DayCaption, // the five row titles, named by the school's first day
};

struct ControlSpec
{
    enum Kind {
        Button,
        Label,
        TextBox,
        MultiLineBox,
        BorderlessBox,
        LegendBox,
        EditableList,
        BoundList,
        TeacherList,
        CheckBox
    };

    Control id;
    QString name;
    Kind kind;
    QString caption;
    int left, top, width, height;
    Colour background = Colors::WindowBackground;
    Colour textColour = Colors::Black;
    bool enabled = true;
    bool visible = true;
    QStringList items = {};
    double fontPoints = 9;
    bool bold = false;
    // An export button: the document kind it writes (its command-line name).
    const char *documentKind = nullptr;
};

namespace MainForm {

inline const QString ObjectName = QStringLiteral("Form1");
inline constexpr int ClientWidth = 15270;
inline constexpr int ClientHeight = 10125;
inline constexpr int CellWidth = 1095;
inline constexpr int CellHeight = 750;
inline constexpr double DayCaptionPoints = 20.25;

int cellLeft(int period); // period 1..8
int cellTop(int day);     // day 0..4

const QVector<ControlSpec> &controls();
const ControlSpec *find(const QString &name);

// The object name of a grid cell.
QString cellName(int cell);

inline constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

} // namespace MainForm

namespace LocationForm {

// The window's title, translated where it is shown.
inline constexpr const char *Caption = QT_TRANSLATE_NOOP("LocationDialog", "اختر ملف قاعدة البيانات لبرنامج Brenvik");
inline const QString ObjectName = QStringLiteral("Form2");
inline const QString PathBox = QStringLiteral("Text1");
inline const QString ChooseButton = QStringLiteral("Command1");
inline constexpr int Left = 4680;
inline constexpr int Top = 6195;
inline constexpr int ClientWidth = 5730;
inline constexpr int ClientHeight = 720;

} // namespace LocationForm
