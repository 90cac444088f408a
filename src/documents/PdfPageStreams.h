#pragma once

#include "documents/PageLayout.h"
#include "documents/PdfFonts.h"

#include <QByteArray>
#include <QHash>
#include <QVector>

namespace Pdf {

class Objects;

// Writes a layout's pages into a PDF file as the layout fills them, so
// that a long list never lies whole in memory. A list shows the same
// names, days and periods again and again: each distinct text is shaped
// once, into a form of its own that every page places. The footers wait
// for the page count, and the fonts for the last glyph.
class PageStreams
{
public:
    PageStreams(Objects &objects, const PageLayout &layout);

    // The next page's drawing.
    void add(const Page &page);
    // The footers, the pages and the fonts, once the layout is done; the
    // number of the page tree, which the catalogue names.
    int finish();

private:
    void appendRectangle(const QRectF &box);
    // The form that shows the text, written the first time it shows.
    int form(const TextBox &text);

    Objects &m_objects;
    const PageLayout &m_layout;
    Fonts m_fonts;
    int m_resources = 0; // one dictionary for every page and form
    QByteArray m_content;
    QVector<int> m_contents; // each page's stream
    QVector<int> m_forms;    // each distinct text's form
    QHash<ShapeKey, int> m_formIndex;
};

} // namespace Pdf
