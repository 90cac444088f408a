#include "gui/GridCellWidget.h"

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
    setObjectName(QStringLiteral("Text1_%1").arg(cell));
    setCursor(Qt::ArrowCursor);
    setEnabled(m_record.enabled);
}

void GridCellWidget::show(const CellRecord &record)
{
    if (record == m_record)
        return;
    m_record = record;
    setEnabled(record.enabled);
    update();
}

void GridCellWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, toQColor(m_record.background, palette()));
    if (m_record.flat) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    } else {
        qDrawShadePanel(&painter, area, palette(), true, 2);
    }
    QColor text = toQColor(m_record.textColour, palette());
    if (!m_record.enabled)
        text = palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(text);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    QString lines = m_record.text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    painter.drawText(area.adjusted(3, 2, -3, -2), Qt::AlignCenter | Qt::TextWordWrap, lines);
}

void GridCellWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_record.enabled)
        emit clicked(m_cell);
}
