#include "documents/DocxWriter.h"
#include "data/TextDirection.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <algorithm>
#include <QFileInfo>
#include <QStorageInfo>
#include <QXmlStreamWriter>
#include <zip.h>

#include <cmath>

namespace Docx {
namespace {

const QString W = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString Rels = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString DefaultFont = QStringLiteral("Times New Roman");

int twips(double points)
{
    return int(std::lround(points * 20));
}

QString halfPoints(double points)
{
    return QString::number(std::lround(points * 2));
}

// Word refuses control characters in text; line breaks are split earlier.
// Each stands for a blank, so that the words around it stay apart.
QString printable(const QString &text)
{
    QString clean = text;
    for (QChar &c : clean)
        if (c.unicode() < 0x20 && c != '\t')
            c = ' ';
    return clean;
}

QStringList lines(const QString &text)
{
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    unified.replace('\r', '\n');
    return unified.split('\n');
}

class BodyWriter
{
public:
    explicit BodyWriter(QXmlStreamWriter &xml) : m_xml(xml) {}

    void element(const QString &name, const QString &attribute = {}, const QString &value = {})
    {
        m_xml.writeEmptyElement(W, name);
        if (!attribute.isEmpty())
            m_xml.writeAttribute(W, attribute, value);
    }

    // The children of w:rPr in the order the schema gives them.
    void runProperties(const QString &font, double size)
    {
        m_xml.writeStartElement(W, "rPr");
        if (!font.isEmpty()) {
            m_xml.writeEmptyElement(W, "rFonts");
            m_xml.writeAttribute(W, "ascii", font);
            m_xml.writeAttribute(W, "hAnsi", font);
            m_xml.writeAttribute(W, "cs", font);
        }
        if (size > 0) {
            element("sz", "val", halfPoints(size));
            element("szCs", "val", halfPoints(size));
        }
        element("rtl");
        m_xml.writeEmptyElement(W, "lang");
        m_xml.writeAttribute(W, "bidi", "ar-SA");
        m_xml.writeEndElement();
    }

