#pragma once

#include "app/MainFormInventory.h"

#include <QHash>
#include <QWidget>
#include <functional>

class Planner;
class GridCellWidget;
class UserInterface;

// The main window: widgets named and placed as the inventory says, showing
// the planner's state after every handler and forwarding clicks and edits.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    MainWindow(Planner &planner, UserInterface &ui, QWidget *parent = nullptr);

    // Shows the current state in every widget.
    void render();

    // Lays out and draws the window once off screen, so that styles and the
    // Arabic glyphs are ready: called while the timetable is still being
    // read, it takes that work off the path to the first shown window.
    void prepareWhileWaiting();

    // Command14: forget the timetable database location and end.
    std::function<void()> onChangeLocation;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void connectHandlers();
    void run(const std::function<void()> &handler);
    QWidget *widget(const QString &name) const { return m_widgets.value(name); }

    Planner &m_planner;
    UserInterface &m_ui;
    QHash<QString, QWidget *> m_widgets;
    QVector<GridCellWidget *> m_cells;
    bool m_rendering = false;
};
