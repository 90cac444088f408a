#include "documents/DocxWriter.h"
#include "documents/DocumentXml.h"
#include "documents/PiecePipe.h"
#include "data/TextDirection.h"
#include "data/ErrorText.h"
#include "data/SavedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <QFileInfo>
#include <QThread>
#include <QXmlStreamWriter>
#include <cstring>
#include <limits>
#include <memory>
#include <zip.h>
#ifdef Q_OS_WIN
#include <QDir>
#endif

#include <cmath>

namespace Docx {
namespace {

const QString Rels = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

// Deflate level 6: a few per cent more bytes than 9 for half its time.
constexpr int CompressionLevel = 6;

// The document defaults, then the paragraph styles document.xml uses.
QByteArray stylesXml(const QByteArray &definitions)
{
    static const QByteArray defaults = QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:docDefaults>"
        "<w:rPrDefault><w:rPr><w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" "
        "w:cs=\"Times New Roman\"/><w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/>"
        "<w:lang w:val=\"en-US\" w:bidi=\"ar-SA\"/></w:rPr></w:rPrDefault>"
        "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/></w:pPr>"
        "</w:pPrDefault></w:docDefaults>");
    return defaults + definitions + "</w:styles>\n";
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

const QString DocumentPart = QStringLiteral("word/document.xml");
const QString StylesPart = QStringLiteral("word/styles.xml");
const QString ContentTypesPart = QStringLiteral("[Content_Types].xml");

// Every part but word/document.xml and word/styles.xml, which depends on it.
QMap<QString, QByteArray> smallParts()
{
    const QString officeRelations =
        QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");
    return {
        {ContentTypesPart, contentTypesXml()},
        {"_rels/.rels", relationshipsXml("rId1", officeRelations + "officeDocument", "word/document.xml")},
        {"word/_rels/document.xml.rels", relationshipsXml("rId1", officeRelations + "styles", "styles.xml")},
    };
}

} // namespace

QMap<QString, QByteArray> packageParts(const Document &document)
{
    QMap<QString, QByteArray> parts = smallParts();
    DocumentXml xml(document);
    QByteArray bytes;
    while (xml.next(bytes, std::numeric_limits<qsizetype>::max())) {
    }
    if (xml.failed())
        bytes.clear();
    parts.insert(DocumentPart, bytes);
    parts.insert(StylesPart, stylesXml(xml.styleDefinitions()));
    return parts;
}

namespace {

// Feeds word/document.xml to the compressor as it is made, about a
// megabyte at a time: one thread makes the pieces while the archive's own
// thread compresses the one before.
struct StreamedPart
{
    StreamedPart() { zip_error_init(&error); }
    ~StreamedPart() { zip_error_fini(&error); }

    static constexpr qsizetype Piece = 1 << 20;

