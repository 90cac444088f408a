/*
 * Draws a second, greyed text at the far end of a list entry and widens the entry so that the two
 * do not collide. Entries without a note look and measure as usual.
 */
#include "gui/ListNoteDelegate.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int Gap = 24; // between an entry and its note
constexpr int Margin = 6;

} // namespace

void ListNoteDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The base class paints background and text first; the note goes on top.
    QStyledItemDelegate::paint(painter, option, index);
    const QString note = index.data(NoteRole).toString();
    if (note.isEmpty())
        return;
    // The view uses the same painter for other entries, so pen and font are put back.
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
    painter->setFont(option.font);
    // The entry's own end: in a right-to-left list, the left.
    const Qt::Alignment end = option.direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    painter->drawText(option.rect.adjusted(Margin, 0, -Margin, 0), int(end | Qt::AlignVCenter), note);
    painter->restore();
}

QSize ListNoteDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QString note = index.data(NoteRole).toString();
    // A note 80 pixels wide adds 24 + 80 + 6 = 110.
    if (!note.isEmpty())
        size.rwidth() += Gap + option.fontMetrics.horizontalAdvance(note) + Margin;
    return size;
}
