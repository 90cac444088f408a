/*
 * Puts a document on pages in two ways: paint() replays a finished layout through QPainter, while
 * save() lays the document out itself and writes PDF objects as the pages come. In save() the
 * catalogue and info numbers are reserved first, then the layout hands each page to PageStreams.
 * The page tree, catalogue, info and cross-reference table follow in that order, and the commit
 * comes last.
 */
#include "documents/PdfWriter.h"

#include "data/ErrorText.h"
#include "data/TextDirection.h"
#include "documents/PageLayout.h"
#include "documents/PdfObjects.h"
#include "documents/PdfPageStreams.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>

namespace Pdf {
namespace {

// A twip is a 1440th of an inch; at 1440 dots an inch the layout's units
// are the writer's own.
constexpr int Resolution = 1440;

} // namespace

void paint(const PageLayout &layout, QPagedPaintDevice &device)
{
    QPageLayout page(QPageSize(QPageSize::A4), layout.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(), QPageLayout::Point);
    page.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(page);
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < layout.pages().size(); ++i) {
        if (i > 0)
            device.newPage();
        painter.save();
        // Brings twips to device dots: at 1200 dots an inch, 1440 twips become 1200 dots. Saving
        // and restoring around it keeps the scale from multiplying page after page.
        painter.scale(device.logicalDpiX() / double(Resolution), device.logicalDpiY() / double(Resolution));
        layout.paintPage(painter, i);
        painter.restore();
    }
}

bool save(const Docx::Document &document, const QString &path, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, QCoreApplication::translate("PdfWriter", "تعذر إنشاء الملف %1: %2")
                            .arg(isolated(path), file.errorString()));
        return false;
    }
    // Not committed, the file is never made: a failed read leaves nothing.
    Objects objects(file);
    const int catalog = objects.reserve(), info = objects.reserve();
    PageLayout layout;
    PageStreams pages(objects, layout);
    if (!layout.layOut(document, error, [&pages](const Page &page, int) { pages.add(page); }))
        return false;
    const int tree = pages.finish();
    objects.write(catalog, "<< /Type /Catalog /Pages " + QByteArray::number(tree) + " 0 R >>");
    objects.write(info, "<< /Creator (Talvoris) /Producer (Talvoris) /CreationDate (D:"
                            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                            + "Z) >>");
    // The order matters: commit() runs only when finish() found each reserved number written and
    // no write failed. Otherwise the QSaveFile is dropped uncommitted, and whatever stood at the
    // path stays.
    if (!objects.finish(catalog, info) || !file.commit()) {
        setError(error, QCoreApplication::translate("PdfWriter", "تعذرت كتابة الملف %1: %2")
                            .arg(isolated(path), file.errorString()));
        return false;
    }
    return true;
}

} // namespace Pdf
