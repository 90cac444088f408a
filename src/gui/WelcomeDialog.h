#pragma once

#include <QDialog>

// The first window a new user sees when there is nothing to start from:
// try the sample school (in a folder of its own, the user's data untouched)
// or set up one's own school (the timetable file, then the weeks).
class WelcomeDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Choice { Quit, Sample, OwnSchool };

    explicit WelcomeDialog(QWidget *parent = nullptr);
    Choice choice() const { return m_choice; }

private:
    Choice m_choice = Choice::Quit;
};
