/*
 * Turns laid-out pages into PDF content streams. Each added page is written at once as a stream of
 * its own, and the texts it places become shared forms, written when first met. The page objects,
 * footers, fonts and the single resource dictionary wait for finish(), which must follow the last
 * page. Numbers reserved ahead let earlier objects name these later ones. Drawing text also marks
 * its glyphs in the shared fonts, so the fonts are written after the text.
 */
#include "documents/PdfPageStreams.h"

#include "documents/PdfObjects.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace Pdf {
namespace {

// Content streams draw in twips from the page's top-left corner, y
// downwards, as the layout places things; text is turned upright again by
// its own matrix.
QByteArray pageSpace(const PageLayout &layout)
{
    // A twip is a twentieth of a point, hence 0.05. On a page 15840 twips high the shift is 792,
    // so y = 0 lands at 792 points and y = 15840 at 0. The caller must close the q opened here
    // with its own Q.
    QByteArray out = "q 0.05 0 0 -0.05 0 ";
    appendNumber(out, layout.pageHeight() / 20);
    return out + " cm\n";
}

void appendPoint(QByteArray &out, QPointF point)
{
    appendNumber(out, point.x());
    out += ' ';
    appendNumber(out, point.y());
    out += ' ';
}

// A glyph run's operators, from the origin the run was shaped at: each
// glyph named by its number; where the font cannot be embedded, the
// glyphs' shapes filled instead.
void appendRun(QByteArray &out, const QGlyphRun &run, Fonts &fonts)
{
    const QRawFont raw = run.rawFont();
    if (!raw.isValid())
        return; // no font to show it in (a platform without fonts): nothing to draw
    const QVector<quint32> glyphs = run.glyphIndexes();
    const QVector<QPointF> positions = run.positions();
    const int font = fonts.add(raw);
    if (font < 0) {
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPainterPath path = raw.pathForGlyph(glyphs[i]).translated(positions[i]);
            if (path.isEmpty())
                continue; // a blank: nothing to fill
            for (int e = 0; e < path.elementCount(); ++e) {
                const QPainterPath::Element element = path.elementAt(e);
                appendPoint(out, element);
                // QPainterPath keeps a cubic curve as a CurveToElement and two
                // CurveToDataElements. PDF wants the three points before the operator, so c
                // follows only the last data element, and the earlier two write their points
                // alone.
                out += element.isMoveTo() ? "m " : element.isLineTo() ? "l " : "";
                if (element.type == QPainterPath::CurveToDataElement
                    && (e + 1 == path.elementCount() || path.elementAt(e + 1).type != QPainterPath::CurveToDataElement))
                    out += "c ";
            }
            out += "f\n";
        }
        return;
    }
    const double size = raw.pixelSize();
    out += "BT /F" + QByteArray::number(font) + ' ';
    appendNumber(out, size);
    out += " Tf\n";
    for (qsizetype i = 0; i < glyphs.size();) {
        // A stretch on one baseline is one string, with the distances the
        // shaping gave between its glyphs; a mark raised or lowered starts
        // another.
        out += "1 0 0 -1 ";
        appendPoint(out, positions[i]);
        out += "Tm [<";
        appendHex4(out, glyphs[i]);
        out += '>';
        // A glyph shown as text must pass through use(): besides giving the advance, it marks the
        // glyph for the embedded subset, where unmarked glyphs are left empty.
        double end = positions[i].x() + fonts.use(font, glyphs[i]) * size / 1000;
        qsizetype next = i + 1;
        for (; next < glyphs.size() && positions[next].y() == positions[i].y(); ++next) {
            // TJ numbers are thousandths of the font's size, and a positive one moves the next
            // glyph back. At size 200, a glyph at 1000 with an advance of 500 ends at 1100; if the
            // next stands at 1090, the number is 50, which pulls it back by 10.
            const double adjustment = (end - positions[next].x()) * 1000 / size;
            if (std::abs(adjustment) >= 0.01)
                appendNumber(out, adjustment);
            out += '<';
            appendHex4(out, glyphs[next]);
            out += '>';
            end = positions[next].x() + fonts.use(font, glyphs[next]) * size / 1000;
        }
        out += "] TJ\n";
        i = next;
    }
    out += "ET\n";
}

QByteArray textOperators(const QList<QGlyphRun> &runs, Fonts &fonts)
{
    QByteArray out;
    for (const QGlyphRun &run : runs)
        appendRun(out, run, fonts);
    return out;
}

} // namespace

PageStreams::PageStreams(Objects &objects, const PageLayout &layout) : m_objects(objects), m_layout(layout)
{
    m_resources = m_objects.reserve();
}

