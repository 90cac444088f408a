#pragma once

#include "gui/MainFormInventory.h"
#include "data/SchoolWeek.h"

#include <QMap>
#include <QWidget>
#include <functional>
#include <memory>

class ChangeNotices;
class Planner;
class GridCellWidget;
class QLabel;
class UserInterface;
class DocumentSink;
class ExportCommands;
class BookingCheckWindow;
class SuggestionsWindow;
class CoverageWindow;

// The main window: widgets named and placed as the inventory says, showing
// the planner's state after every handler and forwarding clicks and edits.
class QScrollArea;

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    MainWindow(Planner &planner, UserInterface &ui, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Where exported documents go; by default saved and opened on the desktop.
    void setDocumentSink(DocumentSink *sink);

    // Shows the current state in every widget.
    void render();
    // The sample school: the title says so, so that nobody plans in it by mistake.
    void setDemo(bool demo) { m_demo = demo; }
    // The weeks window, as its button opens it.
    void editWeeks()
    {
        run([this] { openWeeksWindow(); });
    }

    // After a start on a changed timetable: checks every booking and, when
    // some no longer fit, says how many and offers the check window.
    // False when the check could not run.
    bool checkBookingsAtStart();

    // Lays out and draws the window once off screen, so that styles and the
    // Arabic glyphs are ready: called while the timetable is still being
    // read, it takes that work off the path to the first shown window.
    void prepareWhileWaiting();

    // Sizes and places the window within `available` (a screen's free
    // area): the whole form where it fits, else as much as fits with
    // scroll bars, every control reachable. A geometry remembered from the
    // last close is taken back where it lies within the area.
    void placeWithin(const QRect &available);
    // The area the controls stand on, at the form's own size.
    QWidget *form() const { return m_form; }
    QScrollArea *scrollArea() const { return m_scroll; }

    // The change-location command: forget the timetable database location and end.
    std::function<void()> onChangeLocation;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void showOthersChanges();
    void connectHandlers();
    void setReadingTabOrder();
    void run(const std::function<void()> &handler);
    void openWeeksWindow();
    void moveFocus(int from, int columns, int rows);
    void openCheckWindow();
    void openBackupsWindow();
    void openSuggestionsWindow();
    void openCoverageWindow();
    void openSettingsWindow();
    void openPlanWindow();
    void openOutcomeWindow();
    void showDayCaptions();
    void exportDocument(const QString &kind);
    void connectButton(Control id, const std::function<void()> &handler);
    void connectList(Control id, const std::function<void(int)> &handler);
    void showControl(const ControlSpec &spec, QWidget *control);
    QWidget *widget(Control id) const { return m_widgets.value(id); }

    Planner &m_planner;
    UserInterface &m_ui;
    std::unique_ptr<DocumentSink> m_desktopSink;
    std::unique_ptr<ExportCommands> m_exports;
    QMap<Control, QWidget *> m_widgets;
    QVector<GridCellWidget *> m_cells;
    QWidget *m_form = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVector<QLabel *> m_dayCaptions;
    SchoolWeek::FirstDay m_captionsFirstDay = SchoolWeek::FirstDay::Saturday;
    // Where the teacher lists and their counters end: tool windows keep clear of them.
    int teacherListsBottom() const;

    bool m_rendering = false;
    bool m_leavingTypedBox = false; // the term or week box is losing the focus
    int m_handling = 0;             // handlers running (one may wait on a message box)
    bool m_othersChanged = false;   // another user's change came meanwhile
    ChangeNotices *m_notices = nullptr;
    bool m_exporting = false;
    BookingCheckWindow *m_checkWindow = nullptr;
    SuggestionsWindow *m_suggestions = nullptr;
    bool m_demo = false;
    CoverageWindow *m_coverage = nullptr;
    DocumentSink *m_sink = nullptr;
    QVector<QWidget *> m_exportButtons;
};
