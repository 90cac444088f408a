#pragma once

#include <QPushButton>

// A push button whose caption wraps onto several lines, as the captions of
// the main window's narrow buttons need.
class WrappingButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