    void paragraph(const QString &text, const QString &font, double size, bool centred, bool pageBreak = false)
    {
        m_xml.writeStartElement(W, "p");
        m_xml.writeStartElement(W, "pPr");
        element("bidi");
        // Right alignment is the natural start of a right-to-left paragraph.
        if (centred)
            element("jc", "val", "center");
        runProperties(font, size);
        m_xml.writeEndElement();
        if (pageBreak) {
            m_xml.writeStartElement(W, "r");
            element("br", "type", "page");
            m_xml.writeEndElement();
        }
        const QString clean = printable(text);
        if (!clean.isEmpty()) {
            m_xml.writeStartElement(W, "r");
            runProperties(font, size);
            m_xml.writeStartElement(W, "t");
            m_xml.writeAttribute("xml:space", "preserve");
            m_xml.writeCharacters(clean);
            m_xml.writeEndElement();
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void border(const QString &side)
    {
        m_xml.writeEmptyElement(W, side);
        m_xml.writeAttribute(W, "val", "single");
        m_xml.writeAttribute(W, "sz", "4");
        m_xml.writeAttribute(W, "space", "0");
        m_xml.writeAttribute(W, "color", "000000");
    }

    void table(const Table &table)
    {
        m_xml.writeStartElement(W, "tbl");
        m_xml.writeStartElement(W, "tblPr");
        element("bidiVisual");
        double total = 0;
        for (int c = 1; c <= table.columnCount(); ++c)
            total += table.columnWidth(c);
        m_xml.writeEmptyElement(W, "tblW");
        m_xml.writeAttribute(W, "w", QString::number(twips(total)));
        m_xml.writeAttribute(W, "type", "dxa");
        if (table.centredOnPage)
            element("jc", "val", "center");
        element("tblLayout", "type", "fixed");
        m_xml.writeEndElement();

        m_xml.writeStartElement(W, "tblGrid");
        for (int c = 1; c <= table.columnCount(); ++c)
            element("gridCol", "w", QString::number(twips(table.columnWidth(c))));
        m_xml.writeEndElement();

        for (int r = 1; r <= table.rowCount(); ++r) {
            m_xml.writeStartElement(W, "tr");
            const bool header = r == 1 && table.repeatFirstRow;
            if (header || table.keepRowsWhole) {
                m_xml.writeStartElement(W, "trPr");
                if (table.keepRowsWhole)
                    element("cantSplit");
                if (header)
                    element("tblHeader");
                m_xml.writeEndElement();
            }
            for (int c = 1; c <= table.columnCount(); ++c)
                cell(table.cell(r, c), table.columnWidth(c));
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void cell(const Cell &cell, double width)
    {
        m_xml.writeStartElement(W, "tc");
        m_xml.writeStartElement(W, "tcPr");
        m_xml.writeEmptyElement(W, "tcW");
        m_xml.writeAttribute(W, "w", QString::number(twips(width)));
        m_xml.writeAttribute(W, "type", "dxa");
        if (cell.borders) {
            m_xml.writeStartElement(W, "tcBorders");
            for (const char *side : {"top", "left", "bottom", "right"})
                border(side);
            m_xml.writeEndElement();
        }
        if (cell.shaded) {
            m_xml.writeEmptyElement(W, "shd");
            m_xml.writeAttribute(W, "val", "clear");
            m_xml.writeAttribute(W, "color", "auto");
            m_xml.writeAttribute(W, "fill", "C0C0C0");
        }
        if (cell.verticallyCentred)
            element("vAlign", "val", "center");
        m_xml.writeEndElement();
        // Every cell ends with a paragraph, an empty cell included.
        for (const QString &line : lines(cell.text))
            paragraph(line, {}, cell.size, cell.centred);
        m_xml.writeEndElement();
    }

private:
    QXmlStreamWriter &m_xml;
};

QByteArray documentXml(const Document &document)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument("1.0", true);
    xml.writeNamespace(W, "w");
    xml.writeStartElement(W, "document");
    xml.writeStartElement(W, "body");
    BodyWriter body(xml);
    bool endsWithParagraph = false;
    for (const Block &block : document.blocks) {
        if (const auto *paragraph = std::get_if<Paragraph>(&block)) {
            body.paragraph(paragraph->text, paragraph->font, paragraph->size, paragraph->align == Align::Centre,
                           paragraph->pageBreak);
            endsWithParagraph = true;
        } else {
            body.table(std::get<Table>(block));
            endsWithParagraph = false;
        }
    }
    // A table may not be the body's last block.
    if (!endsWithParagraph)
        body.paragraph({}, {}, 0, false);

    const PageSetup &page = document.page;
    xml.writeStartElement(W, "sectPr");
    xml.writeEmptyElement(W, "pgSz");
    xml.writeAttribute(W, "w", QString::number(twips(page.width())));
    xml.writeAttribute(W, "h", QString::number(twips(page.height())));
    if (page.landscape)
        xml.writeAttribute(W, "orient", "landscape");
    xml.writeEmptyElement(W, "pgMar");
    xml.writeAttribute(W, "top", QString::number(twips(page.top)));
    xml.writeAttribute(W, "right", QString::number(twips(page.right)));
    xml.writeAttribute(W, "bottom", QString::number(twips(page.bottom)));
    xml.writeAttribute(W, "left", QString::number(twips(page.left)));
    xml.writeAttribute(W, "header", "0");
    xml.writeAttribute(W, "footer", "0");
    xml.writeAttribute(W, "gutter", "0");
    body.element("bidi");
    xml.writeEndElement(); // sectPr
    xml.writeEndElement(); // body
    xml.writeEndElement(); // document
    xml.writeEndDocument();
    return out;
}

QByteArray stylesXml()
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument("1.0", true);
    xml.writeNamespace(W, "w");
    xml.writeStartElement(W, "styles");
    xml.writeStartElement(W, "docDefaults");
    xml.writeStartElement(W, "rPrDefault");
    xml.writeStartElement(W, "rPr");
    xml.writeEmptyElement(W, "rFonts");
    xml.writeAttribute(W, "ascii", DefaultFont);
    xml.writeAttribute(W, "hAnsi", DefaultFont);
    xml.writeAttribute(W, "cs", DefaultFont);
    xml.writeEmptyElement(W, "sz");
    xml.writeAttribute(W, "val", "24");
    xml.writeEmptyElement(W, "szCs");
    xml.writeAttribute(W, "val", "24");
    xml.writeEmptyElement(W, "lang");
    xml.writeAttribute(W, "val", "en-US");
    xml.writeAttribute(W, "bidi", "ar-SA");
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeStartElement(W, "pPrDefault");
    xml.writeStartElement(W, "pPr");
    xml.writeEmptyElement(W, "spacing");
    xml.writeAttribute(W, "after", "0");
    xml.writeAttribute(W, "line", "240");
    xml.writeAttribute(W, "lineRule", "auto");
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement(); // docDefaults
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QByteArray contentTypesXml()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
        "</Types>");
}

QByteArray relationshipsXml(const QString &id, const QString &type, const QString &target)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument("1.0", true);
    xml.writeDefaultNamespace(Rels);
    xml.writeStartElement(Rels, "Relationships");
    xml.writeEmptyElement(Rels, "Relationship");
    xml.writeAttribute("Id", id);
    xml.writeAttribute("Type", type);
    xml.writeAttribute("Target", target);
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

} // namespace

QMap<QString, QByteArray> packageParts(const Document &document)
{
    const QString officeRelations =
        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
    return {
        {"[Content_Types].xml", contentTypesXml()},
        {"_rels/.rels", relationshipsXml("rId1", officeRelations + "officeDocument", "word/document.xml")},
        {"word/_rels/document.xml.rels", relationshipsXml("rId1", officeRelations + "styles", "styles.xml")},
        {"word/document.xml", documentXml(document)},
        {"word/styles.xml", stylesXml()},
    };
}

QByteArray package(const Document &document)
{
    const QMap<QString, QByteArray> parts = packageParts(document);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        return {};
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_source_free(buffer);
        return {};
    }
    zip_source_keep(buffer);
    // The content types first, as readers expect.
    QStringList order = parts.keys();
    order.removeOne("[Content_Types].xml");
    order.prepend("[Content_Types].xml");
    for (const QString &name : order) {
        const QByteArray &data = parts[name];
        zip_source_t *source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            zip_source_free(buffer);
            return {};
        }
    }
    if (zip_close(archive) < 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        return {};
    }
    QByteArray result;
    zip_stat_t stat;
    if (zip_source_open(buffer) == 0) {
        if (zip_source_stat(buffer, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
            result.resize(qsizetype(stat.size));
            if (zip_source_read(buffer, result.data(), stat.size) != zip_int64_t(stat.size))
                result.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return result;
}

bool write(const Document &document, QIODevice &device, QString &error)
{
    const QByteArray bytes = package(document);
    if (bytes.isEmpty()) {
        error = QCoreApplication::translate("DocxWriter", "تعذر تكوين المستند");
        return false;
    }
    if (device.write(bytes) != bytes.size()) {
        error = QCoreApplication::translate("DocxWriter", "تعذرت كتابة المستند: %1").arg(device.errorString());
        return false;
    }
    return true;
}

// A write that failed for want of space says so, and where: the system's
// own words for it are often "Unknown error".
static void explainFullDisk(const QString &path, qint64 needed, QString &error)
{
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < std::max<qint64>(needed, 64 * 1024))
        error = QCoreApplication::translate("DocxWriter",
                                            "لا توجد مساحة كافية على القرص لحفظ الملف %1 (المتاح %2 كيلوبايت).")
                    .arg(isolated(path))
                    .arg(disk.bytesAvailable() / 1024);
}

bool save(const Document &document, const QString &path, QString &error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = QCoreApplication::translate("DocxWriter", "تعذر إنشاء الملف %1: %2")
                    .arg(isolated(path), file.errorString());
        return false;
    }
    if (!write(document, file, error)) {
        file.cancelWriting();
        explainFullDisk(path, 0, error);
        return false;
    }
    const qint64 size = file.size();
    if (!file.commit()) {
        error =
            QCoreApplication::translate("DocxWriter", "تعذر حفظ الملف %1: %2").arg(isolated(path), file.errorString());
        explainFullDisk(path, size, error);
        return false;
    }
    return true;
}

} // namespace Docx
