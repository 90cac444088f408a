#pragma once

#include <QFont>
#include <QHeaderView>
#include <QTableWidget>
#include <QString>
#include <QWidget>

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
