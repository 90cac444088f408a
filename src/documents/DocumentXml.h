#pragma once

#include "documents/DocxDocument.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <array>

namespace Docx {

// word/document.xml as UTF-8 bytes, made in pieces so that a large document
// goes to the compressor without ever being whole in memory. The markup
// that repeats (property blocks, borders, cell openings) is encoded once
// and appended; only the text is escaped.
class DocumentXml
{
public:
    explicit DocumentXml(const Document &document);

    // Appends the next part of the bytes to out until it holds at least
    // `enough` bytes. False when the document ended with this part, or on a
    // failure (error() says which).
    bool next(QByteArray &out, qsizetype enough);
    bool failed() const { return !m_error.isEmpty(); }
    // The paragraph styles the bytes so far use, for word/styles.xml.
    QByteArray styleDefinitions() const;
    QString errorMessage() const { return m_error; }

private:
    void paragraph(QByteArray &out, QStringView text, const QString &font, double size, bool centred,
                   bool pageBreak = false);
    void table(QByteArray &out, const Table &table);
    void block(QByteArray &out, const Block &block);
    void end(QByteArray &out);
    // The run properties of a font and size, and the openings of a
    // paragraph in them (index: centred), made once.
    struct RunStyle
    {
        QByteArray properties;          // a named font's run properties; empty for a paragraph style's
        QByteArray paragraphOpening[2]; // through </w:pPr>
        QByteArray textOpening[2];      // through <w:t ...>
    };
    const RunStyle &runStyle(const QString &font, double size);

    const Document &m_document;
    enum class Stage { Start, Blocks, Produced, Done } m_stage = Stage::Start;
    qsizetype m_nextBlock = 0;
    QVector<Block> m_produced;
    qsizetype m_nextProduced = 0;
    bool m_producerDone = false;
    bool m_endsWithParagraph = false;
    QString m_error;
    QHash<QString, RunStyle> m_styles;
    enum CellKind { Borders = 1, Shaded = 2, Centred = 4, CellKinds = 8 };
    using CellOpenings = std::array<QByteArray, CellKinds>;
    QHash<int, CellOpenings> m_cellOpenings; // by the column's width in twips
    static constexpr int PlainSlots = 256;   // sizes up to 127.5 points
    QVector<RunStyle> m_plainStyles = QVector<RunStyle>(PlainSlots);
    QVector<QByteArray> m_plainStyleProperties = QVector<QByteArray>(PlainSlots); // of the styles used
};

} // namespace Docx
