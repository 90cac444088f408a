/*
 * Turns the name of a document kind into a finished document for the sink, or into a message
 * saying why there is none. run() settles whom the document is about, then sends calendar kinds to
 * calendar() and has the others built from a request filled from the planning state. The members
 * are references, so the state, lookups, interface and sink must outlive the object, and each run
 * reads the state as it stands then. The free functions at the end make file names.
 */
#include "documents/ExportCommands.h"
#include "data/LineBreaks.h"

#include "planning/Messages.h"
#include "planning/PlanningState.h"
#include "documents/DocumentKinds.h"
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

void ExportCommands::run(const QString &kindName)
{
    const DocumentKinds::Kind *kind = DocumentKinds::named(kindName);
    if (!kind)
        return;
    // Whom the document is about: the visited teacher, or the first visitor.
    QString name, code;
    // Only the visited teacher brings a code; for a visitor, or a kind without a teacher, it stays
    // empty.
    if (kind->teacher == DocumentKinds::Teacher::Visitor) {
        name = m_state.visitors[0].name();
    } else if (kind->teacher != DocumentKinds::Teacher::None) {
        name = m_state.visited.name();
        code = m_state.visited.code;
    }
    if (kind->teacher != DocumentKinds::Teacher::None && name.isEmpty()) {
        notice(DocumentKinds::noTeacher(*kind));
        return;
    }
    if (kind->calendar) {
        calendar(name);
        return;
    }
    DocumentKinds::Request request{
        m_lookups, m_state.term.text, m_state.timetableKey, m_state.schoolName, name, code, {}, m_state.week.text, -1};
    // A kind without a label asks for no progress callback, so finished() is called only where
    // progress() was.
    const QString label = DocumentKinds::progressLabel(*kind);
    if (!label.isEmpty())
        request.progress = m_sink.progress(label);
    const DocumentKinds::Built built = kind->build(request);
    if (!label.isEmpty())
        m_sink.finished();
    // The order matters: an error comes first, then a week with nothing booked, and only then is a
    // document delivered. A build that is neither done nor in error ends without a message.
    if (!built.error.isEmpty())
        Messages::failure(m_ui, QCoreApplication::translate("ExportCommands", "لم يُكتب المستند."), built.error);
    else if (built.done && kind->ofAWeek && built.listed && *built.listed == 0)
        notice(QCoreApplication::translate("ExportCommands", "لا زيارات صفية محجوزة في الأسبوع «%1» من الفصل %2")
                   .arg(m_state.week.text, m_state.term.text));
    else if (built.done)
        m_sink.deliver(built.document, DocumentKinds::caption(*kind) + name);
}

void ExportCommands::calendar(const QString &name)
{
    SchoolSettings::Values settings;
    VisitCalendar::Calendar calendar;
    QString error;
    if (SchoolSettings::read(settings, &error) && !QTimeZone(settings.timeZone.toUtf8()).isValid())
        error = QCoreApplication::translate("ExportCommands", "المنطقة الزمنية للمدرسة غير معروفة: %1")
                    .arg(settings.timeZone);
    const QTimeZone zone(settings.timeZone.toUtf8());
    // Once an error is set the build is not tried; a failure of the build itself leaves by the
    // same way.
    if (!error.isEmpty() || !VisitCalendar::build(m_state.term.text, QString(), name, zone, calendar, &error)) {
        Messages::failure(m_ui, QCoreApplication::translate("ExportCommands", "لم يُكتب التقويم."), error);
        return;
    }
    // Skipped bookings alone are enough to go on: no file is delivered then, but they are listed
    // below.
    if (calendar.events.isEmpty() && calendar.skipped.isEmpty()) {
        notice(QCoreApplication::translate("ExportCommands", "لا زيارات للمعلم %1 في الفصل %2")
                   .arg(name, m_state.term.text));
        return;
    }
    if (!calendar.events.isEmpty())
        m_sink.deliverCalendar(ICalendar::write(calendar.events, zone, QDateTime::currentDateTimeUtc()),
                               DocumentKinds::caption(*DocumentKinds::named(QStringLiteral("calendar"))) + name);
    if (!calendar.skipped.isEmpty())
        notice(withCrLf(QCoreApplication::translate("ExportCommands", "حجوزات لم تُكتب في التقويم:\n"))
               + calendar.skipped.join(QStringLiteral("\r\n")));
}

QString safeFileName(const QString &name)
{
    // "lesson: 3/4" becomes "lesson- 3-4". Control characters turn into '-' as well, before
    // simplified() trims and merges the blanks.
    QString safe;
    for (const QChar c : name)
        safe += QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20 ? QChar('-') : c;
    return safe.simplified();
}

QString documentFileName(const QString &name, const QDateTime &when, const QString &suffix)
{
    // Hours and minutes are parted by a dot because Windows refuses a colon in file names. Only
    // name is cleaned; the suffix goes in as given.
    return safeFileName(name) + " " + when.toString("yyyy-MM-dd HH.mm") + "." + suffix;
}
