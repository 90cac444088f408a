#pragma once

#include "documents/DocxDocument.h"

#include <QDateTime>
#include <QString>
#include <functional>

struct PlanningState;
struct SchoolLookups;
class UserInterface;

// Where a finished document goes: the window saves it and opens it in the
// user's word processor; tests keep it. progress() gives a callback for a
// long export (false: the user cancelled), finished() ends it.
class DocumentSink
{
public:
    virtual ~DocumentSink() = default;
    virtual void deliver(const Docx::Document &document, const QString &name) = 0;
    virtual std::function<bool(int, int)> progress(const QString &label) = 0;
    virtual void finished() {}
    // An iCalendar file: saved and opened in the user's calendar program.
    virtual void deliverCalendar(const QByteArray &ics, const QString &name) = 0;
};

// The export buttons of the main window.
class ExportCommands
{
public:
    ExportCommands(const PlanningState &state, const SchoolLookups &lookups, UserInterface &ui, DocumentSink &sink);

    // Writes the document of that kind (its command-line name) for what
    // the window shows, and hands it to the sink.
    void run(const QString &kindName);

private:
    void notice(const QString &text);
    // The teacher's visits of the term, for his calendar program.
    void calendar(const QString &name);

    const PlanningState &m_state;
    const SchoolLookups &m_lookups;
    UserInterface &m_ui;
    DocumentSink &m_sink;
};

// name with the characters a file system refuses replaced by '-'.
QString safeFileName(const QString &name);

// A file name that says what a document is and when it was made, free of
// characters a file system refuses, with the suffix given (no dot).
QString documentFileName(const QString &name, const QDateTime &when, const QString &suffix = QStringLiteral("docx"));
