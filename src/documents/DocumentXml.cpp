#include "documents/DocumentXml.h"

#include <cmath>
#include <cstring>

namespace Docx {
namespace {

int twips(double points)
{
    return int(std::lround(points * 20));
}

// Appends bytes: a resize and a copy, cheaper than QByteArray's general
// insertion for the million small pieces of a long list.
inline void put(QByteArray &out, QByteArrayView bytes)
{
    const qsizetype at = out.size();
    out.resize(at + bytes.size());
    std::memcpy(out.data() + at, bytes.data(), size_t(bytes.size()));
}

void appendNumber(QByteArray &out, long long value)
{
    put(out, QByteArray::number(value));
}

// Text and attribute values as UTF-8, escaped for XML, in one pass
// straight into out; control characters, which Word refuses, stand for
// blanks so that the words around them stay apart.
void appendEscaped(QByteArray &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + text.size() * 6); // the longest form of a UTF-16 unit: "&quot;"
    char *to = out.data() + start;
    const char16_t *from = text.utf16();
    const char16_t *end = from + text.size();
    const auto put = [&to](const char *entity, qsizetype length) {
        std::memcpy(to, entity, size_t(length));
        to += length;
    };
    while (from < end) {
        const char16_t c = *from++;
        if (c < 0x80) {
            switch (c) {
            case u'&': put("&amp;", 5); break;
            case u'<': put("&lt;", 4); break;
            case u'>': put("&gt;", 4); break;
            case u'"': put("&quot;", 6); break;
            default: *to++ = c < 0x20 && c != u'\t' ? ' ' : char(c);
            }
        } else if (c < 0x800) {
            *to++ = char(0xC0 | (c >> 6));
            *to++ = char(0x80 | (c & 0x3F));
        } else if (QChar::isHighSurrogate(c) && from < end && QChar::isLowSurrogate(*from)) {
            const char32_t code = QChar::surrogateToUcs4(c, *from++);
            *to++ = char(0xF0 | (code >> 18));
            *to++ = char(0x80 | ((code >> 12) & 0x3F));
            *to++ = char(0x80 | ((code >> 6) & 0x3F));
            *to++ = char(0x80 | (code & 0x3F));
        } else {
            const char16_t unit = QChar::isSurrogate(c) ? char16_t(0xFFFD) : c; // a lone half of a pair
            *to++ = char(0xE0 | (unit >> 12));
            *to++ = char(0x80 | ((unit >> 6) & 0x3F));
            *to++ = char(0x80 | (unit & 0x3F));
        }
    }
    out.resize(to - out.constData());
}

const QByteArray Header =
    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>");
const QByteArray CellBorders =
    QByteArrayLiteral("<w:tcBorders><w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/></w:tcBorders>");
const QByteArray TableBorders =
    QByteArrayLiteral("<w:tblBorders><w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/></w:tblBorders>");
const QByteArray CellShading = QByteArrayLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"C0C0C0\"/>");
const QByteArray CellCentred = QByteArrayLiteral("<w:vAlign w:val=\"center\"/>");

} // namespace

DocumentXml::DocumentXml(const Document &document) : m_document(document) {}

namespace {

// The run properties of a font and size, children in the schema's order.
QByteArray runPropertiesOf(const QString &font, double size, long long halfPoints)
{
    QByteArray bytes = "<w:rPr>";
    if (!font.isEmpty()) {
        bytes += "<w:rFonts w:ascii=\"";
        appendEscaped(bytes, font);
        bytes += "\" w:hAnsi=\"";
        appendEscaped(bytes, font);
        bytes += "\" w:cs=\"";
        appendEscaped(bytes, font);
        bytes += "\"/>";
    }
    if (size > 0) {
        bytes += "<w:sz w:val=\"" + QByteArray::number(halfPoints) + "\"/><w:szCs w:val=\""
                 + QByteArray::number(halfPoints) + "\"/>";
    }
    bytes += "<w:rtl/><w:lang w:bidi=\"ar-SA\"/></w:rPr>";
    return bytes;
}

// The paragraph style of the document's font at a size, by its slot: "S"
// for the default size, "S24" for 24 half points.
QByteArray plainStyleId(int slot)
{
    return slot == 0 ? QByteArray("S") : "S" + QByteArray::number(slot - 1);
}

} // namespace

