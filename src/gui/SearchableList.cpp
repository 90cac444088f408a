/*
 * Replaces a combo box's drop-down with a popup that holds a search field above a list view on the
 * combo box's own model. Typing runs filter, which hides rows without removing them, so a popup
 * row number is also the combo box's index. Keys pressed in the field or the list go through
 * eventFilter, which moves the current row, chooses it or closes the popup. Moving about in the
 * popup leaves the combo box's index alone; a click or Enter ends in choose, which sets it and
 * emits the signals.
 */
#include "gui/SearchableList.h"

#include "data/ArabicSearch.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// One above Qt::UserRole, which QComboBox uses for an item's ordinary user data, so the two do not
// collide.
constexpr int DetailRole = Qt::UserRole + 1;
constexpr int DetailGap = 24;

// Draws an entry's detail grey at the far end of its row.
class DetailDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The base class draws background, selection and name first; the detail is then written
        // over that.
        QStyledItemDelegate::paint(painter, option, index);
        const QString detail = index.data(DetailRole).toString();
        if (detail.isEmpty())
            return;
        painter->save();
        painter->setPen(option.state & QStyle::State_Selected ? option.palette.color(QPalette::HighlightedText)
                                                              : option.palette.color(QPalette::PlaceholderText));
        const QRect area = option.rect.adjusted(6, 0, -6, 0);
        // The end the name does not start from: the left in right-to-left.
        const Qt::Alignment far = QStyle::visualAlignment(option.direction, Qt::AlignRight | Qt::AlignVCenter);
        painter->drawText(area, int(far), detail);
        painter->restore();
    }

    // Adds the detail's width and the gap to the name's own size. showPopup counts the same gap
    // when it measures the popup, so both must use DetailGap.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const QString detail = index.data(DetailRole).toString();
        if (!detail.isEmpty())
            size.rwidth() += option.fontMetrics.horizontalAdvance(detail) + DetailGap;
        return size;
    }
};

} // namespace

SearchableList::SearchableList(QWidget *parent) : QComboBox(parent)
{
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setFrameShape(QFrame::StyledPanel);
    m_popup->setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(m_popup);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    m_search = new QLineEdit(m_popup);
    m_search->setObjectName(QStringLiteral("Search"));
    m_search->setPlaceholderText(tr("اكتب أي جزء من الاسم"));
    m_search->setClearButtonEnabled(true);
    m_view = new QListView(m_popup);
    m_view->setModel(model());
    // A view does not own its delegate; the parent given here is what deletes it.
    m_view->setItemDelegate(new DetailDelegate(m_view));
    // The view measures one row and uses that size for the rest, so entries must keep to one
    // height.
    m_view->setUniformItemSizes(true);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_search);
    layout->addWidget(m_view);
    m_popup->hide();

    connect(m_search, &QLineEdit::textChanged, this, &SearchableList::filter);
    connect(m_view, &QListView::clicked, this, [this](const QModelIndex &index) { choose(index.row()); });
    m_search->installEventFilter(this);
    m_view->installEventFilter(this);
}

// Clearing drops the current index to -1, and adding to an empty combo box makes row 0 current
// unless a placeholder text is set; a caller wanting another entry must select it afterwards.
// Details beyond the last name are ignored, and missing ones leave their rows without a detail.
void SearchableList::setEntries(const QStringList &names, const QStringList &details)
{
    clear();
    addItems(names);
    for (int i = 0; i < details.size() && i < names.size(); ++i)
        if (!details[i].isEmpty())
            setItemData(i, details[i], DetailRole);
}

QStringList SearchableList::details() const
{
    QStringList found;
    for (int row = 0; row < count(); ++row)
        found << itemData(row, DetailRole).toString();
    return found;
}

