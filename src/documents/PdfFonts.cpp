#include "documents/PdfFonts.h"

#include "documents/PdfObjects.h"

#include <QVector>
#include <QtEndian>
#include <algorithm>
#include <utility>

namespace Pdf {
namespace {

// A font file's numbers are big-endian. Read byte by byte: GCC's bounds
// warning cannot tell that a table read here is never Qt's shared empty array.
quint32 bytesAt(const QByteArray &data, qsizetype at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | quint8(data.at(at + i));
    return value;
}

quint16 u16(const QByteArray &data, qsizetype at)
{
    return quint16(bytesAt(data, at, 2));
}

qint16 i16(const QByteArray &data, qsizetype at)
{
    return qint16(u16(data, at));
}

quint32 u32(const QByteArray &data, qsizetype at)
{
    return bytesAt(data, at, 4);
}

template <typename Number>
void put(QByteArray &data, Number value)
{
    char bytes[sizeof(Number)];
    qToBigEndian(value, bytes);
    data.append(bytes, sizeof(Number));
}

void set16(QByteArray &data, qsizetype at, quint16 value)
{
    qToBigEndian(value, data.data() + at);
}

// The sum a font file's directory gives for each table: its 32-bit words
// added, the last padded with zeros.
quint32 checksum(const QByteArray &table)
{
    quint32 sum = 0;
    QByteArray padded = table;
    padded.append((4 - padded.size() % 4) % 4, '\0');
    for (qsizetype at = 0; at < padded.size(); at += 4)
        sum += u32(padded, at);
    return sum;
}

// The name a PDF gives the font: letters, digits and hyphens only.
QByteArray postScriptName(const QRawFont &font)
{
    QByteArray name;
    for (const QChar c : font.familyName() + QLatin1Char('-') + font.styleName())
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-')
            name += char(c.unicode());
    return name.isEmpty() ? QByteArray("Font") : name;
}

} // namespace

// A TrueType font's tables as the font file holds them, and the glyphs
// the document shows.
struct TrueTypeFont
{
    QRawFont font;
    QByteArray head, hhea, hmtx, maxp, loca, glyf, cvt, fpgm, prep;
    int unitsPerEm = 0, glyphCount = 0, metricCount = 0;
    bool longOffsets = false;
    QVector<bool> used;

    // False where a table is missing or does not agree with the others:
    // the font is then not embedded.
    bool read(const QRawFont &raw)
    {
        font = raw;
        head = raw.fontTable("head");
        hhea = raw.fontTable("hhea");
        hmtx = raw.fontTable("hmtx");
        maxp = raw.fontTable("maxp");
        loca = raw.fontTable("loca");
        glyf = raw.fontTable("glyf");
        cvt = raw.fontTable("cvt ");
        fpgm = raw.fontTable("fpgm");
        prep = raw.fontTable("prep");
        if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || glyf.isEmpty())
            return false;
        unitsPerEm = u16(head, 18);
        longOffsets = i16(head, 50) == 1;
        glyphCount = u16(maxp, 4);
        metricCount = u16(hhea, 34);
        if (unitsPerEm == 0 || glyphCount == 0 || metricCount == 0 || hmtx.size() < 4 * metricCount
            || loca.size() < (glyphCount + 1) * (longOffsets ? 4 : 2))
            return false;
        for (int glyph = 0; glyph < glyphCount; ++glyph)
            if (offset(glyph) > offset(glyph + 1) || offset(glyph + 1) > glyf.size())
                return false;
        used.fill(false, glyphCount);
        used[0] = true; // the missing glyph, which every font file has
        return true;
    }

    qsizetype offset(int glyph) const
    {
        return longOffsets ? qsizetype(u32(loca, 4 * glyph)) : 2 * qsizetype(u16(loca, 2 * glyph));
    }

    double advance(quint32 glyph) const
    {
        const int metric = std::min(int(glyph), metricCount - 1);
        return u16(hmtx, 4 * metric) * 1000.0 / unitsPerEm;
    }

    double scaled(int units) const { return units * 1000.0 / unitsPerEm; }

