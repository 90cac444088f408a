/*
 * Turns a CoverageReport into a document with a heading and at most one table: a row per teacher,
 * or a grid of visited against visiting teachers. Both builders take the heading from landscape,
 * fill the body cells from row 2 down, and leave row 1, the borders and the final widths to
 * dressTable. That order matters, since dressTable measures the words in the cells and so needs
 * the body texts and sizes in place.
 */
#include "documents/CoverageDocuments.h"
#include "documents/ColumnWidths.h"

#include <QCoreApplication>

namespace {

// The texts of this file, under its own context for the translation.
struct CoverageDocumentsText
{
    // Qt looks a text up by this name and the source text together, so a changed name cuts these
    // texts off from their translations.
    Q_DECLARE_TR_FUNCTIONS(CoverageDocuments)
};

} // namespace

namespace CoverageDocuments {
namespace {

Docx::Document landscape(const QString &title, const QString &schoolName, const QString &term)
{
    Docx::Document document;
    document.page = {true, 40, 30, 30, 40};
    document.appendParagraph(title, 20, Docx::Align::Centre);
    // Both values go into one arg call, so a "%2" inside the school name is not taken for the
    // second placeholder.
    document.appendParagraph(CoverageDocumentsText::tr("مدرسة %1، الفصل الدراسي %2").arg(schoolName, term), 13);
    document.appendParagraph();
    return document;
}

// Header row shaded and repeated, every row bordered and kept whole.
void dressTable(Docx::Table &table, const QStringList &headers, double textWidth)
{
    table.repeatFirstRow = true;
    table.keepRowsWhole = true;
    table.centredOnPage = true;
    for (int column = 1; column <= table.columnCount(); ++column) {
        // headers must hold at least one entry per column: 10 columns read indexes 0 to 9.
        table.cell(1, column).text = headers[column - 1];
        table.cell(1, column).size = 11;
    }
    table.shadeRow(1);
    table.centreRow(1);
    for (int row = 1; row <= table.rowCount(); ++row)
        table.setRowBorders(row);
    table.centreColumnsVertically();
    table.fitToWidth(textWidth);
    // Comes last because it takes the current widths as the preferred ones and measures each text
    // at its size. It may lower the sizes, to 8 points at the least, when the longest words
    // together are wider than the page.
    ColumnWidths::keepWordsWhole(table, textWidth);
}

} // namespace

Docx::Document table(const CoverageReport &report, const QString &schoolName, const QString &term,
                     CoverageReport::Which which)
{
    Docx::Document document = landscape(CoverageDocumentsText::tr("تقرير التغطية: من زِير ومن زار"), schoolName, term);
    const QVector<CoverageReport::Row> rows = report.rows(which);
    // Cells count from 1 and row 1 is the header, so teacher r stands in row r + 2: 3 teachers
    // make 4 rows, the last one (r = 2) in row 4.
    Docx::Table &table = document.appendTable(int(rows.size()) + 1, 10);
    const double widths[] = {160, 100, 55, 55, 70, 70, 110, 50, 60, 55};
    for (int column = 1; column <= 10; ++column)
        table.setColumnWidth(column, widths[column - 1]);
    for (int r = 0; r < rows.size(); ++r) {
        const CoverageReport::Row &row = rows[r];
        // The order here must match the widths above, rowHeaders() and the column numbers used
        // below for shading and centring.
        const QStringList values{row.name,
                                 row.specialty,
                                 QString::number(row.timesVisited),
                                 QString::number(row.visitsMade),
                                 QString::number(row.strategies),
                                 QString::number(row.followUps),
                                 row.lastWeekVisited,
                                 QString::number(row.done),
                                 QString::number(row.missed),
                                 QString::number(row.planned())};
        for (int column = 1; column <= 10; ++column) {
            Docx::Cell &cell = table.cell(r + 2, column);
            cell.text = values[column - 1];
            cell.size = 11;
            cell.shaded = column == 3 && row.timesVisited == 0; // not yet visited: grey
        }
    }
    for (int column : {3, 4, 5, 6, 8, 9, 10})
        table.centreColumn(column);
    // Done before the next block is appended: table refers into the document, whose list of blocks
    // may move as it grows.
    dressTable(table, CoverageReport::rowHeaders(), document.page.textWidth());
    document.appendParagraph();
    return document;
}

Docx::Document matrix(const CoverageReport &report, const QString &schoolName, const QString &term,
                      const QString &specialty)
{
    Docx::Document document = landscape(specialty.isEmpty() ? CoverageDocumentsText::tr("من زار من")
                                                            : CoverageDocumentsText::tr("من زار من: %1").arg(specialty),
                                        schoolName, term);
    const CoverageReport::Matrix matrix = report.matrix(specialty);
    // With nobody visited there is no grid: the document is the heading and one sentence.
    if (matrix.visited.isEmpty()) {
        document.appendParagraph(CoverageDocumentsText::tr("لا زيارات في هذا الفصل."), 13);
        return document;
    }
    // One column for the visited teachers' names and one per visitor, so counts[0][0] lands in row
    // 2, column 2.
    const int columns = int(matrix.visitors.size()) + 1;
    Docx::Table &table = document.appendTable(int(matrix.visited.size()) + 1, columns);
    table.setColumnWidth(1, 150);
    for (int r = 0; r < matrix.visited.size(); ++r) {
        table.cell(r + 2, 1).text = matrix.visited[r];
        table.cell(r + 2, 1).size = 10;
        for (int c = 0; c < matrix.visitors.size(); ++c) {
            Docx::Cell &cell = table.cell(r + 2, c + 2);
            const int count = matrix.counts[r][c];
            cell.text = count > 0 ? QString::number(count) : QString();
            cell.size = 10;
            // Grey marks a pair with visits here, while in table() it marks a teacher without any.
            cell.shaded = count > 0;
            cell.centred = true;
        }
    }
    QStringList headers{CoverageDocumentsText::tr("المعلم المزار \\ الزائر")};
    headers += matrix.visitors;
    dressTable(table, headers, document.page.textWidth());
    // After dressTable, which sets every heading to 11 and would overwrite this smaller size for
    // the visitors' names.
    for (int column = 2; column <= columns; ++column)
        table.setColumnSize(column, 9, 1, 1);
    document.appendParagraph();
    return document;
}

} // namespace CoverageDocuments
