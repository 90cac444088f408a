#pragma once

#include <QString>
#include <QStringView>
#include <QStringList>
#include <QVector>
#include <functional>
#include <variant>

// A word-processing document as the exports build it: page set-up, then
// paragraphs and tables appended at the end, everything right to left.
// Sizes and margins are in points.
namespace Docx {

enum class Align { Start, Centre }; // Start is the right edge of a right-to-left paragraph

struct Paragraph
{
    QString text;
    QString font;    // empty: the document's default
    double size = 0; // right-to-left font size; 0: the document's default
    Align align = Align::Start;
    bool pageBreak = false; // the paragraph holds a page break
};

struct Cell
{
    QString text; // CR LF starts a second line
    double size = 0;
    bool centred = false;
    bool verticallyCentred = false;
    bool shaded = false;
    bool borders = false;
};

class Table
{
public:
    Table(int rows, int columns, double defaultColumnWidth);

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }

    // Rows and columns count from 1, as the builders name them.
    Cell &cell(int row, int column) { return m_cells[index(row, column)]; }
    const Cell &cell(int row, int column) const { return m_cells[index(row, column)]; }

    void setColumnWidth(int column, double points) { m_widths[column - 1] = points; }
    double columnWidth(int column) const { return m_widths[column - 1]; }

    void shadeRow(int row);
    void shadeColumn(int column);
    void setRowBorders(int row);
    void setRowSize(int row, double size);
    void setColumnSize(int column, double size, int fromRow = 1, int toRow = -1);
    void centreRow(int row);
    void centreColumn(int column);
    void centreColumnsVertically();

    // Narrows every column by one factor when the table is wider than width.
    void fitToWidth(double width);

    bool centredOnPage = false;
    bool repeatFirstRow = false;                      // the first row heads every page the table spans
    bool keepRowsWhole = false;                       // a row never breaks across pages
    static constexpr unsigned ShadeColour = 0xC0C0C0; // grey: red, green and blue 192

private:
    int index(int row, int column) const { return (row - 1) * m_columns + (column - 1); }

    int m_rows;
    int m_columns;
    QVector<double> m_widths;
    QVector<Cell> m_cells;
};

// Calls line for each line of a cell's text: CR LF, CR or LF ends one,
// and text ending with one has an empty last line, as a names list has.
template <typename Line>
void forEachLine(QStringView text, Line line)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        line(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    line(text.mid(start));
}

using Block = std::variant<Paragraph, Table>;

// Blocks made while the document is written, for lists too long to hold
// whole: each call appends the next blocks to `next` and returns true, or
// returns false at the end (with the last blocks, if any); a failure says
// why in `error`. A document with a producer is written once.
using BlockProducer = std::function<bool(QVector<Block> &next, QString *error)>;

struct PageSetup
{
    bool landscape = false;
    double top = 72, left = 72, right = 72, bottom = 72;

    // A4, the school's paper.
    double width() const { return landscape ? 841.9 : 595.3; }
    double height() const { return landscape ? 595.3 : 841.9; }
    double textWidth() const { return width() - left - right; }
};

class Document
{
public:
    PageSetup page;
    QVector<Block> blocks;
    BlockProducer more; // written after blocks

    Paragraph &appendParagraph(const QString &text = {}, double size = 0, Align align = Align::Start,
                               const QString &font = {});
    void appendPageBreak();
    // A new table whose columns share the text width, as a word processor
    // makes them.
    Table &appendTable(int rows, int columns);
};

// The document text of a table's words, in the interface language (the
// tables keep their Arabic source, marked for translation).
QString translated(const QString &source);

} // namespace Docx
