#include "gui/GridCellWidget.h"

#include "gui/MainFormInventory.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

QColor toQColor(Colour colour, const QPalette &palette)
{
    if (colour == Colors::WindowBackground)
        return palette.color(QPalette::Base);
    if (colour == Colors::ButtonFace)
        return palette.color(QPalette::Button);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

GridCellWidget::GridCellWidget(int cell, const QString &caption, QWidget *parent)
    : QWidget(parent), m_cell(cell), m_caption(caption)
{
    setObjectName(MainForm::cellName(cell));
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
    m_look = lookOf(m_state);
    m_look.text = m_caption;
    setEnabled(m_look.enabled);
}

void GridCellWidget::show(const CellState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    m_look = lookOf(state);
    if (state.status == SlotStatus::Unpainted)
        m_look.text = m_caption;
    setEnabled(m_look.enabled);
    QString name = m_look.text;
    setAccessibleName(name.replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    setAccessibleDescription(describe(state));
    update();
}

void GridCellWidget::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

QString GridCellWidget::freeVisitorBadges() const
{
    static const QChar digits[3] = {QChar(0x0661), QChar(0x0662), QChar(0x0663)}; // ١ ٢ ٣
    QString badges;
    for (int visitor = 0; visitor < 3; ++visitor)
        if (visitorFree(m_state, visitor))
            badges += digits[visitor];
    return badges;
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

    // A badge per free visitor down the left edge, clear of the centred
    // text: the colour and frame marks alone are easy to misread.
    const QString badges = freeVisitorBadges();
    QFont small = font();
    small.setPixelSize(9);
    small.setBold(true);
    painter.setFont(small);
    painter.setRenderHint(QPainter::Antialiasing);
    const int size = 11;
    for (int i = 0; i < badges.size(); ++i) {
        const QRect badge(2, 2 + i * (size + 1), size, size);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x1b, 0x5e, 0x20));
        painter.drawEllipse(badge);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, QString(badges[i]));
    }
    if (hasFocus()) {
        // Black dashes on white: seen on every colour a cell takes, and by
        // a user who cannot tell the colours apart.
        const QRect mark = area.adjusted(4, 4, -5, -5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 4));
        painter.drawRect(mark);
        painter.setPen(QPen(Qt::black, 2, Qt::DashLine));
        painter.drawRect(mark);
    }
    if (m_selected) {
        QPen frame(palette().color(QPalette::Highlight), 3);
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(1, 1, -2, -2));
    }
}

void GridCellWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left: emit moveRequested(m_cell, -1, 0); return;
    case Qt::Key_Right: emit moveRequested(m_cell, 1, 0); return;
    case Qt::Key_Up: emit moveRequested(m_cell, 0, -1); return;
    case Qt::Key_Down: emit moveRequested(m_cell, 0, 1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (m_look.enabled)
            emit clicked(m_cell);
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void GridCellWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void GridCellWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void GridCellWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_look.enabled)
        emit clicked(m_cell);
}