const DocumentXml::RunStyle &DocumentXml::runStyle(const QString &font, double size)
{
    const long long halfPoints = std::lround(size * 2);
    // Every cell asks: the document's own font at a few sizes is found by
    // its size alone, without making a key.
    const long long slot = size > 0 ? halfPoints + 1 : 0;
    const bool plain = font.isEmpty() && slot >= 0 && slot < PlainSlots;
    if (plain && !m_plainStyles[slot].paragraphOpening[0].isEmpty())
        return m_plainStyles[slot];
    const QString key = font + QLatin1Char('\x1f') + QString::number(halfPoints);
    auto found = m_styles.find(key);
    if (found != m_styles.end())
        return found.value();

    // The document's font: a paragraph style holds the run properties, which
    // its runs and its mark take from it (styles.xml defines the ones used).
    // A named font's are written out in each paragraph.
    RunStyle style;
    const QByteArray properties = runPropertiesOf(font, size, halfPoints);
    if (!plain)
        style.properties = properties;
    for (const bool centred : {false, true}) {
        // Right alignment is the natural start of a right-to-left paragraph.
        QByteArray &opening = style.paragraphOpening[centred];
        opening = "<w:p><w:pPr>";
        if (plain)
            opening += "<w:pStyle w:val=\"" + plainStyleId(int(slot)) + "\"/>";
        opening += centred ? "<w:bidi/><w:jc w:val=\"center\"/>" : "<w:bidi/>";
        opening += style.properties + "</w:pPr>";
        style.textOpening[centred] = opening + "<w:r>" + style.properties + "<w:t xml:space=\"preserve\">";
    }
    if (plain) {
        m_plainStyleProperties[slot] = properties;
        return m_plainStyles[slot] = style;
    }
    return m_styles.insert(key, style).value();
}

QByteArray DocumentXml::styleDefinitions() const
{
    QByteArray out;
    for (int slot = 0; slot < PlainSlots; ++slot) {
        if (m_plainStyleProperties[slot].isEmpty())
            continue;
        const QByteArray id = plainStyleId(slot);
        out += "<w:style w:type=\"paragraph\" w:customStyle=\"1\" w:styleId=\"" + id + "\"><w:name w:val=\"" + id
               + "\"/><w:pPr><w:bidi/></w:pPr>" + m_plainStyleProperties[slot] + "</w:style>";
    }
    return out;
}

void DocumentXml::paragraph(QByteArray &out, QStringView text, const QString &font, double size, bool centred,
                            bool pageBreak)
{
    const RunStyle &style = runStyle(font, size);
    if (!pageBreak && !text.isEmpty()) {
        put(out, style.textOpening[centred]);
        appendEscaped(out, text);
        put(out, "</w:t></w:r></w:p>");
        return;
    }
    put(out, style.paragraphOpening[centred]);
    if (pageBreak)
        put(out, "<w:r><w:br w:type=\"page\"/></w:r>");
    if (!text.isEmpty()) {
        put(out, "<w:r>");
        put(out, style.properties);
        put(out, "<w:t xml:space=\"preserve\">");
        appendEscaped(out, text);
        put(out, "</w:t></w:r>");
    }
    put(out, "</w:p>");
}

