#pragma once

#include "documents/ExportCommands.h"

#include <memory>

class QProgressDialog;
class QWidget;
namespace Pdf {
class PageLayout;
}

// Delivers a finished document as the settings ask: saved into the exports
// folder (Documents/Talvoris by default) as a Word or PDF file, under a
// name that never overwrites another, and opened in the user's program; or
// laid out and shown in a print preview, from which it goes to a printer.
class DesktopDocumentSink : public DocumentSink
{
public:
    DesktopDocumentSink(QWidget *parent, UserInterface &ui);
    ~DesktopDocumentSink() override;

    void deliver(const Docx::Document &document, const QString &name) override;
    std::function<bool(int, int)> progress(const QString &label) override;
    void finished() override;
    void deliverCalendar(const QByteArray &ics, const QString &name) override;

    // path inside folder for a new file; " (2)", " (3)" ... when taken.
    static QString freePath(const QString &folder, const QString &fileName);

    // The print preview by default; tests look at the pages instead.
    std::function<void(const Pdf::PageLayout &pages)> print;

private:
    void save(const Docx::Document &document, const QString &name, bool pdf);
    // A path in the exports folder for a new file, or empty (the user was told).
    QString newFilePath(const QString &name, const QString &suffix);
    void opened(const QString &path);
    void preview(const Pdf::PageLayout &pages);

    QWidget *m_parent;
    UserInterface &m_ui;
    std::unique_ptr<QProgressDialog> m_progress;
    class SavedFileNotice *m_notice = nullptr; // a child of the window
};
