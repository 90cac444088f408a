#include "planning/Messages.h"

#include <QCoreApplication>

namespace Messages {
namespace {

QString title(const char *text)
{
    return QCoreApplication::translate("Messages", text);
}

} // namespace

void notice(UserInterface &ui, const QString &text)
{
    ui.message({title("تنبيه"), text, MessageRequest::Warning});
}

void failure(UserInterface &ui, const QString &text, const QString &detail)
{
    ui.message({title("تنبيه"), detail.isEmpty() ? text : text + QStringLiteral("\r\n") + detail,
                MessageRequest::Warning});
}

void clash(UserInterface &ui, const QString &text)
{
    ui.message({title("تحذير"), text});
}

bool confirm(UserInterface &ui, const QString &text)
{
    return ui.message({title("تحذير"), text, MessageRequest::Stop, MessageRequest::OkCancel}) == MessageAnswer::Ok;
}

} // namespace Messages
