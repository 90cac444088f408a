#pragma once

#include "documents/DocxDocument.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QVector>
#include <functional>

class QPainter;

// A document laid out on pages as a word processor shows its .docx: the
// same A4 page and margins, paragraphs and tables top to bottom, tables
// right to left with their first row repeated on every page they reach,
// rows kept whole, and "page N of M" in each footer. Laid out once, it
// paints onto any paged device (a PDF, a printer, a print preview).
//
// Positions are in twips (a twentieth of a point) from the page's top-left
// corner, and fonts are sized in pixels of that unit: the layout does not
// depend on the resolution of the device it is painted on.
namespace Pdf {

struct TextBox
{
    QRectF box; // the lines wrap to its width
    QString text;
    int font = 0; // into PageLayout::fonts()
    bool centred = false;
};

struct CellBox
{
    QRectF box;
    bool shaded = false;
    bool borders = false;
};

struct Page
{
    QVector<CellBox> cells; // painted first, under the text
    QVector<TextBox> texts;
};

class PageLayout
{
public:
    // Lays out the document's blocks and its producer's. The producer runs
    // once; false when it failed (error says why).
    bool layOut(const Docx::Document &document, QString *error);

    bool landscape() const { return m_landscape; }
    double pageWidth() const { return m_width; }
    double pageHeight() const { return m_height; }
    const QVector<Page> &pages() const { return m_pages; }
    const QVector<QFont> &fonts() const { return m_fonts; }

    // Paints page `index` (from 0) with painter coordinates in twips.
    void paintPage(QPainter &painter, int index) const;

private:
    int font(const QString &family, double size);
    double textHeight(const QString &text, int font, double width);
    void paragraph(const Docx::Paragraph &paragraph);
    void table(const Docx::Table &table);
    void newPage();
    double rowHeight(const Docx::Table &table, int row, const QVector<double> &widths);
    void placeRow(const Docx::Table &table, int row, double left, const QVector<double> &widths, double height);
    const QList<QGlyphRun> &glyphs(const TextBox &text) const;

    bool m_landscape = false;
    double m_width = 0, m_height = 0;
    double m_top = 0, m_bottom = 0, m_left = 0, m_right = 0;
    double m_y = 0; // where the next block starts on the last page
    QVector<Page> m_pages;
    QVector<QFont> m_fonts;
    QHash<QString, int> m_fontIndex;
    QHash<QString, double> m_heights;                  // text, font and width: its height
    mutable QHash<QString, QList<QGlyphRun>> m_glyphs; // shaped once, painted as often as it shows
};

// The footer of page `page` (from 1) of `pages`: «صفحة 1 من 3».
QString pageFooter(int page, int pages);

} // namespace Pdf