    // The glyph and, for a composite one, the glyphs it is built of.
    void use(quint32 first)
    {
        QVector<quint32> pending{first};
        while (!pending.isEmpty()) {
            const quint32 glyph = pending.takeLast();
            if (glyph >= quint32(glyphCount) || std::exchange(used[glyph], true))
                continue;
            const qsizetype start = offset(int(glyph)), end = offset(int(glyph) + 1);
            if (end - start < 10 || i16(glyf, start) >= 0)
                continue;
            // Each part: flags, glyph, two arguments (bytes or words) and
            // an optional scale of one, two or four numbers.
            for (qsizetype at = start + 10; at + 4 <= end;) {
                const quint16 flags = u16(glyf, at);
                pending.append(u16(glyf, at + 2));
                at += 4 + ((flags & 0x0001) ? 4 : 2)
                      + ((flags & 0x0008)   ? 2
                         : (flags & 0x0040) ? 4
                         : (flags & 0x0080) ? 8
                                            : 0);
                if (!(flags & 0x0020))
                    break;
            }
        }
    }

    // A font file of the tables that draw glyphs, with the glyphs no text
    // shows emptied.
    QByteArray subset() const
    {
        QByteArray glyphs, offsets;
        for (int glyph = 0; glyph < glyphCount; ++glyph) {
            put<quint32>(offsets, quint32(glyphs.size()));
            if (used[glyph]) {
                glyphs += glyf.mid(offset(glyph), offset(glyph + 1) - offset(glyph));
                glyphs.append((4 - glyphs.size() % 4) % 4, '\0');
            }
        }
        put<quint32>(offsets, quint32(glyphs.size()));
        QByteArray header = head;
        set16(header, 8, 0); // the whole file's checksum, set below
        set16(header, 10, 0);
        set16(header, 50, 1); // offsets of four bytes
        QVector<std::pair<QByteArray, QByteArray>> tables{{"cvt ", cvt},     {"fpgm", fpgm}, {"glyf", glyphs},
                                                          {"head", header},  {"hhea", hhea}, {"hmtx", hmtx},
                                                          {"loca", offsets}, {"maxp", maxp}, {"prep", prep}};
        tables.erase(
            std::remove_if(tables.begin(), tables.end(), [](const auto &table) { return table.second.isEmpty(); }),
            tables.end());
        const int count = int(tables.size());
        int power = 1, log = 0;
        while (power * 2 <= count) {
            power *= 2;
            ++log;
        }
        QByteArray file;
        put<quint32>(file, 0x00010000);
        put<quint16>(file, quint16(count));
        put<quint16>(file, quint16(power * 16));
        put<quint16>(file, quint16(log));
        put<quint16>(file, quint16(count * 16 - power * 16));
        quint32 at = quint32(12 + 16 * count);
        for (const auto &[tag, table] : std::as_const(tables)) {
            file += tag;
            put<quint32>(file, checksum(table));
            put<quint32>(file, at);
            put<quint32>(file, quint32(table.size()));
            at += quint32((table.size() + 3) / 4 * 4);
        }
        qsizetype headAt = 0;
        for (const auto &[tag, table] : std::as_const(tables)) {
            if (tag == "head")
                headAt = file.size();
            file += table;
            file.append((4 - file.size() % 4) % 4, '\0');
        }
        const quint32 adjustment = 0xB1B0AFBA - checksum(file);
        set16(file, headAt + 8, quint16(adjustment >> 16));
        set16(file, headAt + 10, quint16(adjustment & 0xFFFF));
        return file;
    }

    // Each shown glyph's advance, runs of neighbours together.
    QByteArray widths() const
    {
        QByteArray out = "[";
        for (int glyph = 0; glyph < glyphCount; ++glyph) {
            if (!used[glyph])
                continue;
            out += QByteArray::number(glyph) + " [";
            for (; glyph < glyphCount && used[glyph]; ++glyph) {
                appendNumber(out, advance(quint32(glyph)));
                out += ' ';
            }
            out += "] ";
        }
        return out + "]";
    }

