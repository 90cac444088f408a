#pragma once

#include "planning/UserInterface.h"

class QWidget;

// Message boxes right-aligned and right to left, and the system beep. When
// not interactive (a screenshot run), messages go to standard error and
// every question is answered OK.
class QtUserInterface : public UserInterface
{
public:
    explicit QtUserInterface(bool interactive) : m_interactive(interactive) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    MessageAnswer message(const MessageRequest &request) override;
    void beep() override;

private:
    bool m_interactive;
    QWidget *m_parent = nullptr;
};
