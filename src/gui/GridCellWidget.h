#pragma once

#include "planning/WeekGrid.h"

#include <QWidget>

// One cell of the week grid as the user sees it: background, text colour,
// sunken or flat frame, centred lines of bold text; a click when enabled.
// What it shows can be read as properties and through accessibility.
class GridCellWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text)
    Q_PROPERTY(uint background READ background)
    Q_PROPERTY(uint textColour READ textColour)
    Q_PROPERTY(bool flat READ flat)
    Q_PROPERTY(QString freeVisitorBadges READ freeVisitorBadges)
    Q_PROPERTY(bool selected READ isSelected)
public:
    // caption: what the cell shows before the grid is first painted.
    GridCellWidget(int cell, const QString &caption, QWidget *parent);
    void show(const CellState &state);
    // The frame of the cell the booking commands act on.
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // The numbers drawn in the corner, one per visitor free there (١٢٣).
    QString freeVisitorBadges() const;
    const CellLook &look() const { return m_look; }

    QString text() const { return m_look.text; }
    uint background() const { return m_look.background; } // 0xBBGGRR
    uint textColour() const { return m_look.textColour; }
    bool flat() const { return m_look.flat; }

    // Where the text goes: the cell less its frame and the badges' strip
    // down the left edge; and the font it is drawn in, the largest (from
    // the cell's own bold font down to a small one) at which every word
    // fits the width whole and the lines fit the height.
    QRect textArea() const;
    QFont textFont() const;

signals:
    void clicked(int cell);
    // An arrow key: columns and rows to move on the screen (left is -1).
    void moveRequested(int cell, int columns, int rows);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_cell;
    QString m_caption;
    CellState m_state;
    CellLook m_look;
    bool m_selected = false;
    mutable int m_fittedPixels = 0; // textFont()'s size; 0: to be found again
};

// A colour of the state as Qt draws it; system colours from the palette.
QColor toQColor(Colour colour, const QPalette &palette);
