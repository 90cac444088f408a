#pragma once

#include "planning/UserInterface.h"

#include <QString>

// The kinds of message the planning screen shows, each with its title and
// icon in one place.
namespace Messages {

// Something the user should know («تنبيه», warning icon).
void notice(UserInterface &ui, const QString &text);
// Something done, said for information («تنبيه», information icon).
void information(UserInterface &ui, const QString &text);
// Something that went wrong and changed nothing, with the engine's own words.
void failure(UserInterface &ui, const QString &text, const QString &detail);
// A clash of two bookings («تحذير», no icon).
void clash(UserInterface &ui, const QString &text);
// A question before a change that cannot be undone («تحذير», stop icon).
bool confirm(UserInterface &ui, const QString &text);
// The same for a change that loses much at once: Cancel is the default.
bool confirmDangerous(UserInterface &ui, const QString &text);
// A question before a change the user may still want («تحذير», warning icon).
bool ask(UserInterface &ui, const QString &text);

// The question before one booking is deleted, by its kind: the visitor
// names of a visit, or a strategy lesson's or follow-up's marker.
QString deleteQuestion(const QString &visitorNames);

} // namespace Messages