void SearchableList::showPopup()
{
    if (m_popup->isVisible())
        return;
    m_view->setFont(font());
    m_search->setFont(font());
    // Clearing a field that is already empty emits no textChanged, so the filter is also run
    // directly to show the rows again and move to the combo box's current entry.
    m_search->clear();
    filter(QString());

    // As wide as the longest entry with its detail, as tall as 15 rows.
    int widest = width();
    const QFontMetrics metrics(font());
    for (int row = 0; row < count(); ++row) {
        const QString detail = itemData(row, DetailRole).toString();
        widest = std::max(widest, metrics.horizontalAdvance(itemText(row))
                                      + (detail.isEmpty() ? 0 : metrics.horizontalAdvance(detail) + DetailGap) + 40);
    }
    // An empty list gives -1 for the row hint; the font's height then stands in.
    const int rowHeight = std::max(m_view->sizeHintForRow(0), metrics.height());
    // No entries still leave room for one row, and 40 entries are held to 15 with scrolling.
    const int rows = std::clamp(count(), 1, 15);
    const QSize size(widest, m_search->sizeHint().height() + rows * rowHeight + 12);

    // Under the list, right edges aligned (the window reads right to left),
    // kept on the screen.
    QPoint topLeft = mapToGlobal(QPoint(width() - size.width(), height()));
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        // When there is no room below, the popup's bottom meets the combo box's top. With the box
        // at y 900, 30 high, a popup of 400 and a screen ending at 1079, 930 + 400 is too far
        // down, so it opens at y 500.
        if (topLeft.y() + size.height() > available.bottom())
            topLeft.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        // The inner max keeps the upper bound from falling under the lower one, which std::clamp
        // does not allow; a popup wider than the screen starts at its left edge.
        topLeft.setX(
            std::clamp(topLeft.x(), available.left(), std::max(available.left(), available.right() - size.width())));
    }
    m_popup->setGeometry(QRect(topLeft, size));
    m_popup->show();
    m_search->setFocus(Qt::PopupFocusReason);
}

void SearchableList::hidePopup()
{
    m_popup->hide();
    QComboBox::hidePopup();
}

void SearchableList::keyPressEvent(QKeyEvent *event)
{
    // A letter typed on the closed list starts a search with it.
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        showPopup();
        // After showPopup, which clears the field. Setting the text triggers the filter. A space
        // counts as printable and opens the search too, while arrows and Enter go on to QComboBox.
        m_search->setText(text);
        return;
    }
    QComboBox::keyPressEvent(event);
}

// Returning true consumes the key, so the arrows move the list's current row while the focus stays
// in the search field. Enter with no matching row is consumed as well and leaves the popup open.
// Other keys, such as letters, reach the widget as usual.
bool SearchableList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == m_search || watched == m_view)) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down: moveCurrent(1); return true;
        case Qt::Key_Up: moveCurrent(-1); return true;
        case Qt::Key_PageDown: moveCurrent(10); return true;
        case Qt::Key_PageUp: moveCurrent(-10); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_view->currentIndex().isValid() && !m_view->isRowHidden(m_view->currentIndex().row()))
                choose(m_view->currentIndex().row());
            return true;
        case Qt::Key_Escape:
            // Closing without a choice changes nothing.
            hidePopup();
            setFocus(Qt::PopupFocusReason);
            return true;
        default: break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void SearchableList::filter(const QString &query)
{
    int first = -1;
    for (int row = 0; row < count(); ++row) {
        const bool shown = ArabicSearch::matches(itemText(row), query);
        m_view->setRowHidden(row, !shown);
        if (shown && first < 0)
            first = row;
    }
    // The current entry stays current while it matches; else the first match.
    int current = query.isEmpty() ? currentIndex() : m_view->currentIndex().row();
    // With row 1 current and a query matching rows 2 and 4, row 1 is hidden and row 2 becomes
    // current. With no match first is still -1, and the view is left without a current row.
    if (current < 0 || current >= count() || m_view->isRowHidden(current))
        current = first;
    m_view->setCurrentIndex(current < 0 ? QModelIndex() : model()->index(current, 0));
    if (current >= 0)
        m_view->scrollTo(model()->index(current, 0));
}

// Counts only visible rows as steps: from row 2 with 3 and 4 hidden, one step down lands on 5. If
// fewer rows remain than the step asks for, it stops at the last visible one. With no current row
// the start is -1, so down reaches the first visible row and up does nothing.
void SearchableList::moveCurrent(int step)
{
    int row = m_view->currentIndex().row();
    const int direction = step > 0 ? 1 : -1;
    int last = row;
    for (int moved = 0, r = row + direction; r >= 0 && r < count() && moved < std::abs(step); r += direction) {
        if (m_view->isRowHidden(r))
            continue;
        last = r;
        ++moved;
    }
    if (last >= 0 && last != row)
        m_view->setCurrentIndex(model()->index(last, 0));
}

// The popup closes and the focus returns before the signals go out, so slots run with the list
// already put away.
void SearchableList::choose(int row)
{
    hidePopup();
    setFocus(Qt::PopupFocusReason);
    if (row < 0 || row >= count())
        return;
    setCurrentIndex(row);
    // Emitted even when the entry was already current, a case in which setCurrentIndex alone
    // signals nothing.
    emit activated(row);
    emit textActivated(itemText(row));
}