void PageStreams::add(const Page &page)
{
    m_content = pageSpace(m_layout);
    // Shading, borders and texts go down in this order, as later paint covers earlier. The shaded
    // cells form one path filled once, and 0 g returns the fill to black for the texts.
    if (std::any_of(page.cells.cbegin(), page.cells.cend(), [](const CellBox &cell) { return cell.shaded; })) {
        appendNumber(m_content, ShadeGrey / 255.0);
        m_content += " g\n";
        for (const CellBox &cell : page.cells)
            if (cell.shaded)
                appendRectangle(cell.box);
        m_content += "f\n0 g\n";
    }
    if (std::any_of(page.cells.cbegin(), page.cells.cend(), [](const CellBox &cell) { return cell.borders; })) {
        appendNumber(m_content, BorderWidth);
        m_content += " w\n";
        for (const CellBox &cell : page.cells)
            if (cell.borders)
                appendRectangle(cell.box);
        m_content += "S\n";
    }
    for (const TextBox &text : page.texts) {
        if (text.text.isEmpty())
            continue;
        // The form is drawn from its own origin, so a translation puts it in place, and q with Q
        // keep that shift from the next text. form() may write an object here; the page's stream
        // is still in memory, so the two do not interleave.
        m_content += "q 1 0 0 1 ";
        appendPoint(m_content, text.box.topLeft());
        m_content += "cm /T" + QByteArray::number(form(text)) + " Do Q\n";
    }
    m_content += "Q\n";
    const int number = m_objects.reserve();
    m_objects.writeStream(number, m_content);
    m_contents.append(number);
}

int PageStreams::finish()
{
    const int tree = m_objects.reserve();
    QByteArray kids;
    QByteArray box = "[0 0 ";
    appendNumber(box, m_layout.pageWidth() / 20);
    box += ' ';
    appendNumber(box, m_layout.pageHeight() / 20);
    box += ']';
    for (int index = 0; index < m_contents.size(); ++index) {
        // The page's first stream closed its own q, so the footer's stream has to set up the
        // page's space anew.
        QByteArray content = pageSpace(m_layout) + "1 0 0 1 ";
        appendPoint(content, m_layout.footer(index).box.topLeft());
        content += "cm\n" + textOperators(m_layout.footerGlyphs(index), m_fonts) + "Q\n";
        const int footerNumber = m_objects.reserve(), page = m_objects.reserve();
        m_objects.writeStream(footerNumber, content);
        m_objects.write(page, "<< /Type /Page /Parent " + QByteArray::number(tree) + " 0 R /MediaBox " + box
                                  + " /Resources " + QByteArray::number(m_resources) + " 0 R /Contents ["
                                  + QByteArray::number(m_contents[index]) + " 0 R " + QByteArray::number(footerNumber)
                                  + " 0 R] >>");
        kids += QByteArray::number(page) + " 0 R ";
    }
    m_objects.write(tree,
                    "<< /Type /Pages /Count " + QByteArray::number(m_contents.size()) + " /Kids [" + kids + "] >>");
    QByteArray resources = "<< /ProcSet [/PDF /Text] /Font <<";
    // This must stay after the footer loop, whose glyphs have to be marked first. The index below
    // is the number add() gave, which the streams used after /F.
    const QVector<int> fonts = m_fonts.write(m_objects);
    for (qsizetype i = 0; i < fonts.size(); ++i)
        resources += " /F" + QByteArray::number(i) + ' ' + QByteArray::number(fonts[i]) + " 0 R";
    resources += " >> /XObject <<";
    for (qsizetype i = 0; i < m_forms.size(); ++i)
        resources += " /T" + QByteArray::number(i) + ' ' + QByteArray::number(m_forms[i]) + " 0 R";
    m_objects.write(m_resources, resources + " >> >>");
    return tree;
}

void PageStreams::appendRectangle(const QRectF &box)
{
    appendPoint(m_content, box.topLeft());
    appendNumber(m_content, box.width());
    m_content += ' ';
    appendNumber(m_content, box.height());
    m_content += " re\n";
}

int PageStreams::form(const TextBox &text)
{
    // The result is the form's place in m_forms, counted from 0, not its object number; finish()
    // names the forms /T0, /T1 and so on by the same places. A repeated key writes nothing.
    const ShapeKey key = text.shapeKey();
    if (const auto found = m_formIndex.constFind(key); found != m_formIndex.cend())
        return found.value();
    const int number = m_objects.reserve();
    m_objects.writeStream(number, textOperators(m_layout.shape(text), m_fonts),
                          " /Type /XObject /Subtype /Form /BBox [-99999 -99999 99999 99999] /Resources "
                              + QByteArray::number(m_resources) + " 0 R");
    m_forms.append(number);
    return m_formIndex.insert(key, int(m_forms.size() - 1)).value();
}

} // namespace Pdf
