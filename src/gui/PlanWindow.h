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
class QSpinBox;
class QTableWidget;
class QTreeWidget;

// "خطة الزيارات المقترحة": the plan's conditions, "اقتراح" (solved in a
// thread of its own, with progress and cancel), the proposed visits with a
// tick each and the plan's figures, and "اعتماد", which books the ticked
// visits in one transaction. Nothing is written before "اعتماد".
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

private:
    PlanProblem::Request request() const;
    void showPlan();

    Planner &m_planner;
    UserInterface &m_ui;
    QComboBox *m_firstWeek, *m_lastWeek, *m_specialty;
    QSpinBox *m_visitsPerTeacher, *m_visitors, *m_perWeek, *m_timeLimit;
    QCheckBox *m_reserveFree;
    QTreeWidget *m_exclusions;
    QTableWidget *m_visits;
    QLabel *m_figures;
    QPushButton *m_propose, *m_approve;
    PlanProblem m_problem;
    PlanResult m_result;
    bool m_booked = false;
};
