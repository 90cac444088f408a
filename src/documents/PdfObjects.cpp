#include "documents/PdfObjects.h"

#include <QIODevice>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <zlib.h>

namespace Pdf {

void appendNumber(QByteArray &out, double value)
{
    // In hundredths, written by hand: a page's stream is mostly numbers.
    if (!std::isfinite(value) || std::abs(value) > 1e12) {
        out += '0';
        return;
    }
    long long hundredths = std::llround(value * 100);
    if (hundredths < 0) {
        out += '-';
        hundredths = -hundredths;
    }
    char digits[24];
    const auto [end, failed] = std::to_chars(digits, digits + sizeof digits, hundredths / 100);
    out.append(digits, end - digits);
    if (const int fraction = int(hundredths % 100); fraction != 0) {
        out += '.';
        out += char('0' + fraction / 10);
        if (fraction % 10 != 0)
            out += char('0' + fraction % 10);
    }
}

void appendHex4(QByteArray &out, quint32 value)
{
    static const char digits[] = "0123456789ABCDEF";
    const char four[4] = {digits[(value >> 12) & 15], digits[(value >> 8) & 15], digits[(value >> 4) & 15],
                          digits[value & 15]};
    out.append(four, 4);
}

// One deflater for every stream, reset between them: a page's stream is a
// few kilobytes, and a deflater made for each would spend more time making
// and clearing its tables than deflating.
struct Objects::Deflater
{
    z_stream stream{};
    bool ready = false;
    QByteArray out;

    Deflater()
    {
        // A 4 KB window and small tables: a page repeats itself within
        // a few hundred bytes.
        ready = deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 12, 5, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater()
    {
        if (ready)
            deflateEnd(&stream);
    }

    // The data deflated into `out`; false on a failure of zlib's.
    bool deflate(const QByteArray &data)
    {
        if (!ready || deflateReset(&stream) != Z_OK)
            return false;
        out.resize(qsizetype(deflateBound(&stream, uLong(data.size()))));
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
        stream.avail_in = uInt(data.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        if (::deflate(&stream, Z_FINISH) != Z_STREAM_END)
            return false;
        out.resize(qsizetype(stream.total_out));
        return true;
    }
};

Objects::~Objects() = default;

Objects::Objects(QIODevice &device) : m_device(device), m_deflater(std::make_unique<Deflater>())
{
    // The binary line tells transfer programs that the file is not text.
    put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

void Objects::put(const QByteArray &bytes)
{
    if (m_failed)
        return;
    if (m_device.write(bytes) != bytes.size())
        m_failed = true;
    m_offset += bytes.size();
}

int Objects::reserve()
{
    m_offsets.append(-1);
    return int(m_offsets.size());
}

void Objects::write(int number, const QByteArray &body)
{
    m_offsets[number - 1] = m_offset;
    put(QByteArray::number(number) + " 0 obj\n");
    put(body);
    put("\nendobj\n");
}

void Objects::writeStream(int number, const QByteArray &data, const QByteArray &dictionary)
{
    if (!m_deflater->deflate(data)) {
        m_failed = true;
        return;
    }
    const QByteArray &deflated = m_deflater->out;
    m_offsets[number - 1] = m_offset;
    QByteArray head = QByteArray::number(number) + " 0 obj\n<<";
    head += dictionary;
    head += " /Filter /FlateDecode /Length ";
    head += QByteArray::number(deflated.size());
    head += ">>\nstream\n";
    put(head);
    put(deflated);
    put("\nendstream\nendobj\n");
}

bool Objects::finish(int catalog, int info)
{
    const qint64 table = m_offset;
    QByteArray xref = "xref\n0 " + QByteArray::number(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qint64 offset : std::as_const(m_offsets)) {
        if (offset < 0)
            return false; // numbered and never written: a fault of ours
        xref += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    }
    put(xref);
    put("trailer\n<< /Size " + QByteArray::number(m_offsets.size() + 1) + " /Root " + QByteArray::number(catalog)
        + " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n");
    return !m_failed;
}

} // namespace Pdf
