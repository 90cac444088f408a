/*
 * Places a document's paragraphs and table rows down the page, and paints the result. layOut()
 * reads the page setup, then sends each block to paragraph() or table(), which measure it, call
 * newPage() where it does not fit, add boxes to the current page and move m_y down. Filled pages
 * pass through finishPage() and handOn() to the sink, with blank ones held back until something
 * follows them. Footers name the total of pages, so they are right only after layOut(), and
 * paintPage() needs pages that were kept, not sent to a caller's sink.
 */
#include "documents/PageLayout.h"

#include "data/ErrorText.h"
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace Pdf {
namespace {

constexpr double Twips = 20; // per point

const QString DefaultFamily = QStringLiteral("Times New Roman");
constexpr double DefaultSize = 12;
constexpr double FooterSize = 10;
const QColor ShadeColour(ShadeGrey, ShadeGrey, ShadeGrey);

QTextOption textOption(bool centred)
{
    // In right-to-left text Qt swaps left and right alignment unless AlignAbsolute is set; with
    // it, right stays right.
    QTextOption option(centred ? Qt::AlignHCenter : Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    // A word wider than its column is broken inside rather than left to run out of the cell.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Single-spaced lines, as far apart as the font asks.
double lineHeight(const QFont &font)
{
    return QFontMetricsF(font).lineSpacing();
}

// Lays the text out to width; returns its height.
double layOutLines(QTextLayout &layout, double width)
{
    double y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // With the leading counted, a line of text is as high as lineHeight() makes an empty one.
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

// The lines of a cell's text, each a paragraph of its own.
QStringList cellLines(const QString &text)
{
    QStringList lines;
    Docx::forEachLine(text, [&lines](QStringView line) { lines << line.toString(); });
    return lines;
}

} // namespace

namespace {

// The page comes as text, so that footerGlyphs() can put zeros or ones in its place.
QString footerText(const QString &page, int pages)
{
    return QCoreApplication::translate("PageLayout", "صفحة %1 من %2").arg(page).arg(pages);
}

} // namespace

QString pageFooter(int page, int pages)
{
    return footerText(QString::number(page), pages);
}

QFont layoutFont(const QString &family, double size)
{
    // The named font where it is installed (Times New Roman on Windows has
    // Arabic); else DejaVu Sans, which a word processor here puts in its
    // place. Its character map covers Arabic's presentation forms, so the
    // PDF's text can be searched and copied; Noto's Arabic fonts leave the
    // lam-alef ligatures unmapped, and copied words lose letters.
    QFont font;
    font.setFamilies({family.isEmpty() ? DefaultFamily : family, QStringLiteral("DejaVu Sans")});
    // One pixel stands for one twip: 12 points become 240 pixels. A size of zero or less takes the
    // default.
    font.setPixelSize(int(std::lround((size > 0 ? size : DefaultSize) * Twips)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Returns an index into m_fonts, trying the last request first and the hash next. Fonts are only
// ever appended, so an index stays good as part of the keys of m_heights and m_glyphs, even from
// one layout to the next.
int PageLayout::font(const QString &family, double size)
{
    if (size == m_lastSize && family == m_lastFamily)
        return m_lastFont;
    m_lastFamily = family;
    m_lastSize = size;
    // The key holds what the font comes down to, not what was asked: an empty family at size 0 and
    // "Times New Roman" at 12 both end in 240 and share one font.
    const QString key = (family.isEmpty() ? DefaultFamily : family) + QLatin1Char('\x1f')
                        + QString::number(std::lround((size > 0 ? size : DefaultSize) * Twips));
    if (const auto found = m_fontIndex.constFind(key); found != m_fontIndex.cend())
        return m_lastFont = found.value();
    m_fonts.append(layoutFont(family, size));
    m_fontIndex.insert(key, int(m_fonts.size() - 1));
    return m_lastFont = int(m_fonts.size() - 1);
}

double PageLayout::textHeight(const QString &text, int font, double width)
{
    // Centring does not change how lines break or how high they are, so the key leaves it false
    // for centred texts too.
    const ShapeKey key{text, font, int(std::lround(width)), false};
    if (const auto found = m_heights.constFind(key); found != m_heights.cend())
        return found.value();
    double height = 0;
    // An empty text still takes up one line, which is how empty paragraphs and empty lines in
    // cells keep their space.
    if (text.isEmpty()) {
        height = lineHeight(m_fonts[font]);
    } else {
        QTextLayout layout(text, m_fonts[font]);
        layout.setTextOption(textOption(false));
        height = layOutLines(layout, width);
    }
    m_heights.insert(key, height);
    return height;
}

namespace {

// Nothing to show: a page break as the document's last word leaves such a
// page, which a word processor does not show either.
bool isBlank(const Page &page)
{
    return page.cells.isEmpty() && std::all_of(page.texts.cbegin(), page.texts.cend(), [](const TextBox &text) {
               return text.text.isEmpty();
           });
}

} // namespace

void PageLayout::handOn(const Page &page)
{
    // The sink gets the number from 0, and the count is one higher afterwards.
    m_sink(page, m_pageCount++);
}

void PageLayout::finishPage()
{
    // A blank page is only counted here. If a filled page follows, the blanks are handed on before
    // it and keep their numbers: text, blank, blank, text gives pages 0 to 3. If none follows,
    // they are never handed on.
    if (isBlank(m_current)) {
        ++m_blanks;
        return;
    }
    for (; m_blanks > 0; --m_blanks)
        handOn(Page());
    handOn(m_current);
}

void PageLayout::newPage()
{
    // The first call of a layout has no page to finish; m_started tells it from the later ones.
    if (m_started)
        finishPage();
    m_started = true;
    m_current = Page();
    m_y = m_top;
}

void PageLayout::paragraph(const Docx::Paragraph &paragraph)
{
    // The break comes before the paragraph's own text, which then opens the new page.
    if (paragraph.pageBreak)
        newPage();
    const double width = m_width - m_left - m_right;
    const int index = font(paragraph.font, paragraph.size);
    const double height = textHeight(paragraph.text, index, width);
    // The second condition keeps a block that is higher than the page from asking for one new page
    // after another: at the top margin a further page would give it no more room.
    if (m_y + height > m_height - m_bottom && m_y > m_top)
        newPage();
    m_current.texts.append(
        TextBox{QRectF(m_left, m_y, width, height), paragraph.text, index, paragraph.align == Docx::Align::Centre});
    m_y += height;
}

// The height of the row's tallest cell, with each of its lines wrapped to the column less both
// margins: a column of 2000 twips leaves 1784. Table columns count from 1, widths from 0.
double PageLayout::rowHeight(const Docx::Table &table, int row, const QVector<double> &widths)
{
    double height = 0;
    for (int c = 1; c <= table.columnCount(); ++c) {
        const Docx::Cell &cell = table.cell(row, c);
        const int index = font({}, cell.size);
        double content = 0;
        // A column narrower than its margins still gets a point of width, so the width never
        // becomes zero or negative. placeRow() must use the same formula, or its lines would wrap
        // differently from those measured.
        for (const QString &line : cellLines(cell.text))
            content += textHeight(line, index, std::max(widths[c - 1] - 2 * CellMargin, Twips));
        height = std::max(height, content);
    }
    return height;
}

// Draws at m_y without checking for room, and moves m_y below the row; the caller must have
// started a new page first if one was needed.
void PageLayout::placeRow(const Docx::Table &table, int row, double left, const QVector<double> &widths, double height)
{
    Page &page = m_current;
    // Right to left: the first column at the right.
    double right = left;
    // Begins at the table's right edge and steps left by each width before placing. With left at
    // 1000 and widths of 500 and 300, the first column starts at 1300 and the second at 1000.
    for (const double width : widths)
        right += width;
    for (int c = 1; c <= table.columnCount(); ++c) {
        const Docx::Cell &cell = table.cell(row, c);
        const double width = widths[c - 1];
        right -= width;
        const QRectF box(right, m_y, width, height);
        if (cell.shaded || cell.borders)
            page.cells.append(CellBox{box, cell.shaded, cell.borders});
        const int index = font({}, cell.size);
        const double textWidth = std::max(width - 2 * CellMargin, Twips);
        const QStringList lines = cellLines(cell.text);
        QVector<double> heights;
        double content = 0;
        for (const QString &line : lines) {
            heights.append(textHeight(line, index, textWidth));
            content += heights.last();
        }
        // In a row 600 high, 240 of centred content starts 180 down.
        double y = m_y + (cell.verticallyCentred ? (height - content) / 2 : 0);
        for (int i = 0; i < lines.size(); ++i) {
            if (!lines[i].isEmpty())
                page.texts.append(
                    TextBox{QRectF(right + CellMargin, y, textWidth, heights[i]), lines[i], index, cell.centred});
            // Empty lines get no text box but still push the following ones down.
            y += heights[i];
        }
    }
    m_y += height;
}

void PageLayout::table(const Docx::Table &table)
{
    QVector<double> widths;
    double total = 0;
    for (int c = 1; c <= table.columnCount(); ++c) {
        // Columns are rounded before they are added, so that total is exactly the sum placeRow()
        // steps through.
        widths.append(std::round(table.columnWidth(c) * Twips));
        total += widths.last();
    }
    const double textWidth = m_width - m_left - m_right;
    // A right-to-left table starts at the right margin.
    const double left = table.centredOnPage ? m_left + (textWidth - total) / 2 : m_width - m_right - total;
    // Measured once, since the first row may be placed again on each page the table reaches.
    const double headerHeight = table.rowCount() > 0 ? rowHeight(table, 1, widths) : 0;
    for (int r = 1; r <= table.rowCount(); ++r) {
        const double height = r == 1 ? headerHeight : rowHeight(table, r, widths);
        if (m_y + height > m_height - m_bottom && m_y > m_top) {
            newPage();
            // When the first row itself moves to the new page it is placed below as usual; without
            // r > 1 it would appear twice.
            if (table.repeatFirstRow && r > 1)
                placeRow(table, 1, left, widths, headerHeight);
        }
        placeRow(table, r, left, widths, height);
    }
}

bool PageLayout::layOut(const Docx::Document &document, QString *error, const PageSink &sink)
{
    const Docx::PageSetup &setup = document.page;
    m_landscape = setup.landscape;
    m_width = setup.width() * Twips;
    m_height = setup.height() * Twips;
    m_top = setup.top * Twips;
    m_bottom = setup.bottom * Twips;
    m_left = setup.left * Twips;
    m_right = setup.right * Twips;
    m_pages.clear();
    m_pageCount = 0;
    m_blanks = 0;
    m_started = false;
    m_lastSize = -1;
    // Each cached footer carries the total of the last layout, so none may survive into this one.
    for (auto &footers : m_footers)
        footers.clear();
    m_sink = sink ? sink : PageSink([this](const Page &page, int) { m_pages.append(page); });
    m_footerFont = font({}, FooterSize);
    // Opens the first page before any block comes, so that m_y starts at the top margin.
    newPage();
    const auto place = [this](const Docx::Block &block) {
        if (const auto *p = std::get_if<Docx::Paragraph>(&block))
            paragraph(*p);
        else
            table(std::get<Docx::Table>(block));
    };
    for (const Docx::Block &block : document.blocks)
        place(block);
    if (document.more) {
        QVector<Docx::Block> next;
        for (bool more = true; more;) {
            // Emptied before each call, so that blocks already placed are not placed again.
            next.clear();
            QString why;
            more = document.more(next, &why);
            // The producer ends by returning false: with a reason it has failed, without one it is
            // finished, and the blocks from that last call are still placed. After a failure,
            // pages already handed to a sink are not taken back.
            if (!more && !why.isEmpty()) {
                setError(error, why);
                return false;
            }
            for (const Docx::Block &block : std::as_const(next))
                place(block);
        }
    }
    m_heights.clear();
    // Blank pages at the end are left out, but a document has a page.
    if (!isBlank(m_current))
        finishPage();
    else if (m_pageCount == 0)
        handOn(m_current);
    m_current = Page();
    m_sink = nullptr;
    return true;
}

TextBox PageLayout::footer(int index) const
{
    const double height = lineHeight(m_fonts[m_footerFont]);
    // Centred in the bottom margin: with a margin of 1440 and a line of 240, the box starts 840
    // above the page's end, with 600 free on either side.
    return TextBox{QRectF(m_left, m_height - (m_bottom + height) / 2, m_width - m_left - m_right, height),
                   pageFooter(index + 1, m_pageCount), m_footerFont, true};
}

QList<QGlyphRun> PageLayout::footerGlyphs(int index) const
{
    // Thousands of footers differ only in the page's digits. Where the
    // font's digits are all as wide (as a table's figures are), the footer
    // is shaped once for each count of digits, with zeros and with ones in
    // the page's place: the glyphs that differ are the page's digits, left
    // to right, and the page's own digits take their place.
    const QString page = QString::number(index + 1);
    const int digits = int(page.size());
    QList<QGlyphRun> templates[2];
    for (int t = 0; t < 2; ++t) {
        auto found = m_footers[t].constFind(digits);
        if (found == m_footers[t].cend()) {
            // Any page's box will do, because footers differ only in their text.
            TextBox text = footer(0);
            text.text = footerText(QString(digits, t == 0 ? u'0' : u'1'), m_pageCount);
            found = m_footers[t].insert(digits, shape(text));
        }
        templates[t] = found.value();
    }
    QList<QGlyphRun> runs = templates[0];
    if (runs.size() != templates[1].size())
        return shape(footer(index));
    QVector<std::tuple<double, qsizetype, qsizetype>> places; // x, run, glyph
    for (qsizetype r = 0; r < runs.size(); ++r) {
        const QVector<quint32> zeros = runs[r].glyphIndexes(), ones = templates[1][r].glyphIndexes();
        if (zeros.size() != ones.size() || runs[r].positions() != templates[1][r].positions())
            return shape(footer(index));
        // The total of pages is the same in both templates and does not show up here. For page 12
        // of 30, "00" and "11" differ in two glyphs, as many as the page has digits; any other
        // count means the real footer has to be shaped.
        for (qsizetype g = 0; g < zeros.size(); ++g)
            if (zeros[g] != ones[g])
                places.append({runs[r].positions()[g].x(), r, g});
    }
    if (places.size() != digits)
        return shape(footer(index));
    // Digits run left to right even in Arabic text, so sorting by x puts the places in reading
    // order: for page 12 the leftmost gets the 1.
    std::sort(places.begin(), places.end());
    for (int d = 0; d < digits; ++d) {
        const auto [x, r, g] = places[d];
        // The digit must be a single glyph as wide as the zero it replaces, since the positions
        // stay those of the template.
        const QVector<quint32> glyph = runs[r].rawFont().glyphIndexesForString(page.mid(d, 1));
        const QVector<quint32> zero = runs[r].rawFont().glyphIndexesForString(QStringLiteral("0"));
        if (glyph.size() != 1 || zero.size() != 1
            || runs[r].rawFont().advancesForGlyphIndexes(glyph) != runs[r].rawFont().advancesForGlyphIndexes(zero))
            return shape(footer(index));
        QVector<quint32> glyphs = runs[r].glyphIndexes();
        glyphs[g] = glyph[0];
        runs[r].setGlyphIndexes(glyphs);
    }
    return runs;
}

QList<QGlyphRun> PageLayout::shape(const TextBox &text) const
{
    QTextLayout layout(text.text, m_fonts[text.font]);
    layout.setTextOption(textOption(text.centred));
    layOutLines(layout, text.box.width());
    return layout.glyphRuns();
}

// The key leaves out the place on the page, so equal texts share one shaping. The reference points
// into the hash and may not outlast the next insertion; paintPage() draws each text's runs before
// it asks for the next.
const QList<QGlyphRun> &PageLayout::glyphs(const TextBox &text) const
{
    const ShapeKey key = text.shapeKey();
    if (const auto found = m_glyphs.constFind(key); found != m_glyphs.cend())
        return found.value();
    return m_glyphs.insert(key, shape(text)).value();
}

void PageLayout::paintPage(QPainter &painter, int index) const
{
    const Page &page = m_pages[index];
    painter.setPen(Qt::NoPen);
    // All the shading is painted before any border, so that a shaded cell does not cover half of
    // its neighbour's line.
    painter.setBrush(ShadeColour);
    for (const CellBox &cell : page.cells)
        if (cell.shaded)
            painter.drawRect(cell.box);
    // Without a brush the border rectangles stay hollow and leave the shading visible.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, BorderWidth));
    for (const CellBox &cell : page.cells)
        if (cell.borders)
            painter.drawRect(cell.box);

    for (const TextBox &text : page.texts)
        for (const QGlyphRun &run : glyphs(text))
            painter.drawGlyphRun(text.box.topLeft(), run);

    const QPointF footerCorner = footer(index).box.topLeft();
    for (const QGlyphRun &run : footerGlyphs(index))
        painter.drawGlyphRun(footerCorner, run);
}

} // namespace Pdf
