#include "gui/GridCellWidget.h"

#include "gui/MainFormInventory.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

QColor toQColor(Colour colour, const QPalette &palette)
{
    if (colour == Colors::WindowBackground)
        return palette.color(QPalette::Base);
    if (colour == Colors::ButtonFace)
        return palette.color(QPalette::Button);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

GridCellWidget::GridCellWidget(int cell, QWidget *parent) : QWidget(parent), m_cell(cell)
{
    setObjectName(MainForm::cellName(cell));
    setCursor(Qt::ArrowCursor);
    m_look = lookOf(m_state);
    setEnabled(m_look.enabled);
}

void GridCellWidget::show(const CellState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    m_look = lookOf(state);
    setEnabled(m_look.enabled);
    QString name = m_look.text;
    setAccessibleName(name.replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    setAccessibleDescription(describe(state));
    update();
}

void GridCellWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, toQColor(m_look.background, palette()));
    if (m_look.flat) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    } else {
        qDrawShadePanel(&painter, area, palette(), true, 2);
    }
    QColor text = toQColor(m_look.textColour, palette());
    if (!m_look.enabled)
        text = palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(text);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    QString lines = m_look.text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.drawText(area.adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, lines);
}

void GridCellWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_look.enabled)
        emit clicked(m_cell);
}
