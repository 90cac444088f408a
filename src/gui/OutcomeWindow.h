#pragma once

#include "planning/OutcomeEditor.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

// «نتيجة الزيارة»: whether a booked visit took place, when, who came, and
// each visitor's observation form in a tab of his own. Every field is
// reached with the keyboard; nothing is stored until «حفظ».
class OutcomeWindow : public QDialog
{
    Q_OBJECT
public:
    OutcomeWindow(UserInterface &ui, QWidget *parent = nullptr);

    // Reads the visit; false (said to the user) when there is none to show.
    bool load(const VisitKey &key);
    OutcomeEditor &editor() { return m_editor; }

    void done(int result) override;

private:
    struct VisitorTab
    {
        QCheckBox *attended = nullptr;
        QVector<QComboBox *> answers; // by item of the editor
        QPlainTextEdit *strengths = nullptr;
        QPlainTextEdit *recommendations = nullptr;
        QPlainTextEdit *note = nullptr;
    };

    void build();
    QWidget *visitorPage(int visitor);
    void showState(); // what applies to the chosen status enabled
    void save();

    UserInterface &m_ui;
    OutcomeEditor m_editor;
    QLabel *m_summary = nullptr;
    QComboBox *m_status = nullptr;
    QLineEdit *m_date = nullptr;
    QComboBox *m_reason = nullptr;
    QLineEdit *m_reasonNote = nullptr;
    QTabWidget *m_visitors = nullptr;
    QVector<VisitorTab> m_tabs;
    QLabel *m_problem = nullptr;
};
