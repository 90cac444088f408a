#include "gui/DesktopDocumentSink.h"

#include "data/ExportFolder.h"
#include "gui/SavedFileNotice.h"

#include "planning/Messages.h"

#include "planning/UserInterface.h"
#include "documents/DocxWriter.h"
#include "data/TextDirection.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QUrl>

DesktopDocumentSink::DesktopDocumentSink(QWidget *parent, UserInterface &ui) : m_parent(parent), m_ui(ui) {}

DesktopDocumentSink::~DesktopDocumentSink() = default;

QString DesktopDocumentSink::freePath(const QString &folder, const QString &fileName)
{
    const QFileInfo name(fileName);
    QString path = QDir(folder).filePath(fileName);
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = QDir(folder).filePath(
            QStringLiteral("%1 (%2).%3").arg(name.completeBaseName()).arg(copy).arg(name.suffix()));
    return path;
}

void DesktopDocumentSink::deliver(const Docx::Document &document, const QString &name)
{
    const QString folder = ExportFolder::current();
    if (!QDir().mkpath(folder)) {
        Messages::notice(
            m_ui,
            QCoreApplication::translate("DesktopDocumentSink", "تعذر إنشاء مجلد المستندات: %1").arg(isolated(folder)));
        return;
    }
    const QString path = freePath(folder, documentFileName(name, QDateTime::currentDateTime()));
    QString error;
    if (!Docx::save(document, path, error)) {
        Messages::notice(m_ui, error + QCoreApplication::translate("DesktopDocumentSink", "\r\nلم يُحفظ المستند."));
        return;
    }
    // Whether or not a word processor opens it, the user is told where it
    // went, without a box to dismiss.
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    if (!m_notice)
        m_notice = new SavedFileNotice(m_parent);
    m_notice->showFor(path, opened);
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
        dialog->setMaximum(std::max(total, 1));
        dialog->setValue(done);
        QCoreApplication::processEvents();
        return !dialog->wasCanceled();
    };
}

void DesktopDocumentSink::finished()
{
    m_progress.reset();
}
