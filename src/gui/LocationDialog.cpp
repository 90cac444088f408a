/*
 * Asks for the database file and closes only when the choice is accepted. A path from the file
 * dialog and one typed into the box both end in useFile(), which lets tryLocation judge it. The
 * owner sets tryLocation and initialFolder before the user can choose.
 */
#include "gui/LocationDialog.h"
#include "gui/WindowLook.h"

#include "data/LocationRules.h"
#include "gui/MainFormInventory.h"
#include "planning/Colors.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

LocationDialog::LocationDialog(QWidget *parent) : QDialog(parent)
{
    using MainForm::twipsToPixels;
    setObjectName(LocationForm::ObjectName);
    setWindowTitle(QCoreApplication::translate("LocationDialog", LocationForm::Caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(twipsToPixels(LocationForm::ClientWidth), twipsToPixels(LocationForm::ClientHeight));
    move(twipsToPixels(LocationForm::Left), twipsToPixels(LocationForm::Top));

    m_path = new QLineEdit(this);
    m_path->setObjectName(LocationForm::PathBox);
    m_path->setGeometry(twipsToPixels(840), twipsToPixels(180), twipsToPixels(4770), twipsToPixels(360));
    QPalette palette = m_path->palette();
    const Colour grey = Colors::StrategyGrey;
    // Colour holds red in the low byte and QColor takes red first, so the bytes are picked out one
    // by one.
    palette.setColor(QPalette::Base, QColor(int(grey & 0xFF), int((grey >> 8) & 0xFF), int((grey >> 16) & 0xFF)));
    m_path->setPalette(palette);

    m_choose = new QPushButton(QStringLiteral("000"), this);
    m_choose->setObjectName(LocationForm::ChooseButton);
    m_choose->setGeometry(twipsToPixels(120), twipsToPixels(150), twipsToPixels(600), twipsToPixels(420));
    connect(m_choose, &QPushButton::clicked, this, &LocationDialog::choose);
    // A path typed into the box and confirmed counts as a choice.
    connect(m_path, &QLineEdit::returnPressed, this, [this] { useFile(m_path->text()); });
}

void LocationDialog::choose()
{
    const QString chosen =
        QFileDialog::getOpenFileName(this, windowTitle(), initialFolder,
                                     QStringLiteral("vbwintbl.mdb (vbwintbl.mdb VBWINTBL.MDB Vbwintbl.mdb *.mdb)"));
    if (chosen.isEmpty())
        return; // cancelled: keep waiting, nothing stored
    useFile(chosen);
}

// The path is taken by value because tryLocation receives it by reference and may change it; the
// box then shows the changed path.
void LocationDialog::useFile(QString path)
{
    if (path.trimmed().isEmpty())
        return;
    // Without a tryLocation callback the error stays empty and the path is accepted as it is.
    const QString error = tryLocation ? tryLocation(path) : QString();
    if (!error.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("LocationDialog", "تنبيه"), error,
                        QMessageBox::Ok, this);
        box.setLayoutDirection(Qt::RightToLeft);
        box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("LocationDialog", "موافق"));
        fitButtonTexts(&box);
        box.exec();
        // After a refusal the box is emptied and the dialog stays open for another try, since
        // accept() is not reached.
        m_path->clear();
        return;
    }
    m_path->setText(path);
    accept();
}
