#pragma once

#include "planning/WeekGrid.h"

#include <QWidget>

// One cell of the week grid as the user sees it: background, text colour,
// sunken or flat frame, centred lines of bold text; a click when enabled.
class GridCellWidget : public QWidget
{
    Q_OBJECT
public:
    GridCellWidget(int cell, QWidget *parent);
    void show(const CellRecord &record);
    const CellRecord &record() const { return m_record; }

signals:
    void clicked(int cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int m_cell;
    CellRecord m_record;
};

// A colour of the state as Qt draws it; system colours from the palette.
QColor toQColor(Colour colour, const QPalette &palette);