    // The character each shown glyph stands for: the lowest character the
    // font's own map sends to it, so that a letter's plain form wins over
    // its presentation forms where both show the same glyph.
    QByteArray toUnicode() const
    {
        QVector<QChar> characters;
        for (char32_t c = 0x20; c <= 0xFFFF; ++c)
            if (c < 0xD800 || c > 0xDFFF)
                characters.append(QChar(c));
        QVector<quint32> glyphs(characters.size());
        int found = int(glyphs.size());
        if (!font.glyphIndexesForChars(characters.constData(), int(characters.size()), glyphs.data(), &found))
            found = 0;
        QVector<char16_t> character(glyphCount, 0);
        for (int i = 0; i < found; ++i)
            if (glyphs[i] > 0 && glyphs[i] < quint32(glyphCount) && used[glyphs[i]] && character[glyphs[i]] == 0)
                character[glyphs[i]] = characters[i].unicode();
        QVector<QByteArray> entries;
        for (int glyph = 1; glyph < glyphCount; ++glyph)
            if (character[glyph] != 0) {
                QByteArray entry = "<";
                appendHex4(entry, quint32(glyph));
                entry += "> <";
                appendHex4(entry, character[glyph]);
                entries.append(entry + ">\n");
            }
        QByteArray map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                         "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                         "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                         "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        for (qsizetype from = 0; from < entries.size(); from += 100) {
            const qsizetype count = std::min<qsizetype>(100, entries.size() - from);
            map += QByteArray::number(count) + " beginbfchar\n";
            for (qsizetype i = from; i < from + count; ++i)
                map += entries[i];
            map += "endbfchar\n";
        }
        return map + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    }
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

int Fonts::add(const QRawFont &font)
{
    // A font is known by its header tables (its dates, its checksum, its
    // metrics): a font without them has no file to embed.
    const QByteArray head = font.isValid() ? font.fontTable("head") : QByteArray();
    if (head.isEmpty())
        return -1;
    const QByteArray key = head + font.fontTable("hhea");
    if (const auto found = m_numbers.constFind(key); found != m_numbers.cend())
        return found.value();
    auto trueType = std::make_shared<TrueTypeFont>();
    int number = -1;
    if (trueType->read(font)) {
        number = int(m_fonts.size());
        m_fonts.append(trueType);
    }
    m_numbers.insert(key, number);
    return number;
}

double Fonts::use(int font, quint32 glyph)
{
    TrueTypeFont &trueType = *m_fonts[font];
    trueType.use(glyph);
    return trueType.advance(glyph);
}

QVector<int> Fonts::write(Objects &objects) const
{
    QVector<int> numbers;
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        const TrueTypeFont &font = *m_fonts[i];
        // A subset's name starts with six capitals of its own.
        QByteArray tag = "TALVA" + QByteArray(1, char('A' + i % 26));
        const QByteArray name = '/' + tag + '+' + postScriptName(font.font);
        const int type0 = objects.reserve(), cid = objects.reserve(), descriptor = objects.reserve(),
                  file = objects.reserve(), map = objects.reserve();
        const QByteArray subset = font.subset();
        objects.writeStream(file, subset, " /Length1 " + QByteArray::number(subset.size()));
        objects.writeStream(map, font.toUnicode());
        QByteArray box;
        for (const qsizetype at : {36, 38, 40, 42}) {
            appendNumber(box, font.scaled(i16(font.head, at)));
            box += ' ';
        }
        QByteArray ascent, descent;
        appendNumber(ascent, font.scaled(i16(font.hhea, 4)));
        appendNumber(descent, font.scaled(i16(font.hhea, 6)));
        objects.write(descriptor, "<< /Type /FontDescriptor /FontName " + name + " /Flags 4 /FontBBox [" + box
                                      + "] /ItalicAngle 0 /Ascent " + ascent + " /Descent " + descent + " /CapHeight "
                                      + ascent + " /StemV 80 /FontFile2 " + QByteArray::number(file) + " 0 R >>");
        objects.write(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name
                               + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                                 " /FontDescriptor "
                               + QByteArray::number(descriptor) + " 0 R /CIDToGIDMap /Identity /W " + font.widths()
                               + " >>");
        objects.write(type0, "<< /Type /Font /Subtype /Type0 /BaseFont " + name
                                 + " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(cid)
                                 + " 0 R] /ToUnicode " + QByteArray::number(map) + " 0 R >>");
        numbers.append(type0);
    }
    return numbers;
}

} // namespace Pdf
