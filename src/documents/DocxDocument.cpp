/*
 * Fills the block list of a document and formats its tables cell by cell. Row and column setters
 * write flags or sizes into the cells themselves, so a later call overrides an earlier one where
 * they cross. Page margins and orientation must be set before a table is appended, since its
 * column widths are computed then.
 */
#include "documents/DocxDocument.h"

#include <QCoreApplication>
#include <cmath>

namespace Docx {

Table::Table(int rows, int columns, double defaultColumnWidth)
    : m_rows(rows), m_columns(columns), m_widths(columns, defaultColumnWidth), m_cells(rows * columns)
{
}

void Table::shadeRow(int row)
{
    for (int c = 1; c <= m_columns; ++c)
        cell(row, c).shaded = true;
}

void Table::shadeColumn(int column)
{
    for (int r = 1; r <= m_rows; ++r)
        cell(r, column).shaded = true;
}

void Table::setRowBorders(int row)
{
    for (int c = 1; c <= m_columns; ++c)
        cell(row, c).borders = true;
}

void Table::setRowSize(int row, double size)
{
    for (int c = 1; c <= m_columns; ++c)
        cell(row, c).size = size;
}

void Table::setColumnSize(int column, double size, int fromRow, int toRow)
{
    // A negative toRow means through the last row; a range that starts past its end changes
    // nothing.
    for (int r = fromRow; r <= (toRow < 0 ? m_rows : toRow); ++r)
        cell(r, column).size = size;
}

void Table::centreRow(int row)
{
    for (int c = 1; c <= m_columns; ++c)
        cell(row, c).centred = true;
}

void Table::centreColumn(int column)
{
    for (int r = 1; r <= m_rows; ++r)
        cell(r, column).centred = true;
}

void Table::centreColumnsVertically()
{
    for (Cell &each : m_cells)
        each.verticallyCentred = true;
}

Paragraph &Document::appendParagraph(const QString &text, double size, Align align, const QString &font)
{
    blocks.append(Paragraph{text, font, size, align, false});
    // The reference points into blocks, so a later append may reallocate the list and leave it
    // dangling.
    return std::get<Paragraph>(blocks.last());
}

void Document::appendPageBreak()
{
    Paragraph paragraph;
    paragraph.pageBreak = true;
    blocks.append(paragraph);
}

void Table::fitToWidth(double width)
{
    double total = 0;
    for (const double column : m_widths)
        total += column;
    // A table that already fits keeps its widths, and a zero total never reaches the division
    // below. Three 200-point columns fitted to 451 become 150.3 each, 450.9 together.
    if (total <= width || total <= 0)
        return;
    // Whole twips, rounded down: the written widths must add up within width.
    for (double &column : m_widths)
        column = std::floor(column * width / total * 20) / 20;
}

Table &Document::appendTable(int rows, int columns)
{
    blocks.append(Table(rows, columns, page.textWidth() / columns));
    return std::get<Table>(blocks.last());
}

QString translated(const QString &source)
{
    return QCoreApplication::translate("Documents", source.toUtf8().constData());
}

} // namespace Docx
