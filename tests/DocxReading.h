/*
 * Turns the bytes of a produced package into plain values a test can compare. unzipPackage gives
 * the parts by name; the caller passes the XML of the document part to readDocument, which walks
 * it once with a stream reader. The walk appends to the last table, row or cell opened, so it
 * leans on the order of the start tags. Element names are compared without their namespace prefix,
 * but attributes with it, so the XML has to use the prefix "w".
 */
#pragma once

// Reads a produced .docx back the way a user's word processor would see it:
// the parts of the package, and the tables, paragraphs and page breaks of
// the document body.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <zip.h>

inline QMap<QString, QByteArray> unzipPackage(const QByteArray &bytes)
{
    QMap<QString, QByteArray> parts;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    // Bytes that do not open as an archive give an empty map, so a caller sees missing parts and
    // no error.
    if (!archive)
        return parts;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        // The entry's uncompressed size is known beforehand, so one read into a buffer of that
        // size takes the whole part.
        QByteArray data(qsizetype(stat.size), 0);
        zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
        parts.insert(QString::fromUtf8(stat.name), data);
    }
    zip_close(archive);
    return parts;
}

// rows, borders and shaded share their indices, [row][cell], while headerRows and unsplitRows hold
// one value per row.
struct ReadTable
{
    QVector<QStringList> rows;      // cell texts, lines joined by "\n"
    QVector<QVector<bool>> borders; // a cell has tcBorders, or the table tblBorders
    bool tableBorders = false;
    QVector<QVector<bool>> shaded;
    QVector<int> gridWidths;   // twips
    QVector<bool> headerRows;  // a row repeats at the top of each page
    QVector<bool> unsplitRows; // a row never breaks across pages
};

struct ReadDocument
{
    QVector<ReadTable> tables;
    QStringList paragraphs; // body paragraphs (not in tables), in order
    int pageBreaks = 0;
    // The body in order: "P:<text>", "T", "BR".
    QStringList sequence;
    bool landscape = false;
    // True when the last direct child of the body is its section properties.
    bool sectPrLast = false;
    // Starts true and one offending cell clears it for good; a document without cells keeps it
    // true. Word processors expect a paragraph at the end of a cell.
    bool everyCellEndsWithParagraph = true;
};

inline ReadDocument readDocument(const QByteArray &documentXml)
{
    ReadDocument result;
    QXmlStreamReader xml(documentXml);
    int tableDepth = 0;
    QString paragraphText;
    QStringList cellParagraphs;
    QString lastInCell;
    int depth = 0, bodyDepth = -1;
    QString lastBodyChild;
    while (!xml.atEnd()) {
        xml.readNext();
        // A copy, because readElementText below moves the reader on while the name is still
        // compared afterwards.
        const QString name = xml.name().toString();
        if (xml.isStartElement())
            ++depth;
        // With the document element at depth 1 the body is at 2, so its direct children are those
        // at 3. Before the body is met bodyDepth + 1 is 0, which no start tag has.
        if (xml.isStartElement() && depth == bodyDepth + 1)
            lastBodyChild = name;
        if (xml.isStartElement()) {
            if (name == "body")
                bodyDepth = depth;
            else if (name == "tbl") {
                // Only an outermost table opens a new entry and a "T" in the sequence.
                if (tableDepth++ == 0) {
                    result.tables.append(ReadTable{});
                    result.sequence << "T";
                }
            } else if (name == "tr" && tableDepth) {
                result.tables.last().rows.append(QStringList{});
                result.tables.last().borders.append(QVector<bool>{});
                result.tables.last().shaded.append(QVector<bool>{});
                result.tables.last().headerRows << false;
                result.tables.last().unsplitRows << false;
            } else if (name == "tblHeader") {
                result.tables.last().headerRows.last() = true;
            } else if (name == "cantSplit") {
                result.tables.last().unsplitRows.last() = true;
            } else if (name == "tblBorders") {
                result.tables.last().tableBorders = true;
            } else if (name == "tc") {
                cellParagraphs.clear();
                // A cell begins with the table's own borders, which works because the table's
                // properties come before its rows.
                result.tables.last().borders.last() << result.tables.last().tableBorders;
                result.tables.last().shaded.last() << false;
            } else if (name == "tcBorders") {
                result.tables.last().borders.last().last() = true;
            } else if (name == "shd" && tableDepth) {
                // Paragraphs outside tables can be shaded too, and there is no cell to mark then.
                result.tables.last().shaded.last().last() = true;
            } else if (name == "gridCol") {
                result.tables.last().gridWidths << xml.attributes().value("w:w").toInt();
            } else if (name == "p") {
                paragraphText.clear();
            } else if (name == "t") {
                paragraphText += xml.readElementText();
                --depth; // the end tag was read with the text
            } else if (name == "br" && xml.attributes().value("w:type") == QLatin1String("page")) {
                ++result.pageBreaks;
                result.sequence << "BR";
            } else if (name == "pgSz") {
                result.landscape = xml.attributes().value("w:orient") == QLatin1String("landscape");
            }
            // The tc tag itself passes through here, so nothing is carried over from the cell
            // before. Tags inside a paragraph may be noted as well; the paragraph's end tag
            // overwrites them with "p".
            if (tableDepth && name != "p" && name != "pPr" && name != "r" && name != "rPr" && name != "t")
                lastInCell = name;
        } else if (xml.isEndElement()) {
            --depth;
            if (name == "p") {
                if (tableDepth) {
                    cellParagraphs << paragraphText;
                    lastInCell = "p";
                } else {
                    result.paragraphs << paragraphText;
                    result.sequence << "P:" + paragraphText;
                }
            } else if (name == "tc") {
                // Anything but "p" means that an element was opened after the cell's last
                // paragraph, or that it had none.
                if (lastInCell != "p")
                    result.everyCellEndsWithParagraph = false;
                // Paragraphs "a" and "b" become "a\nb"; a cell without text still adds an empty
                // string, which keeps the columns aligned.
                result.tables.last().rows.last() << cellParagraphs.join("\n");
            } else if (name == "tbl") {
                --tableDepth;
            } else if (name == "body") {
                result.sectPrLast = lastBodyChild == "sectPr";
            }
        }
    }
    return result;
}
