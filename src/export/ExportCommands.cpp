/*
 * Turns export commands into documents: each one asks TimetableDocuments for pages built from the
 * planner's lookups and timetable key, then hands the result to the sink. The runs over many
 * teachers or classes report progress through a callback from the sink and deliver only when the
 * build returns true. The three class commands share classes() and differ in layout and file name.
 */
#include "export/ExportCommands.h"

#include "app/Planner.h"
#include "export/TimetableDocuments.h"

#include <QDateTime>

ExportCommands::ExportCommands(Planner &planner, UserInterface &ui, DocumentSink &sink)
    : m_planner(planner), m_ui(ui), m_sink(sink)
{
}

void ExportCommands::notice(const QString &text)
{
    m_ui.message({QStringLiteral("تنبيه"), text, MessageRequest::Warning});
}

void ExportCommands::teachers()
{
    Docx::Document document;
    const bool done = TimetableDocuments::teachers(m_planner.lookups, m_planner.timetableKey(), document,
                                                   m_sink.progress(QStringLiteral("جاري تصدير جداول المعلمين")));
    // Ends the progress display before delivery, and also when the build returned false.
    m_sink.finished();
    if (done)
        m_sink.deliver(document, QStringLiteral("جداول المعلمين"));
}

void ExportCommands::visitedTeacher()
{
    const QString name = m_planner.visitedTeacher();
    // Without a chosen teacher there is no timetable to build, so the user gets a warning and
    // nothing is delivered.
    if (name.isEmpty()) {
        notice(QStringLiteral("لم تختار اسم المعلم"));
        return;
    }
    m_sink.deliver(TimetableDocuments::teacher(m_planner.lookups, m_planner.timetableKey(),
                                               m_planner.form.text("Text2"), name),
                   QStringLiteral("جدول المعلم ") + name);
}

void ExportCommands::classes(int form, const QString &name)
{
    Docx::Document document;
    const bool done =
        TimetableDocuments::classes(m_planner.lookups, m_planner.timetableKey(),
                                    TimetableDocuments::ClassForm(form), document,
                                    m_sink.progress(QStringLiteral("جاري تصدير جداول الفصول")));
    m_sink.finished();
    if (done)
        m_sink.deliver(document, name);
}

void ExportCommands::classesFourToPage()
{
    classes(int(TimetableDocuments::ClassForm::FourToPage), QStringLiteral("جداول الفصول"));
}

void ExportCommands::classesFourCopies()
{
    classes(int(TimetableDocuments::ClassForm::FourCopies), QStringLiteral("جداول الفصول نموذج 4×1"));
}

void ExportCommands::classesOneToPage()
{
    classes(int(TimetableDocuments::ClassForm::OneToPage), QStringLiteral("جداول الفصول صفحة لكل فصل"));
}

QString documentFileName(const QString &name, const QDateTime &when)
{
    // Characters that Windows forbids in file names, and control characters, become dashes: "a/b"
    // gives "a-b". The time is written HH.mm for the same reason, as a colon could not stand in
    // the name.
    QString safe;
    for (const QChar c : name)
        safe += QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20 ? QChar('-') : c;
    return safe.simplified() + " " + when.toString("yyyy-MM-dd HH.mm") + ".docx";
}
