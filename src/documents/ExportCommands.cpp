#include "documents/ExportCommands.h"

#include "planning/Messages.h"
#include "planning/PlanningState.h"
#include "documents/BookingDocuments.h"
#include "documents/TimetableDocuments.h"
#include "documents/VisitCalendar.h"
#include "data/SchoolSettings.h"

#include <QCoreApplication>
#include <QDateTime>

ExportCommands::ExportCommands(const PlanningState &state, const SchoolLookups &lookups, UserInterface &ui,
                               DocumentSink &sink)
    : m_state(state), m_lookups(lookups), m_ui(ui), m_sink(sink)
{
}

void ExportCommands::notice(const QString &text)
{
    Messages::notice(m_ui, text);
}

void ExportCommands::teachers()
{
    Docx::Document document;
    QString error;
    const bool done = TimetableDocuments::teachers(
        m_lookups, m_state.timetableKey, document,
        m_sink.progress(QCoreApplication::translate("ExportCommands", "جارٍ تصدير جداول المعلمين")), &error);
    m_sink.finished();
    if (done)
        m_sink.deliver(document, QCoreApplication::translate("ExportCommands", "جداول المعلمين"));
    else if (!error.isEmpty())
        Messages::failure(m_ui, QCoreApplication::translate("ExportCommands", "لم يُكتب المستند."), error);
}

void ExportCommands::visitedTeacher()
{
    const QString name = m_state.visited.name();
    if (name.isEmpty()) {
        notice(QCoreApplication::translate("ExportCommands", "لم تختار اسم المعلم"));
        return;
    }
    m_sink.deliver(
        TimetableDocuments::teacher(m_lookups, m_state.timetableKey, m_state.visited.code, name),
        QCoreApplication::translate("ExportCommands", "جدول المعلم ") + name);
}

void ExportCommands::classes(int form, const QString &name)
{
    Docx::Document document;
    QString error;
    const bool done = TimetableDocuments::classes(
        m_lookups, m_state.timetableKey, TimetableDocuments::ClassForm(form), document,
        m_sink.progress(QCoreApplication::translate("ExportCommands", "جارٍ تصدير جداول الفصول")), &error);
    m_sink.finished();
    if (done)
        m_sink.deliver(document, name);
    else if (!error.isEmpty())
        Messages::failure(m_ui, QCoreApplication::translate("ExportCommands", "لم يُكتب المستند."), error);
}

void ExportCommands::classesFourToPage()
{
    classes(int(TimetableDocuments::ClassForm::FourToPage),
            QCoreApplication::translate("ExportCommands", "جداول الفصول"));
}

void ExportCommands::classesFourCopies()
{
    classes(int(TimetableDocuments::ClassForm::FourCopies),
            QCoreApplication::translate("ExportCommands", "جداول الفصول نموذج 4×1"));
}

void ExportCommands::classesOneToPage()
{
    classes(int(TimetableDocuments::ClassForm::OneToPage),
            QCoreApplication::translate("ExportCommands", "جداول الفصول صفحة لكل فصل"));
}

static BookingDocuments::Selection selectionOf(const PlanningState &state, const QString &teacher = {})
{
    return {state.term.text, state.timetableKey, state.schoolName, teacher};
}

void ExportCommands::visits()
{
    QString error;
    deliverList(BookingDocuments::visits(selectionOf(m_state), &error), error,
                QCoreApplication::translate("ExportCommands", "جدول الزيارات"));
}

void ExportCommands::visitedTeacherVisits()
{
    const QString name = m_state.visited.name();
    if (name.isEmpty()) {
        notice(QCoreApplication::translate("ExportCommands", "لم تختار اسم المعلم المزار"));
        return;
    }
    QString error;
    deliverList(BookingDocuments::visitedTeacher(selectionOf(m_state, name), &error), error,
                QCoreApplication::translate("ExportCommands", "زيارات المعلم المزار ") + name);
}

void ExportCommands::visitor()
{
    const QString name = m_state.visitors[0].name();
    if (name.isEmpty()) {
        notice(QCoreApplication::translate("ExportCommands", "لم تختار اسم المعلم الزائر"));
        return;
    }
    QString error;
    deliverList(BookingDocuments::visitor(selectionOf(m_state, name), &error), error,
                QCoreApplication::translate("ExportCommands", "زيارات المعلم الزائر ") + name);
}

void ExportCommands::strategies()
{
    QString error;
    deliverList(BookingDocuments::strategies(selectionOf(m_state), &error), error,
                QCoreApplication::translate("ExportCommands", "جدول الاستراتيجيات"));
}

void ExportCommands::followUps()
{
    QString error;
    deliverList(BookingDocuments::followUps(selectionOf(m_state), &error), error,
                QCoreApplication::translate("ExportCommands", "جدول المتابعة الإدارية"));
}

void ExportCommands::visitedTeacherCalendar()
{
    const QString name = m_state.visited.name();
    if (name.isEmpty()) {
        notice(QCoreApplication::translate("ExportCommands", "لم تختار اسم المعلم المزار"));
        return;
    }
    SchoolSettings::Values settings;
    VisitCalendar::Calendar calendar;
    QString error;
    if (SchoolSettings::read(settings, error) && !QTimeZone(settings.timeZone.toUtf8()).isValid())
        error = QCoreApplication::translate("ExportCommands", "المنطقة الزمنية للمدرسة غير معروفة: %1")
                    .arg(settings.timeZone);
    const QTimeZone zone(settings.timeZone.toUtf8());
    if (!error.isEmpty()
        || !VisitCalendar::build(m_state.term.text, m_state.timetableKey, name, zone, calendar, error)) {
        Messages::failure(m_ui, QCoreApplication::translate("ExportCommands", "لم يُكتب التقويم."), error);
        return;
    }
    if (calendar.events.isEmpty() && calendar.skipped.isEmpty()) {
        notice(QCoreApplication::translate("ExportCommands", "لا زيارات للمعلم %1 في الفصل %2")
                   .arg(name, m_state.term.text));
        return;
    }
    if (!calendar.events.isEmpty())
        m_sink.deliverCalendar(ICalendar::write(calendar.events, zone, QDateTime::currentDateTimeUtc()),
                               QCoreApplication::translate("ExportCommands", "تقويم ") + name);
    if (!calendar.skipped.isEmpty())
        notice(QCoreApplication::translate("ExportCommands", "حجوزات لم تُكتب في التقويم:\r\n")
               + calendar.skipped.join(QStringLiteral("\r\n")));
}

void ExportCommands::deliverList(const Docx::Document &document, const QString &error, const QString &name)
{
    if (!error.isEmpty()) {
        Messages::failure(m_ui, QCoreApplication::translate("ExportCommands", "لم يُكتب المستند."), error);
        return;
    }
    m_sink.deliver(document, name);
}

QString safeFileName(const QString &name)
{
    QString safe;
    for (const QChar c : name)
        safe += QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20 ? QChar('-') : c;
    return safe.simplified();
}

QString documentFileName(const QString &name, const QDateTime &when, const QString &suffix)
{
    return safeFileName(name) + " " + when.toString("yyyy-MM-dd HH.mm") + "." + suffix;
}
