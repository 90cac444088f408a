#pragma once

#include <QByteArray>
#include <QVector>
#include <memory>

class QIODevice;

namespace Pdf {

// A PDF file written object by object onto a device: each object's place
// is noted as it is written, and the cross-reference table that lists them
// ends the file. Objects may be numbered before they are written (a page
// names its parent, which is written last).
class Objects
{
public:
    explicit Objects(QIODevice &device);
    ~Objects();

    // A number for an object written later.
    int reserve();
    // Writes object `number` whose body is `body` (a dictionary, an array).
    void write(int number, const QByteArray &body);
    // Writes a stream, deflated; `dictionary` holds the entries other
    // than its length and filter, written without the brackets.
    void writeStream(int number, const QByteArray &data, const QByteArray &dictionary = {});
    // The cross-reference table and the trailer; true when every write
    // reached the device.
    bool finish(int catalog, int info);

private:
    void put(const QByteArray &bytes);

    QIODevice &m_device;
    qint64 m_offset = 0;
    QVector<qint64> m_offsets; // by number less one; -1 while unwritten
    struct Deflater;
    std::unique_ptr<Deflater> m_deflater;
    bool m_failed = false;
};

// A number as a content stream writes it: at most two decimals, no
// exponent, no trailing zeros.
void appendNumber(QByteArray &out, double value);
// Four hexadecimal digits: a glyph's number in a string, a character.
void appendHex4(QByteArray &out, quint32 value);

} // namespace Pdf
