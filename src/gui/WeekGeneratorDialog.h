#pragma once

#include "data/WeekGenerator.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the term, the first school day of the week (the school's setting
// to begin with), the Hijri date of the first week's first day, the number
// of school weeks and the holiday weeks; each refusal shows beside its field
// and «توليد» waits until every value is accepted.
class WeekGeneratorDialog : public QDialog
{
    Q_OBJECT
public:
    WeekGeneratorDialog(const QString &term, SchoolWeek::FirstDay firstDay, QWidget *parent = nullptr);

    // Valid once the dialog was accepted.
    const WeekGenerator::Request &request() const { return m_request; }

private:
    void check();

    QComboBox *m_firstDay;
    QLineEdit *m_term, *m_start, *m_count, *m_skip;
    QLabel *m_termProblem, *m_startProblem, *m_countProblem, *m_skipProblem;
    QPushButton *m_generate;
    WeekGenerator::Request m_request;
};
