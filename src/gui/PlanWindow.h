#pragma once

#include "planning/PlanBookings.h"

#include <QDialog>
#include <memory>

class Planner;
class UserInterface;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QSpinBox;
class FittedColumns;
class QTableWidget;
class QTreeWidget;

// «خطة الزيارات المقترحة»: the plan's conditions (from the current week
// on, by default), «اقتراح» (solved by the solver's process, with progress
// and cancel), the proposed visits with a tick each and the figures of the
// ticked ones, and «اعتماد», which asks, takes a backup and books the
// ticked visits in one transaction. Nothing is written before «اعتماد».
class PlanWindow : public QDialog
{
    Q_OBJECT
public:
    PlanWindow(Planner &planner, UserInterface &ui, QWidget *parent = nullptr);

    // True once a plan was booked: the main window repaints.
    bool booked() const { return m_booked; }
    // Solves and shows the plan; false when the conditions were refused.
    bool propose();
    void approve();

protected:
    void showEvent(QShowEvent *event) override;

private:
    PlanProblem::Request request() const;
    void showPlan();
    void splitFor(int visitRows);
    QVector<PlanVisit> tickedVisits() const;
    void showFigures();

    Planner &m_planner;
    UserInterface &m_ui;
    QComboBox *m_firstWeek, *m_lastWeek, *m_specialty;
    QSpinBox *m_visitsPerTeacher, *m_visitors, *m_perWeek, *m_timeLimit;
    QCheckBox *m_reserveFree;
    QCheckBox *m_countMissed;
    QTreeWidget *m_exclusions;
    QTableWidget *m_visits;
    FittedColumns *m_visitColumns;
    QScrollArea *m_conditionsArea;
    QSplitter *m_split;
    bool m_splitMade = false, m_planShown = false;
    QLabel *m_figures;
    QPushButton *m_propose, *m_approve;
    PlanProblem m_problem;
    PlanResult m_result;
    bool m_booked = false;
};
