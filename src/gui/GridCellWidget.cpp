/*
 * Draws one cell of the week grid and reports clicks and arrow keys on it. show() turns a
 * CellState into a CellLook through lookOf(), and that look feeds the properties, the accessible
 * name and paintEvent(). The text size is found lazily: textFont() measures once and keeps the
 * result in m_fittedPixels, which a change of text or of the cell's size sets back to 0. Input
 * changes nothing here; clicked() and moveRequested() only pass the cell's number on.
 */
#include "gui/GridCellWidget.h"

#include "gui/MainFormInventory.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <algorithm>

namespace {

// The badges' strip: a badge of 11 pixels and a pixel either side.
constexpr int BadgeSize = 11;
constexpr int StripWidth = BadgeSize + 2;
// The smallest the text is made to fit a cell; below it, lines are cut
// short with an ellipsis (the tooltip holds them whole).
constexpr int SmallestPixels = 8;

// CR LF becomes a plain LF. paintEvent() and textFont() both go through here, so the text measured
// is the text drawn.
QString shownLines(const QString &text)
{
    QString lines = text;
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// The two system colours are compared first, since they stand for palette roles and not for a mix
// of red, green and blue. In the rest red is the low byte: 0x0080FF gives red 255, green 128, blue
// 0.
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

// Hides QWidget::show(), so a call without arguments does not compile on a GridCellWidget; use
// setVisible() for that.
void GridCellWidget::show(const CellState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    const QString shown = m_look.text;
    m_look = lookOf(state);
    if (state.status == SlotStatus::Unpainted)
        m_look.text = m_caption;
    // The fitted size depends on the text, not on the colours, so a cell that is only recoloured
    // is not measured again.
    if (m_look.text != shown)
        m_fittedPixels = 0;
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

// Visitors are taken in order, so with the first and third free the result is "١٣"; paintEvent()
// draws one badge per character.
QString GridCellWidget::freeVisitorBadges() const
{
    static const QChar digits[3] = {QChar(0x0661), QChar(0x0662), QChar(0x0663)}; // ١ ٢ ٣
    QString badges;
    for (int visitor = 0; visitor < 3; ++visitor)
        if (visitorFree(m_state, visitor))
            badges += digits[visitor];
    return badges;
}

// Later steps paint over earlier ones: background, frame, text, badges, focus mark, selection
// frame.
void GridCellWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, toQColor(m_look.background, palette()));
    if (m_look.flat) {
        painter.setPen(palette().color(QPalette::Mid));
        // drawRect() with a thin pen covers one pixel more than the rectangle's width and height;
        // without the -1 the right and bottom lines would fall outside the cell.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    } else {
        qDrawShadePanel(&painter, area, palette(), true, 2);
    }
    QColor text = toQColor(m_look.textColour, palette());
    if (!m_look.enabled)
        text = palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.setPen(text);
    const QFont fitted = textFont();
    painter.setFont(fitted);
    const QRect textRect = textArea();
    QString lines = shownLines(m_look.text);
    if (fitted.pixelSize() <= SmallestPixels) {
        // Still too long at the smallest size: each line cut short.
        const QFontMetrics metrics(fitted);
        QStringList cut = lines.split(QLatin1Char('\n'));
        for (QString &line : cut)
            line = metrics.elidedText(line, Qt::ElideRight, textRect.width());
        lines = cut.join(QLatin1Char('\n'));
    }
    painter.drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, lines);

    // A badge per free visitor down the left edge, in a strip of its own
    // beside the text: the colour and frame marks alone are easy to misread.
    const QString badges = freeVisitorBadges();
    QFont small = font();
    small.setPixelSize(9);
    small.setBold(true);
    painter.setFont(small);
    painter.setRenderHint(QPainter::Antialiasing);
    const int size = BadgeSize;
    for (int i = 0; i < badges.size(); ++i) {
        // Badge tops are 2, 14 and 26: eleven pixels of circle and one of gap.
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
        // The white line is twice as thick as the black one, so white shows beside the dashes as
        // well as between them.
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

QRect GridCellWidget::textArea() const
{
    // Left goes the 2-pixel frame and the 13-pixel strip, 15 in all: a cell of 80 by 56 leaves 62
    // by 52 for text.
    return rect().adjusted(2 + StripWidth, 2, -3, -2);
}

QFont GridCellWidget::textFont() const
{
    QFont fitted = font();
    fitted.setBold(true);
    if (m_fittedPixels > 0) {
        fitted.setPixelSize(m_fittedPixels);
        return fitted;
    }
    const QRect area = textArea();
    const QString lines = shownLines(m_look.text);
    // Word wrap does not break inside a word, so an overlong word would run out at the side while
    // the height still fitted; hence each word's width is tested on its own.
    const QStringList words =
        QString(lines).replace(QLatin1Char('\n'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // QFontInfo gives pixels even for a font set in points, where QFont::pixelSize() is -1.
    int pixels = QFontInfo(fitted).pixelSize();
    // From 13 pixels the sizes 13 down to 9 are tried. If none fits, the loop ends at 8 without
    // measuring it, and paintEvent() then shortens the lines that are too wide.
    for (; pixels > SmallestPixels; --pixels) {
        fitted.setPixelSize(pixels);
        const QFontMetrics metrics(fitted);
        const bool wordsFit = std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
            return metrics.horizontalAdvance(word) <= area.width();
        });
        if (wordsFit && metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, lines).height() <= area.height())
            break;
    }
    fitted.setPixelSize(pixels);
    m_fittedPixels = pixels;
    return fitted;
}

void GridCellWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_fittedPixels = 0;
}

void GridCellWidget::keyPressEvent(QKeyEvent *event)
{
    // Moves are in screen columns, not periods: cellLeft() puts later periods further left, so the
    // left arrow leads to a later period.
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
    // The signal goes out on the press, without waiting for the release.
    if (event->button() == Qt::LeftButton && m_look.enabled)
        emit clicked(m_cell);
}
