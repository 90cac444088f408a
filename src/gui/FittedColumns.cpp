#include "gui/FittedColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

FittedColumns::FittedColumns(QTableWidget *table) : QObject(table), m_table(table)
{
    // The last column is given what is left here: stretched by the header
    // it kept a width of its own and the columns scrolled across.
    table->horizontalHeader()->setStretchLastSection(false);
    // The header's own least width follows the style (near a hundred
    // pixels for this font): a few letters and the ellipsis are enough.
    table->horizontalHeader()->setMinimumSectionSize(table->fontMetrics().averageCharWidth() * 4);
    table->viewport()->installEventFilter(this);
    refit(); // the headers alone, until rows come
}

void FittedColumns::refit()
{
    // As the table measures for fitting a column to its contents; read
    // here, since a stretched last column's width is not what it wants.
    m_wanted.resize(m_table->columnCount());
    for (int column = 0; column < m_wanted.size(); ++column)
        m_wanted[column] = std::max(static_cast<const QAbstractItemView *>(m_table)->sizeHintForColumn(column),
                                    m_table->horizontalHeader()->sectionSizeHint(column));
    apply();
}

bool FittedColumns::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && !m_wanted.isEmpty())
        apply();
    return QObject::eventFilter(watched, event);
}

void FittedColumns::apply()
{
    const int room = m_table->viewport()->width();
    int total = 0;
    for (int width : std::as_const(m_wanted))
        total += width;
    // The widest a column may be: the highest cap at which the columns
    // still fit, found from the widths in order.
    int cap = total;
    if (total > room) {
        QVector<int> widths = m_wanted;
        std::sort(widths.begin(), widths.end());
        int narrower = 0; // the widths below the cap, kept whole
        for (int i = 0; i < widths.size(); ++i) {
            const int columnsLeft = int(widths.size()) - i;
            const int share = (room - narrower) / columnsLeft;
            if (share <= widths[i]) {
                cap = std::max(share, m_table->horizontalHeader()->minimumSectionSize());
                break;
            }
            narrower += widths[i];
        }
    }
    int given = 0;
    for (int column = 0; column < m_wanted.size(); ++column) {
        const bool last = column == m_wanted.size() - 1;
        const int width =
            last ? std::max(std::min(m_wanted[column], cap), room - given) : std::min(m_wanted[column], cap);
        m_table->setColumnWidth(column, width);
        given += width;
    }
}
