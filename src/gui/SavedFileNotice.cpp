/*
 * Puts a notice over the foot of its parent window after a save, with buttons that hand the file
 * or its folder to the desktop. The constructor builds the widgets once and leaves the notice
 * hidden; showFor stores the path, rewrites the text, places the notice and starts the timer that
 * hides it again. The buttons read m_path when clicked, so they act on the file shown last.
 */
#include "gui/SavedFileNotice.h"

#include "data/TextDirection.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

SavedFileNotice::SavedFileNotice(QWidget *window) : QFrame(window)
{
    setObjectName(QStringLiteral("SavedFileNotice"));
    setFrameShape(QFrame::StyledPanel);
    // A child widget paints no background by default, and the window's contents would show through
    // the text.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xF8, 0xDC));
    setPalette(colours);
    setLayoutDirection(Qt::RightToLeft);
    m_text = new QLabel(this);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *open = new QPushButton(tr("فتح"), this);
    open->setObjectName(QStringLiteral("SavedFileOpen"));
    auto *folder = new QPushButton(tr("فتح المجلد"), this);
    folder->setObjectName(QStringLiteral("SavedFileFolder"));
    auto *close = new QPushButton(QStringLiteral("×"), this);
    close->setFlat(true);
    close->setToolTip(tr("إغلاق"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addWidget(m_text, 1);
    layout->addWidget(open);
    layout->addWidget(folder);
    layout->addWidget(close);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &QWidget::hide);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    connect(open, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_path)); });
    connect(folder, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(m_path).absolutePath())); });
    // An explicit hide keeps the notice from appearing together with its parent when that is
    // shown.
    hide();
}

void SavedFileNotice::showFor(const QString &path, bool opened)
{
    m_path = path;
    // The name apart from its folder: an Arabic file name inside a
    // left-to-right path reads out of order.
    const QFileInfo file(path);
    const QString name = isolatedFileName(file.fileName());
    m_text->setText(
        opened ? tr("حُفظ «%1» في المجلد %2").arg(name, isolated(file.absolutePath()))
               : tr("حُفظ «%1» في المجلد %2، ولم يُعثر على برنامج يفتحه.").arg(name, isolated(file.absolutePath())));
    QWidget *window = parentWidget();
    // At least 560 wide, but 20 short of each window edge: in a 1000 wide window with a hint of
    // 400 it is 560 wide at x 220; in a 500 wide one, 460 at x 20.
    const int width = std::min(window->width() - 40, std::max(560, sizeHint().width()));
    setGeometry((window->width() - width) / 2, window->height() - sizeHint().height() - 12, width, sizeHint().height());
    raise();
    show();
    // Starting a running timer restarts it, so a second save gets its full 20 seconds.
    m_timer->start(20000);
}
