#pragma once

#include <QStyledItemDelegate>

// An entry of an open list with a note beside it (a week's dates): the
// entry's text where the line starts, the note where it ends, greyed.
class ListNoteDelegate : public QStyledItemDelegate
{
public:
    // The model role that holds an entry's note.
    static constexpr int NoteRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