    PiecePipe pipe;
    QByteArray piece; // the one being compressed
    qsizetype offset = 0;
    zip_error_t error;
    // word/styles.xml, set before the pipe is finished: the archive writes
    // its entries in order, and styles.xml comes after document.xml.
    QByteArray styles;
    qsizetype stylesOffset = 0;
};

// What the two streamed parts answer alike: their size is known only at
// the end, and the commands they take.
zip_int64_t answerCommon(StreamedPart *part, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    switch (command) {
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE: return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: return zip_error_to_data(&part->error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default: zip_error_set(&part->error, ZIP_ER_OPNOTSUPP, 0); return -1;
    }
}

zip_int64_t copyOut(const QByteArray &bytes, qsizetype &offset, void *data, zip_uint64_t length)
{
    const qsizetype count = std::min<qsizetype>(qsizetype(length), bytes.size() - offset);
    std::memcpy(data, bytes.constData() + offset, size_t(count));
    offset += count;
    return count;
}

zip_int64_t streamPart(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *part = static_cast<StreamedPart *>(state);
    if (command != ZIP_SOURCE_READ)
        return answerCommon(part, data, length, command);
    while (part->offset >= part->piece.size()) {
        part->pipe.giveBack(std::move(part->piece));
        part->piece = {};
        part->offset = 0;
        switch (part->pipe.take(part->piece)) {
        case PiecePipe::Taken::Piece: break;
        case PiecePipe::Taken::End: return 0;
        case PiecePipe::Taken::Failed: zip_error_set(&part->error, ZIP_ER_READ, 0); return -1;
        }
    }
    return copyOut(part->piece, part->offset, data, length);
}

zip_int64_t streamStyles(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto *part = static_cast<StreamedPart *>(state);
    if (command != ZIP_SOURCE_READ)
        return answerCommon(part, data, length, command);
    return copyOut(part->styles, part->stylesOffset, data, length);
}

// Adds the parts to an open archive, the content types first as readers
// expect, word/document.xml made as the archive is written.
bool addParts(zip_t *archive, const QMap<QString, QByteArray> &parts, StreamedPart *streamed)
{
    QStringList order = parts.keys();
    if (streamed)
        order << DocumentPart << StylesPart;
    std::sort(order.begin(), order.end(), [](const QString &a, const QString &b) {
        const bool aFirst = a == ContentTypesPart, bFirst = b == ContentTypesPart;
        return aFirst != bFirst ? aFirst : a < b;
    });
    for (const QString &name : order) {
        zip_source_t *source = nullptr;
        if (streamed && name == DocumentPart) {
            source = zip_source_function(archive, streamPart, streamed);
        } else if (streamed && name == StylesPart) {
            source = zip_source_function(archive, streamStyles, streamed);
        } else {
            const QByteArray &data = parts.constFind(name).value();
            source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        }
        const zip_int64_t index =
            source ? zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            return false;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, CompressionLevel);
    }
    return true;
}

} // namespace

QByteArray package(const Document &document)
{
    const QMap<QString, QByteArray> parts = packageParts(document);
    if (parts.value(DocumentPart).isEmpty())
        return {};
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
    if (!addParts(archive, parts, nullptr) || zip_close(archive) < 0) {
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

bool write(const Document &document, QIODevice &device, QString *error)
{
    const QByteArray bytes = package(document);
    if (bytes.isEmpty()) {
        setError(error, QCoreApplication::translate("DocxWriter", "تعذر تكوين المستند"));
        return false;
    }
    if (device.write(bytes) != bytes.size()) {
        setError(error, QCoreApplication::translate("DocxWriter", "تعذرت كتابة المستند: %1").arg(device.errorString()));
        return false;
    }
    return true;
}

namespace {

// A new archive at path. zip_open takes a name in bytes: the locale's on
// Linux, as QFile::encodeName gives it; on Windows libzip reads those bytes
// as UTF-8, so there the name goes to it in UTF-16 instead, where no code
// page can lose an Arabic letter.
zip_t *openArchive(const QString &path, int *code)
{
#ifdef Q_OS_WIN
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *file = zip_source_win32w_create(
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()), 0, 0, &error);
    zip_t *archive = file ? zip_open_from_source(file, ZIP_CREATE | ZIP_TRUNCATE, &error) : nullptr;
    if (file && !archive)
        zip_source_free(file);
    *code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    return archive;
#else
    return zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, code);
#endif
}

} // namespace

bool save(const Document &document, const QString &path, QString *error)
{
    // libzip writes a temporary file beside the target and renames it over
    // the target only once the whole package is written: a failure never
    // leaves half a file behind, nor touches a file already there.
    int code = 0;
    zip_t *archive = openArchive(path, &code);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        setError(error, QCoreApplication::translate("DocxWriter", "تعذر إنشاء الملف %1: %2")
                            .arg(isolated(path), QString::fromLocal8Bit(zip_error_strerror(&reason))));
        zip_error_fini(&reason);
        return false;
    }
    // Both outlive zip_close, which reads them.
    const QMap<QString, QByteArray> parts = smallParts();
    StreamedPart streamed;
    DocumentXml xml(document);
    bool written = addParts(archive, parts, &streamed);
    if (written) {
        // The archive is written on its own thread, which takes the pieces
        // this one makes; the document's producer stays on this thread,
        // where its database connection lives.
        std::unique_ptr<QThread> zipper(QThread::create([&] {
            written = zip_close(archive) == 0;
            streamed.pipe.stopTaking();
        }));
        zipper->start();
        for (bool more = true; more;) {
            QByteArray piece = streamed.pipe.emptyPiece();
            if (piece.capacity() < StreamedPart::Piece)
                piece.reserve(StreamedPart::Piece + StreamedPart::Piece / 4);
            more = xml.next(piece, StreamedPart::Piece);
            if (xml.failed()) {
                streamed.pipe.fail();
                break;
            }
            if (!streamed.pipe.put(std::move(piece)))
                break; // the archive stopped: its error says why
            if (!more) {
                streamed.styles = stylesXml(xml.styleDefinitions());
                streamed.pipe.finish();
            }
        }
        zipper->wait();
    }
    if (!written) {
        const QString reason = xml.failed() ? xml.errorMessage() : QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        setError(error, QCoreApplication::translate("DocxWriter", "تعذر حفظ الملف %1: %2").arg(isolated(path), reason));
        explainFullDisk(path, 0, error);
        return false;
    }
    return true;
}

} // namespace Docx
