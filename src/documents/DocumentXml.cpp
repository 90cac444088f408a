#include "documents/DocumentXml.h"

#include <cmath>
#include <limits>

namespace Docx {
namespace {

const QString DefaultFont = QStringLiteral("Times New Roman");

int twips(double points)
{
    return int(std::lround(points * 20));
}

void appendNumber(QByteArray &out, long long value)
{
    out += QByteArray::number(value);
}

// Text and attribute values escaped for XML; control characters, which
// Word refuses, stand for blanks so that the words around them stay apart.
void appendEscaped(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    qsizetype from = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const char *entity = nullptr;
        switch (c) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                entity = " ";
        }
        if (!entity)
            continue;
        out.append(utf8.constData() + from, i - from);
        out.append(entity);
        from = i + 1;
    }
    out.append(utf8.constData() + from, utf8.size() - from);
}

QStringList lines(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return {text};
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace('\r', '\n');
    return unified.split('\n');
}

const QByteArray Header =
    QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>");
const QByteArray CellBorders =
    QByteArrayLiteral("<w:tcBorders><w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
                      "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/></w:tcBorders>");
const QByteArray CellShading = QByteArrayLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"C0C0C0\"/>");
const QByteArray CellCentred = QByteArrayLiteral("<w:vAlign w:val=\"center\"/>");

} // namespace

DocumentXml::DocumentXml(const Document &document) : m_document(document) {}

const QByteArray &DocumentXml::runProperties(const QString &font, double size)
{
    const long long halfPoints = std::lround(size * 2);
    const QString key = font + QLatin1Char('\x1f') + QString::number(halfPoints);
    auto found = m_runProperties.find(key);
    if (found != m_runProperties.end())
        return found.value();
    // The children of w:rPr in the order the schema gives them.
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
    return m_runProperties.insert(key, bytes).value();
}

void DocumentXml::paragraph(QByteArray &out, const QString &text, const QString &font, double size, bool centred,
                            bool pageBreak)
{
    const QByteArray &properties = runProperties(font, size);
    // Right alignment is the natural start of a right-to-left paragraph.
    out += centred ? QByteArrayLiteral("<w:p><w:pPr><w:bidi/><w:jc w:val=\"center\"/>")
                   : QByteArrayLiteral("<w:p><w:pPr><w:bidi/>");
    out += properties;
    out += "</w:pPr>";
    if (pageBreak)
        out += "<w:r><w:br w:type=\"page\"/></w:r>";
    if (!text.isEmpty()) {
        out += "<w:r>";
        out += properties;
        out += "<w:t xml:space=\"preserve\">";
        appendEscaped(out, text);
        out += "</w:t></w:r>";
    }
    out += "</w:p>";
}

void DocumentXml::table(QByteArray &out, const Table &table)
{
    double total = 0;
    QVector<QByteArray> cellOpenings;
    for (int c = 1; c <= table.columnCount(); ++c) {
        total += table.columnWidth(c);
        cellOpenings << "<w:tc><w:tcPr><w:tcW w:w=\"" + QByteArray::number(twips(table.columnWidth(c)))
                            + "\" w:type=\"dxa\"/>";
    }
    out += "<w:tbl><w:tblPr><w:bidiVisual/><w:tblW w:w=\"";
    appendNumber(out, twips(total));
    out += "\" w:type=\"dxa\"/>";
    if (table.centredOnPage)
        out += "<w:jc w:val=\"center\"/>";
    out += "<w:tblLayout w:type=\"fixed\"/></w:tblPr><w:tblGrid>";
    for (int c = 1; c <= table.columnCount(); ++c) {
        out += "<w:gridCol w:w=\"";
        appendNumber(out, twips(table.columnWidth(c)));
        out += "\"/>";
    }
    out += "</w:tblGrid>";

    for (int r = 1; r <= table.rowCount(); ++r) {
        out += "<w:tr>";
        const bool header = r == 1 && table.repeatFirstRow;
        if (header || table.keepRowsWhole) {
            out += "<w:trPr>";
            if (table.keepRowsWhole)
                out += "<w:cantSplit/>";
            if (header)
                out += "<w:tblHeader/>";
            out += "</w:trPr>";
        }
        for (int c = 1; c <= table.columnCount(); ++c) {
            const Cell &cell = table.cell(r, c);
            out += cellOpenings[c - 1];
            if (cell.borders)
                out += CellBorders;
            if (cell.shaded)
                out += CellShading;
            if (cell.verticallyCentred)
                out += CellCentred;
            out += "</w:tcPr>";
            // Every cell ends with a paragraph, an empty cell included.
            for (const QString &line : lines(cell.text))
                paragraph(out, line, {}, cell.size, cell.centred);
            out += "</w:tc>";
        }
        out += "</w:tr>";
    }
    out += "</w:tbl>";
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
    out += "<w:sectPr><w:pgSz w:w=\"";
    appendNumber(out, twips(page.width()));
    out += "\" w:h=\"";
    appendNumber(out, twips(page.height()));
    out += page.landscape ? "\" w:orient=\"landscape\"/>" : "\"/>";
    out += "<w:pgMar w:top=\"";
    appendNumber(out, twips(page.top));
    out += "\" w:right=\"";
    appendNumber(out, twips(page.right));
    out += "\" w:bottom=\"";
    appendNumber(out, twips(page.bottom));
    out += "\" w:left=\"";
    appendNumber(out, twips(page.left));
    out += "\" w:header=\"0\" w:footer=\"0\" w:gutter=\"0\"/><w:bidi/></w:sectPr></w:body></w:document>\n";
}

bool DocumentXml::next(QByteArray &out, qsizetype enough)
{
    while (out.size() < enough) {
        switch (m_stage) {
        case Stage::Start:
            out += Header;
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
                if (!m_document.more(m_produced, m_error)) {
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

QByteArray documentXml(const Document &document, QString *error)
{
    DocumentXml xml(document);
    QByteArray out;
    while (xml.next(out, std::numeric_limits<qsizetype>::max())) {
    }
    if (xml.failed()) {
        if (error)
            *error = xml.error();
        return {};
    }
    return out;
}

} // namespace Docx
