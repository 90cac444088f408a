#pragma once

#include "planning/VisitorSuggestions.h"

#include <QWidget>
#include <functional>

class Planner;
class QLabel;
class QPushButton;
class QTreeWidget;

// Who could visit the selected lesson, ranked with the reasons; without a
// selected lesson, how many teachers are free in each lesson of the visited
// teacher this week. Stays open beside the main window and follows it.
class SuggestionsWindow : public QWidget
{
    Q_OBJECT
public:
    SuggestionsWindow(Planner &planner, QWidget *parent = nullptr);

    // Shows what the planner shows now.
    void refresh();

    // Runs a planning step the way the main window runs a user's edit
    // (and repaints it afterwards).
    std::function<void(const std::function<void()> &)> runInMainWindow;

private:
    void fillFirstEmpty();
    void fillAll();
    void fillOwed();

    Planner &m_planner;
    VisitorSuggestions m_suggestions;
    QVector<VisitorSuggestions::Candidate> m_ranked;
    QVector<int> m_lessons; // the rows' cells when no lesson is selected
    // The lesson shown: the one last clicked, kept while the visitors are
    // filled (a choice of visitor drops the grid's selection) and until
    // the week, the term, the timetable or the visited teacher change.
    int m_cell = -1;
    QString m_context;
    QString m_loadedFor; // what m_suggestions were read for
    QLabel *m_caption = nullptr;
    QTreeWidget *m_list = nullptr;
    QPushButton *m_fillFirst = nullptr;
    QPushButton *m_fillAll = nullptr;
    QPushButton *m_fillOwed = nullptr;
};
