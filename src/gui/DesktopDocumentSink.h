#pragma once

#include "documents/ExportCommands.h"

#include <memory>

class QProgressDialog;
class QWidget;

// Saves a finished document into the exports folder (Documents/Talvoris by
// default; the setting "exportFolder") under a name that never overwrites
// another, and opens it in the user's word processor.
class DesktopDocumentSink : public DocumentSink
{
public:
    DesktopDocumentSink(QWidget *parent, UserInterface &ui);
    ~DesktopDocumentSink() override;

    void deliver(const Docx::Document &document, const QString &name) override;
    std::function<bool(int, int)> progress(const QString &label) override;
    void finished() override;

    // path inside folder for a new file; " (2)", " (3)" ... when taken.
    static QString freePath(const QString &folder, const QString &fileName);

private:
    QWidget *m_parent;
    UserInterface &m_ui;
    std::unique_ptr<QProgressDialog> m_progress;
    class SavedFileNotice *m_notice = nullptr; // a child of the window
};
