#pragma once

#include "planning/WeeksEditor.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// «أسابيع الفصل الدراسي»: the weeks of one term in table order, each with
// its name, six date parts and the Gregorian dates of its first and last
// day. Shows the editor's state and forwards edits; nothing is stored until
// «حفظ».
class WeeksWindow : public QDialog
{
    Q_OBJECT
public:
    WeeksWindow(UserInterface &ui, const QString &connectionName, const QString &term, QWidget *parent = nullptr);

    WeeksEditor &editor() { return m_editor; }

    // The CSV file to read (false) or write (true); empty when cancelled.
    // The file dialog by default; tests answer it.
    std::function<QString(bool forWriting)> chooseFile;

    // Table columns: name, the six date parts, the two Gregorian dates, the
    // row's problem.
    enum Column {
        NameColumn,
        StartDayColumn,
        StartGregorianColumn = 4,
        EndDayColumn,
        EndGregorianColumn = 8,
        ProblemColumn
    };

    void done(int result) override;

private:
    void fillTerms();
    void fillTable(); // the term list and the rows of the shown term
    void buildRows();
    void showState(); // texts, colours, problems and buttons in place
    void cellEdited(QTableWidgetItem *item);
    void addWeek();
    void deleteWeek();
    void moveWeek(int step);
    void generate();
    void importCsv();
    void exportCsv();
    void save();
    static WeekField fieldOf(int column);

    UserInterface &m_ui;
    WeeksEditor m_editor;
    QComboBox *m_term;
    QTableWidget *m_table;
    QLabel *m_status;
    QPushButton *m_delete, *m_save;
    QString m_notice; // the last save or export, shown while nothing is pending
    bool m_filling = false;
};
