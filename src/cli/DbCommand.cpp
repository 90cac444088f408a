/*
 * Copies a school's bookings between two stores, each an SQLite file or a PostgreSQL server.
 * runDbCommand() opens both sides as an Endpoint with its own named connection, checks that they
 * differ and that the target may be filled, lets StoreCopy move the rows, then calls finish() on
 * the target. A target file that does not exist yet is built under a temporary name, and only
 * finish() gives it its real one. On the other ways out the temporary file is deleted, at the
 * latest by the destructor.
 */
#include "cli/DbCommand.h"
#include "data/LineBreaks.h"

#include "data/ErrorText.h"
#include "cli/CommandLine.h"
#include "data/ArabicCount.h"
#include "data/PostgresStore.h"
#include "data/SavedFile.h"
#include "data/StoreCopy.h"
#include "data/TextDirection.h"
#include "data/VisitsDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <cstdio>

namespace {

// The texts of this file, under its own context for the translation.
struct DbCommandText
{
    Q_DECLARE_TR_FUNCTIONS(DbCommand)
};

// One side of a copy, opened under a connection of its own.
class Endpoint
{
public:
    Endpoint(const QString &connectionName) : m_connection(connectionName) {}
    ~Endpoint()
    {
        // Does nothing after a successful finish(), which has cleared m_madeFile.
        removeMadeFile(); // a copy that did not finish
        if (QSqlDatabase::contains(m_connection)) {
            // The false keeps database() from opening the connection again just to close it. The
            // handle is gone at the end of this statement, so none made here is still in use when
            // removeDatabase() runs.
            QSqlDatabase::database(m_connection, false).close();
            QSqlDatabase::removeDatabase(m_connection);
        }
    }

    // A server's address, or a file of ours (made when a target is missing).
    bool open(const QString &where, bool target, QString *error)
    {
        if (ServerAddress::isServerUrl(where)) {
            ServerAddress address;
            // Set before parse() is handed the address, so that the school now chosen is already
            // in it.
            address.school = StoreChoice::current().school;
            if (!ServerAddress::parse(where, address, error))
                return false;
            // The school is part of this text because runDbCommand() compares the shown texts: two
            // schools on one server must count as two different places.
            m_shown = address.url() + " (" + address.school + ")";
            return PostgresStore::open(m_connection, address, error);
        }
        const QFileInfo file(where);
        m_shown = isolated(file.absoluteFilePath());
        // A file of zero bytes counts as missing: it is refused as a source, and as a target it is
        // treated like a new file.
        const bool exists = file.exists() && file.size() > 0;
        if (!exists && !target) {
            setError(error, DbCommandText::tr("الملف غير موجود: %1").arg(m_shown));
            return false;
        }
        if (exists && !VisitsDatabase::isFinished(file.absoluteFilePath())) {
            setError(error, DbCommandText::tr("الملف ليس قاعدة بيانات زيارات لهذا البرنامج: %1").arg(m_shown));
            return false;
        }
        // A new file is made aside and put in place once the copy is
        // whole: a copy cut short (killed, a full disk) never leaves a
        // file the program would take for a finished database.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_connection);
        if (!exists) {
            m_finalFile = file.absoluteFilePath();
            // The name stays in the target's folder and carries the process number, so two copies
            // running at once do not write to the same file. For school.sqlite and process 4120 it
            // is school.sqlite.part-4120.
            m_madeFile = m_finalFile + QStringLiteral(".part-%1").arg(QCoreApplication::applicationPid());
            // A leftover of an earlier process with the same number would otherwise be opened as
            // if it were new.
            QFile::remove(m_madeFile);
        }
        db.setDatabaseName(exists ? file.absoluteFilePath() : m_madeFile);
        // The tables are made only in a new file, and only once it is open. When this fails
        // m_madeFile stays set, so the unfinished file is still deleted later.
        if (!db.open() || (!exists && !VisitsDatabase::makeTablesIn(m_connection))) {
            setError(error, DbCommandText::tr("تعذر فتح الملف %1: %2").arg(m_shown, db.lastError().text()));
            return false;
        }
        return true;
    }

    QString connection() const { return m_connection; }
    QString shown() const { return m_shown; }

