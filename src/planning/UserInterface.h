#pragma once

#include <QString>

// A message box as the handlers ask for it.
struct MessageRequest
{
    enum Icon { NoIcon, Warning, Stop, Information };
    enum Buttons { OkOnly, OkCancel };

    QString title;
    QString text;
    Icon icon = NoIcon;
    Buttons buttons = OkOnly;
    bool cancelByDefault = false; // Enter cancels: a change that cannot be undone
};

enum class MessageAnswer { Ok, Cancel };

// Everything the handlers need from the desktop beyond the controls: message
// boxes and the beep. The window provides it; tests answer by script.
class UserInterface
{
public:
    virtual ~UserInterface() = default;
    virtual MessageAnswer message(const MessageRequest &request) = 0;
    virtual void beep() = 0;
};
