/*
 * Shows a message request as a modal box and turns the user's click into Ok or Cancel, holding the
 * caller until then. The flag set at construction decides whether a box appears at all, and
 * setParent() chooses the window that later boxes open over.
 */
#include "gui/QtUserInterface.h"

#include "gui/WindowLook.h"

#include <QCoreApplication>
#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <cstdio>

MessageAnswer QtUserInterface::message(const MessageRequest &request)
{
    if (!m_interactive) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(request.title), qPrintable(request.text));
        return MessageAnswer::Ok;
    }
    QMessageBox box(m_parent);
    box.setWindowTitle(request.title);
    // replace() edits in place and the request is const, so it works on a copy.
    box.setText(QString(request.text).replace("\r\n", "\n"));
    box.setLayoutDirection(Qt::RightToLeft);
    switch (request.icon) {
    case MessageRequest::NoIcon: box.setIcon(QMessageBox::NoIcon); break;
    case MessageRequest::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageRequest::Stop: box.setIcon(QMessageBox::Critical); break;
    case MessageRequest::Information: box.setIcon(QMessageBox::Information); break;
    }
    if (request.buttons == MessageRequest::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(request.cancelByDefault ? QMessageBox::Cancel : QMessageBox::Ok);
        // Escape and closing the box then count as refusal, even when OK is the default button.
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    if (QAbstractButton *ok = box.button(QMessageBox::Ok))
        ok->setText(QCoreApplication::translate("QtUserInterface", "موافق"));
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QCoreApplication::translate("QtUserInterface", "إلغاء"));
    fitButtonTexts(&box);
    // With OK alone, Qt makes it the escape button too, so dismissing such a box also answers Ok.
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

void QtUserInterface::beep()
{
    QApplication::beep();
}
