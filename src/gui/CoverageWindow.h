#pragma once

#include "planning/CoverageReport.h"

#include <QWidget>

class DocumentSink;
class Planner;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableWidget;
class UserInterface;

// The coverage report of the chosen term and timetable: one row per
// teacher (sortable, "not yet visited" filter) and the who-visited-whom
// matrix (filterable by specialty), each saved as a document or as CSV.
class CoverageWindow : public QWidget
{
    Q_OBJECT
public:
    CoverageWindow(Planner &planner, UserInterface &ui, DocumentSink &sink, QWidget *parent = nullptr);

    // Reads the report again for the planner's term and timetable.
    void refresh();

private:
    CoverageReport::Which shownRows() const; // the rows the window shows, and so saves
    void showRows();
    void showMatrix();
    void saveDocument();
    void saveCsv();
    void saveTermReport();

    Planner &m_planner;
    UserInterface &m_ui;
    DocumentSink &m_sink;
    CoverageReport m_report;
    QLabel *m_caption = nullptr;
    QTableWidget *m_rows = nullptr;
    QTableWidget *m_matrix = nullptr;
    QCheckBox *m_notVisited = nullptr;
    QCheckBox *m_noneDone = nullptr;
    QComboBox *m_specialty = nullptr;
    class QTabWidget *m_tabs = nullptr;
};
