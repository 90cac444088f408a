#pragma once

#include "documents/DocxDocument.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QVector>
#include <cmath>
#include <functional>

class QPainter;

// A document laid out on pages as a word processor shows its .docx: the
// same A4 page and margins, paragraphs and tables top to bottom, tables
// right to left with their first row repeated on every page they reach,
// rows kept whole, and "page N of M" in each footer. Laid out once, it
// paints onto any paged device (a printer, a print preview); or its pages
// go one by one to a sink as they fill (the PDF file), so that a long list
// never lies whole in memory.
//
// Positions are in twips (a twentieth of a point) from the page's top-left
// corner, and fonts are sized in pixels of that unit: the layout does not
// depend on the resolution of the device it is painted on.
namespace Pdf {

constexpr double BorderWidth = 10; // twips: half a point
// A word processor's default cell margins, left and right: 0.075 inch.
constexpr double CellMargin = 108; // twips

// The font the layout shows a text in: the named family (the document's
// default where empty) at `size` points (the default where 0), in pixels
// of a twip.
QFont layoutFont(const QString &family, double size);
constexpr int ShadeGrey = 0xC0;    // a shaded cell's grey, of 255

// What a text's shape depends on: a list repeats its names, days and
// periods, and each is shaped once.
struct ShapeKey
{
    QString text;
    int font = 0;
    int width = 0; // twips, rounded
    bool centred = false;

    bool operator==(const ShapeKey &other) const
    {
        return font == other.font && width == other.width && centred == other.centred && text == other.text;
    }
};

inline size_t qHash(const ShapeKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.width, key.centred);
}

struct TextBox
{
    QRectF box; // the lines wrap to its width
    QString text;
    int font = 0; // into PageLayout::fonts()
    bool centred = false;

    ShapeKey shapeKey() const { return ShapeKey{text, font, int(std::lround(box.width())), centred}; }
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
    // A filled page and its number from 0; pages come in order.
    using PageSink = std::function<void(const Page &page, int index)>;

    // Lays out the document's blocks and its producer's. The producer runs
    // once; false when it failed (error says why). With a sink, each page
    // goes to it when the next one starts (the last at the end) and is not
    // kept; pages() is then empty. Without one, pages() holds them all.
    bool layOut(const Docx::Document &document, QString *error, const PageSink &sink = {});

    bool landscape() const { return m_landscape; }
    double pageWidth() const { return m_width; }
    double pageHeight() const { return m_height; }
    const QVector<Page> &pages() const { return m_pages; }
    int pageCount() const { return m_pageCount; }
    const QVector<QFont> &fonts() const { return m_fonts; }

    // Page `index`'s footer, «صفحة 1 من 3», once every page is laid out,
    // and its glyphs.
    TextBox footer(int index) const;
    QList<QGlyphRun> footerGlyphs(int index) const;
    // The text shaped to its box's width: glyphs placed from the box's
    // top-left corner.
    QList<QGlyphRun> shape(const TextBox &text) const;

    // Paints page `index` (from 0) of pages() with painter coordinates in
    // twips.
    void paintPage(QPainter &painter, int index) const;

private:
    int font(const QString &family, double size);
    double textHeight(const QString &text, int font, double width);
    void paragraph(const Docx::Paragraph &paragraph);
    void table(const Docx::Table &table);
    void newPage();
    void finishPage();
    void handOn(const Page &page);
    double rowHeight(const Docx::Table &table, int row, const QVector<double> &widths);
    void placeRow(const Docx::Table &table, int row, double left, const QVector<double> &widths, double height);
    const QList<QGlyphRun> &glyphs(const TextBox &text) const;

    bool m_landscape = false;
    double m_width = 0, m_height = 0;
    double m_top = 0, m_bottom = 0, m_left = 0, m_right = 0;
    double m_y = 0; // where the next block starts on the current page
    Page m_current;
    bool m_started = false;
    int m_blanks = 0; // blank pages held back: the document may end with them
    int m_pageCount = 0;
    int m_footerFont = 0;
    PageSink m_sink;
    QVector<Page> m_pages; // without a sink
    QVector<QFont> m_fonts;
    QHash<QString, int> m_fontIndex;
    QString m_lastFamily; // the last font asked for: a table asks for one
    double m_lastSize = -1;
    int m_lastFont = 0;
    QHash<ShapeKey, double> m_heights;                  // the text's height at its width
    mutable QHash<ShapeKey, QList<QGlyphRun>> m_glyphs; // shaped once, painted as often as it shows
    mutable QHash<int, QList<QGlyphRun>> m_footers[2];  // by the page number's digits: zeros, ones
};

// The footer of page `page` (from 1) of `pages`: «صفحة 1 من 3».
QString pageFooter(int page, int pages);

} // namespace Pdf
