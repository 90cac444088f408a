#pragma once

#include <QByteArray>
#include <QHash>
#include <QRawFont>
#include <QVector>
#include <memory>

namespace Pdf {

class Objects;
struct TrueTypeFont;

// The fonts a PDF's text is shown in, each embedded as a subset of the
// glyphs the document uses: the glyphs keep their numbers (the text names
// them directly), and the glyphs no text uses are left empty. A map from
// glyph to character goes with each font, so that the text can be searched
// and copied.
class Fonts
{
public:
    Fonts();
    ~Fonts();

    // The font's number among the embedded ones; -1 where it has no
    // TrueType outlines to embed (its glyphs are then drawn as shapes).
    int add(const QRawFont &font);
    // Marks the glyph as shown (with the parts a composite glyph is made
    // of) and returns its advance in thousandths of the font's size.
    double use(int font, quint32 glyph);
    // Writes every font; their object numbers, in the order of add().
    QVector<int> write(Objects &objects) const;

private:
    QVector<std::shared_ptr<TrueTypeFont>> m_fonts;
    QHash<QByteArray, int> m_numbers; // by the font's header tables: number, or -1
};

} // namespace Pdf
