#pragma once

#include "planning/SettingsEditor.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// «الإعدادات»: the first school day, what the export buttons give (a Word
// file, a PDF file, a print), the export folder, the school's time zone,
// the database server and the observation form's items. Shows the editor's values and stores them on «حفظ».
class SettingsWindow : public QDialog
{
    Q_OBJECT
public:
    SettingsWindow(UserInterface &ui, QWidget *parent = nullptr);

    SettingsEditor &editor() { return m_editor; }
    // False when the settings could not be read (the window is not shown).
    bool isReady() const { return m_ready; }

    // The folder dialog by default; tests answer it.
    std::function<QString(const QString &from)> chooseFolder;

private:
    void showProblem();
    void save();
    QWidget *formItemsBox();
    void fillFormItems(int current);

    SettingsEditor m_editor;
    bool m_ready = false;
    QComboBox *m_firstDay, *m_output, *m_timeZone;
    QLineEdit *m_folder, *m_server, *m_school;
    QListWidget *m_items;
    QLabel *m_problem;
    QPushButton *m_save;
};
