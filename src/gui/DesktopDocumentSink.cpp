/*
 * Takes finished documents to the user's desktop: the export setting decides whether deliver()
 * writes a Word file, writes a PDF, or lays out pages for a print preview. Saved files share one
 * path: newFilePath() finds a free name in the export folder, the content is written, and opened()
 * launches the file and shows a notice. A long export calls progress() first and finished() at the
 * end, with m_progress holding the dialog between them.
 */
#include "gui/DesktopDocumentSink.h"
#include "data/LineBreaks.h"

#include "data/ExportFolder.h"
#include "data/SavedFile.h"
#include "gui/SavedFileNotice.h"

#include "planning/Messages.h"

#include "planning/UserInterface.h"
#include "documents/DocumentFile.h"
#include "documents/PageLayout.h"
#include "documents/PdfWriter.h"
#include "data/TextDirection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QUrl>

DesktopDocumentSink::DesktopDocumentSink(QWidget *parent, UserInterface &ui) : m_parent(parent), m_ui(ui)
{
    print = [this](const Pdf::PageLayout &pages) { preview(pages); };
}

// Defined where QProgressDialog is a complete type, which deleting it through m_progress requires.
DesktopDocumentSink::~DesktopDocumentSink() = default;

QString DesktopDocumentSink::freePath(const QString &folder, const QString &fileName)
{
    // completeBaseName() cuts off only the last suffix, which matters because file names may carry
    // a time with a dot: if "x 10.30.docx" exists, the next try is "x 10.30 (2).docx".
    const QFileInfo name(fileName);
    QString path = QDir(folder).filePath(fileName);
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = QDir(folder).filePath(
            QStringLiteral("%1 (%2).%3").arg(name.completeBaseName()).arg(copy).arg(name.suffix()));
    return path;
}

void DesktopDocumentSink::deliver(const Docx::Document &document, const QString &name)
{
    const ExportFolder::Output output = ExportFolder::output();
    if (output != ExportFolder::Output::Print) {
        save(document, name, output == ExportFolder::Output::Pdf);
        return;
    }
    Pdf::PageLayout pages;
    QString error;
    if (!pages.layOut(document, &error)) {
        Messages::notice(m_ui,
                         error + withCrLf(QCoreApplication::translate("DesktopDocumentSink", "\nلم يُطبع المستند.")));
        return;
    }
    print(pages);
}

void DesktopDocumentSink::preview(const Pdf::PageLayout &pages)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPrintPreviewDialog dialog(&printer, m_parent);
    dialog.setWindowTitle(QCoreApplication::translate("DesktopDocumentSink", "معاينة الطباعة"));
    // The preview may ask for painting more than once, such as after a change of paper. Capturing
    // pages by reference holds because exec() does not return until the dialog closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&pages](QPrinter *target) { Pdf::paint(pages, *target); });
    dialog.exec();
}

// mkpath() also succeeds when the folder is already there. An empty result means that the user has
// been told, so callers just return.
QString DesktopDocumentSink::newFilePath(const QString &name, const QString &suffix)
{
    const QString folder = ExportFolder::current();
    if (!QDir().mkpath(folder)) {
        Messages::notice(
            m_ui,
            QCoreApplication::translate("DesktopDocumentSink", "تعذر إنشاء مجلد المستندات: %1").arg(isolated(folder)));
        return {};
    }
    return freePath(folder, documentFileName(name, QDateTime::currentDateTime(), suffix));
}

void DesktopDocumentSink::opened(const QString &path)
{
    // Whether or not a program opens it, the user is told where it went,
    // without a box to dismiss.
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!m_notice)
        m_notice = new SavedFileNotice(m_parent);
    m_notice->showFor(path, opened);
}

void DesktopDocumentSink::save(const Docx::Document &document, const QString &name, bool pdf)
{
    const DocumentFormat format = pdf ? DocumentFormat::Pdf : DocumentFormat::Docx;
    const QString path = newFilePath(name, documentSuffix(format));
    if (path.isEmpty())
        return;
    QString error;
    if (!saveDocument(document, path, format, &error)) {
        Messages::notice(m_ui,
                         error + withCrLf(QCoreApplication::translate("DesktopDocumentSink", "\nلم يُحفظ المستند.")));
        return;
    }
    opened(path);
}

void DesktopDocumentSink::deliverCalendar(const QByteArray &ics, const QString &name)
{
    // Calendar bytes are saved as a file under every export setting, printing included.
    const QString path = newFilePath(name, QStringLiteral("ics"));
    if (path.isEmpty())
        return;
    QString error;
    if (!saveWholeFile(path, ics, &error)) {
        Messages::notice(m_ui, error);
        return;
    }
    opened(path);
}

std::function<bool(int, int)> DesktopDocumentSink::progress(const QString &label)
{
    m_progress = std::make_unique<QProgressDialog>(label, QCoreApplication::translate("DesktopDocumentSink", "إلغاء"),
                                                   0, 100, m_parent);
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(300);
    m_progress->setLayoutDirection(Qt::RightToLeft);
    // The dialog may be gone before the export's last call: ask first.
    QPointer<QProgressDialog> dialog = m_progress.get();
    return [dialog](int done, int total) {
        if (!dialog)
            return true;
        // A maximum of 0 would turn the bar into a busy indicator, so an empty export counts as 1.
        dialog->setMaximum(std::max(total, 1));
        dialog->setValue(done);
        // Lets a click on the cancel button arrive while the export holds the thread; the next
        // line then reads it, and false asks the export to stop.
        QCoreApplication::processEvents();
        return !dialog->wasCanceled();
    };
}

void DesktopDocumentSink::finished()
{
    // Deleting the dialog clears the QPointer in the callback, which from then on returns true.
    m_progress.reset();
}
