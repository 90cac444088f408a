#pragma once

#include <QFont>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QPushButton>
#include <QShortcut>
#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>
#include <QString>
#include <QWidget>

#include <algorithm>

// A window of the program's own: its name for tools, its title, right to
// left, in the Arabic face the main window uses.
inline void giveProgramLook(QWidget *window, const QString &objectName, const QString &title, double points = 10)
{
    window->setObjectName(objectName);
    window->setWindowTitle(title);
    window->setLayoutDirection(Qt::RightToLeft);
    QFont font(QStringLiteral("Noto Sans Arabic"));
    font.setPointSizeF(points);
    window->setFont(font);
}

// A table of rows to read and pick one of: whole rows selected, nothing
// edited, the last column taking what is left.
inline QTableWidget *rowPickingTable(const QStringList &headers, QWidget *parent)
{
    auto *table = new QTableWidget(0, int(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    return table;
}

// Every push button of the window in words only and at least as wide as
// its words and a margin either side: a style's default width clips longer
// words («مراجعة مرة أخرى»), and right to left a style's icon beside them
// (a question's «موافق» and «إلغاء») pushed «إلغاء» over the button's edge.
inline void fitButtonTexts(QWidget *window)
{
    constexpr int Margin = 16;
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        button->setIcon(QIcon());
        button->setMinimumWidth(
            std::max(button->minimumWidth(), button->fontMetrics().horizontalAdvance(button->text()) + 2 * Margin));
    }
}

// Escape closes a tool window of its own, as it closes a dialog.
inline void closeOnEscape(QWidget *window)
{
    auto *escape = new QShortcut(QKeySequence::Cancel, window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

// Puts a tool window beside the main window, where the screen has room for
// it (left of it first: the grid's far side), else over the main window's
// lower left, below its teacher lists (whose bottom, in the main window's
// own coordinates, is keepClearTo), made shorter to fit the screen there.
inline void placeBeside(QWidget *tool, const QWidget *main, int keepClearTo)
{
    const QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect beside = main->frameGeometry();
    // Never larger than the screen's free area (its frame allowed for).
    const QSize frame = tool->frameGeometry().size().expandedTo(tool->size()) - tool->size();
    tool->resize(tool->size().boundedTo(room.size() - frame));
    const QSize size = tool->frameGeometry().size().expandedTo(tool->size());
    QPoint at;
    if (beside.left() - room.left() >= size.width()) {
        at = {beside.left() - size.width(), beside.top()};
    } else if (room.right() - beside.right() >= size.width()) {
        at = {beside.right() + 1, beside.top()};
    } else {
        at = {beside.left(), main->mapToGlobal(QPoint(0, keepClearTo)).y()};
        const int below = room.bottom() - at.y();
        constexpr int Shortest = 320; // below this the window would be of no use: it goes higher
        if (below >= Shortest && below < size.height())
            tool->resize(tool->width(), below - (size.height() - tool->height()));
    }
    const QSize placed = tool->frameGeometry().size().expandedTo(tool->size());
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - placed.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - placed.height())));
    tool->move(at);
}