void DocumentXml::table(QByteArray &out, const Table &table)
{
    double total = 0;
    QVector<QByteArray> widths;
    for (int c = 1; c <= table.columnCount(); ++c) {
        total += table.columnWidth(c);
        widths << QByteArray::number(twips(table.columnWidth(c)));
    }
    put(out, "<w:tbl><w:tblPr><w:bidiVisual/><w:tblW w:w=\"");
    appendNumber(out, twips(total));
    put(out, "\" w:type=\"dxa\"/>");
    if (table.centredOnPage)
        put(out, "<w:jc w:val=\"center\"/>");
    // A table whose every cell has borders draws them once, for the whole
    // table: a word processor shows the same lines.
    bool everyCellBordered = table.rowCount() > 0;
    for (int r = 1; r <= table.rowCount() && everyCellBordered; ++r)
        for (int c = 1; c <= table.columnCount() && everyCellBordered; ++c)
            everyCellBordered = table.cell(r, c).borders;
    if (everyCellBordered)
        put(out, TableBorders);
    put(out, "<w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>");
    for (const QByteArray &width : std::as_const(widths))
        put(out, "<w:gridCol w:w=\"" + width + "\"/>");
    put(out, "</w:tblGrid>");

    // A cell's opening through </w:tcPr> by its width and its three
    // properties, each made once for the whole document: a list's pages
    // are tables alike.
    QVector<CellOpenings *> openings;
    for (int c = 1; c <= table.columnCount(); ++c)
        m_cellOpenings[twips(table.columnWidth(c))]; // made empty where new
    for (int c = 1; c <= table.columnCount(); ++c)
        openings << &m_cellOpenings.find(twips(table.columnWidth(c))).value();
    const auto cellOpening = [&](int column, const Cell &cell) -> const QByteArray & {
        const int kind = (cell.borders && !everyCellBordered ? Borders : 0) | (cell.shaded ? Shaded : 0)
                         | (cell.verticallyCentred ? Centred : 0);
        QByteArray &opening = (*openings[column - 1])[kind];
        if (opening.isEmpty()) {
            opening = "<w:tc><w:tcPr><w:tcW w:w=\"" + widths[column - 1] + "\" w:type=\"dxa\"/>";
            if (kind & Borders)
                opening += CellBorders;
            if (kind & Shaded)
                opening += CellShading;
            if (kind & Centred)
                opening += CellCentred;
            opening += "</w:tcPr>";
        }
        return opening;
    };
    static const QByteArray rows[2][2] = {
        {"<w:tr>", "<w:tr><w:trPr><w:tblHeader/></w:trPr>"},
        {"<w:tr><w:trPr><w:cantSplit/></w:trPr>", "<w:tr><w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>"}};
    const QByteArray &headerRow = rows[table.keepRowsWhole][table.repeatFirstRow];
    const QByteArray &bodyRow = rows[table.keepRowsWhole][false];

    for (int r = 1; r <= table.rowCount(); ++r) {
        put(out, r == 1 ? headerRow : bodyRow);
        for (int c = 1; c <= table.columnCount(); ++c) {
            const Cell &cell = table.cell(r, c);
            put(out, cellOpening(c, cell));
            // Every cell ends with a paragraph, an empty cell included.
            Docx::forEachLine(cell.text, [&](QStringView line) { paragraph(out, line, {}, cell.size, cell.centred); });
            put(out, "</w:tc>");
        }
        put(out, "</w:tr>");
    }
    put(out, "</w:tbl>");
}

void DocumentXml::block(QByteArray &out, const Block &block)
{
    if (const auto *p = std::get_if<Paragraph>(&block)) {
        paragraph(out, p->text, p->font, p->size, p->align == Align::Centre, p->pageBreak);
        m_endsWithParagraph = true;
    } else {
        table(out, std::get<Table>(block));
        m_endsWithParagraph = false;
    }
}

void DocumentXml::end(QByteArray &out)
{
    // A table may not be the body's last block.
    if (!m_endsWithParagraph)
        paragraph(out, {}, {}, 0, false);
    const PageSetup &page = m_document.page;
    put(out, "<w:sectPr><w:pgSz w:w=\"");
    appendNumber(out, twips(page.width()));
    put(out, "\" w:h=\"");
    appendNumber(out, twips(page.height()));
    put(out, page.landscape ? "\" w:orient=\"landscape\"/>" : "\"/>");
    put(out, "<w:pgMar w:top=\"");
    appendNumber(out, twips(page.top));
    put(out, "\" w:right=\"");
    appendNumber(out, twips(page.right));
    put(out, "\" w:bottom=\"");
    appendNumber(out, twips(page.bottom));
    put(out, "\" w:left=\"");
    appendNumber(out, twips(page.left));
    put(out, "\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/><w:bidi/></w:sectPr></w:body></w:document>\n");
}

bool DocumentXml::next(QByteArray &out, qsizetype enough)
{
    while (out.size() < enough) {
        switch (m_stage) {
        case Stage::Start:
            put(out, Header);
            m_stage = Stage::Blocks;
            break;
        case Stage::Blocks:
            if (m_nextBlock < m_document.blocks.size())
                block(out, m_document.blocks[m_nextBlock++]);
            else
                m_stage = Stage::Produced;
            break;
        case Stage::Produced:
            if (m_nextProduced < m_produced.size()) {
                block(out, m_produced[m_nextProduced++]);
                break;
            }
            m_produced.clear();
            m_nextProduced = 0;
            if (m_document.more && !m_producerDone) {
                // The producer may hand over its last blocks as it ends.
                if (!m_document.more(m_produced, &m_error)) {
                    m_producerDone = true;
                    if (!m_error.isEmpty()) {
                        m_stage = Stage::Done;
                        return false;
                    }
                }
                if (!m_produced.isEmpty() || !m_producerDone)
                    break;
            }
            end(out);
            m_stage = Stage::Done;
            return false;
        case Stage::Done: return false;
        }
    }
    return true;
}

} // namespace Docx