    // A copy that failed leaves no file of its own making behind.
    void removeMadeFile()
    {
        // Empty for a server, for a file that existed before and after finish(), so none of these
        // can be deleted from here.
        if (m_madeFile.isEmpty())
            return;
        // Closed first, because Windows does not delete a file that is still open.
        QSqlDatabase::database(m_connection, false).close();
        QFile::remove(m_madeFile);
        m_madeFile.clear();
    }

    // After a whole copy: a file made aside takes the target's place.
    bool finish(QString *error)
    {
        // A server or an existing file was written in place, so there is nothing to move.
        if (m_madeFile.isEmpty())
            return true;
        // The connection must be closed before its file is moved. After this the endpoint can no
        // longer be used for queries.
        QSqlDatabase::database(m_connection, false).close();
        if (replaceFile(m_madeFile, m_finalFile)) {
            m_madeFile.clear();
            return true;
        }
        setError(error, DbCommandText::tr("تعذر وضع الملف المنسوخ في مكانه: %1").arg(m_shown));
        removeMadeFile();
        return false;
    }

private:
    QString m_connection;
    QString m_shown;
    QString m_madeFile;  // a new target, made aside
    QString m_finalFile; // where it goes once whole
};

} // namespace

int runDbCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandHelp::tr("Copy a school's bookings between the local file and a PostgreSQL server.\n"
                        "  talvoris db copy --from FILE.sqlite|URL --to FILE.sqlite|URL [--school NAME] [--replace]"));
    const QCommandLineOption from("from", CommandHelp::tr("Where the bookings are now."), "FILE|URL");
    const QCommandLineOption to("to", CommandHelp::tr("Where they go."), "FILE|URL");
    const QCommandLineOption replace("replace",
                                     CommandHelp::tr("Replace a target that already holds bookings or weeks."));
    parser.addOptions({from, to, replace});
    parser.addPositionalArgument("copy", CommandHelp::tr("The one subcommand."));
    if (const std::optional<int> status = parseArguments(parser, arguments))
        return *status;
    // The parser skips the program's name, so the words left must be exactly "db" and "copy"; one
    // word more or less ends with status 2.
    if (parser.positionalArguments() != QStringList{"db", "copy"} || !parser.isSet(from) || !parser.isSet(to))
        return printError(DbCommandText::tr("اكتب الأمر هكذا: talvoris db copy --from مصدر --to هدف"), 2);

    Endpoint source("db-copy-from"), target("db-copy-to");
    QString error;
    // The source is opened first, so a wrong source ends the command before a new target file is
    // made.
    if (!source.open(parser.value(from), false, &error) || !target.open(parser.value(to), true, &error)) {
        target.removeMadeFile();
        return printError(error);
    }
    // Files are compared by absolute path: started in /data, school.sqlite and /data/school.sqlite
    // are the same place.
    if (source.shown() == target.shown())
        return printError(DbCommandText::tr("المصدر والهدف شيء واحد: %1").arg(source.shown()), 2);
    // A negative count means the target could not be read, 0 that it holds nothing to lose. A
    // count above 0 goes on only with --replace.
    const qint64 present = StoreCopy::bookingAndWeekRows(target.connection());
    if (present < 0)
        return printError(DbCommandText::tr("تعذرت قراءة الهدف: %1").arg(target.shown()));
    if (present > 0 && !parser.isSet(replace))
        return printError(
            DbCommandText::tr(
                "في الهدف %1 حجوزات أو أسابيع، فلم يُنسخ شيء. أضف ⁦--replace⁩ "
                "لاستبدالها.")
                .arg(target.shown()));
    qint64 rows = 0;
    QString copyError;
    if (!StoreCopy::copy(source.connection(), target.connection(), &rows, &copyError)) {
        target.removeMadeFile();
        return printError(withCrLf(DbCommandText::tr("تعذر النسخ، ولم يتغير الهدف:\n%1")).arg(copyError));
    }
    // Must come before the message of success: until then a new target exists only under its
    // temporary name.
    if (!target.finish(&copyError))
        return printError(copyError);
    std::printf("%s\n", qPrintable(DbCommandText::tr("نُسخ %1 من %2 إلى %3")
                                       .arg(countOf(rows, Counted::records()), source.shown(), target.shown())));
    return 0;
}
