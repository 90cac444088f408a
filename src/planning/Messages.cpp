/*
 * Builds the planning screen's message boxes and passes them to the UserInterface it is given. The
 * functions differ in title, icon and buttons; those that ask return true only for Ok, so every
 * other answer means no. deleteQuestion only makes the text, for a caller to show.
 */
#include "planning/Messages.h"
#include "data/LineBreaks.h"

#include "data/Vocabulary.h"

#include <QCoreApplication>

namespace Messages {
namespace {

// The literals reach this function through a variable, so callers wrap them in QT_TRANSLATE_NOOP
// for the translation tools to find. The context there must match the one used here.
QString title(const char *text)
{
    return QCoreApplication::translate("Messages", text);
}

} // namespace

void notice(UserInterface &ui, const QString &text)
{
    ui.message({title(QT_TRANSLATE_NOOP("Messages", "تنبيه")), text, MessageRequest::Warning});
}

void information(UserInterface &ui, const QString &text)
{
    ui.message({title(QT_TRANSLATE_NOOP("Messages", "تنبيه")), text, MessageRequest::Information});
}

void failure(UserInterface &ui, const QString &text, const QString &detail)
{
    ui.message({title(QT_TRANSLATE_NOOP("Messages", "تنبيه")),
                detail.isEmpty() ? text : text + QStringLiteral("\r\n") + detail, MessageRequest::Warning});
}

void clash(UserInterface &ui, const QString &text)
{
    ui.message({title(QT_TRANSLATE_NOOP("Messages", "تحذير")), text});
}

bool confirm(UserInterface &ui, const QString &text)
{
    return ui.message(
               {title(QT_TRANSLATE_NOOP("Messages", "تحذير")), text, MessageRequest::Stop, MessageRequest::OkCancel})
           == MessageAnswer::Ok;
}

// Same box as confirm(), but Cancel is the default, so pressing Enter at once does not agree.
bool confirmDangerous(UserInterface &ui, const QString &text)
{
    MessageRequest request{title(QT_TRANSLATE_NOOP("Messages", "تحذير")), text, MessageRequest::Stop,
                           MessageRequest::OkCancel};
    request.cancelByDefault = true;
    return ui.message(request) == MessageAnswer::Ok;
}

bool ask(UserInterface &ui, const QString &text)
{
    return ui.message(
               {title(QT_TRANSLATE_NOOP("Messages", "تحذير")), text, MessageRequest::Warning, MessageRequest::OkCancel})
           == MessageAnswer::Ok;
}

// The whole string must equal a marker; anything else, an empty one included, gets the question
// for a visit.
QString deleteQuestion(const QString &visitorNames)
{
    if (visitorNames == Vocabulary::StrategyMarker)
        return withCrLf(
            QCoreApplication::translate("Messages", "سوف يقوم البرنامج بحذف هذه \nالاسترتيجية هل أنت متأكد من ذلك"));
    if (visitorNames == Vocabulary::FollowUpMarker)
        return withCrLf(QCoreApplication::translate(
            "Messages", "سوف يقوم البرنامج بحذف هذه \nالمتابعة الادارية هل أنت متأكد من ذلك"));
    return withCrLf(
        QCoreApplication::translate("Messages", "سوف يقوم البرنامج بحذف هذه \nالزيـارة هل أنت متأكد من ذلك"));
}

} // namespace Messages
