// The bookings on a PostgreSQL server: the same work gives the same rows and
// documents as on the file, copies between the stores, two users booking
// the same cell at once, a stale delete, notices of other users' changes,
// and a server that goes away.
#include "DocxReading.h"
#include "PostgresServer.h"
#include "TestSupport.h"

#include "data/Backups.h"
#include "data/BookingTables.h"
#include "data/ChangeNotices.h"
#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/PostgresStore.h"
#include "data/OutcomeQueries.h"
#include "documents/TermReportDocument.h"
#include "documents/VisitForms.h"
#include "planning/BookingCheck.h"
#include "planning/OutcomeEditor.h"
#include "planning/TermReport.h"
#include "data/StoreCopy.h"
#include "data/WeeksStore.h"
#include "documents/BookingDocuments.h"
#include "documents/DocxWriter.h"
#include "planning/SlotStatus.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QtTest>
#include <cstdio>

namespace {

// Visits in runScenario as second visitor, and stands as the second visited teacher in the race
// between two copies. There he must differ from Teachers::Mishal, so that the two bookings clash
// on the visitor and not on the lesson visited.
const QString Ibrahim = QStringLiteral("إبراهيم حسين الشمري");
// The value passed to selectCell and found in the cell number column is 26, whatever the name
// suggests. Cell24 + 1, used when the server goes away, is therefore cell 27.
const int Cell24 = 26;
// Exit statuses of bookOnce. The value 1 is left for its other endings, so a copy that failed for
// some unrelated reason cannot pass for one that was told of the clash.
constexpr int BookedExit = 0, ToldExit = 3;

// Every row of our tables, in their order, as text.
QStringList dump(const QString &connection)
{
    // Turns a whole store into lines that two stores can be compared by. Tables come in the order
    // BookingTables::names() gives and rows by rowid, so two stores with equal rows in a different
    // order give different dumps.
    QStringList lines;
    for (const QString &table : BookingTables::names()) {
        const QStringList columns = tableColumns(connection, table);
        QStringList quoted;
        for (const QString &column : columns)
            quoted << quoteIdentifier(column);
        // The false keeps database() from opening a closed connection, so the caller must have
        // opened it already, as the tests do for "moved-back" and "copy-back".
        QSqlQuery query(QSqlDatabase::database(connection, false));
        // A table that cannot be read replaces the whole result with one line holding the reason.
        // A comparison then fails with that text on show, where an empty list could look like an
        // empty table.
        if (!query.exec("SELECT " + quoted.join(", ") + " FROM " + table + " ORDER BY rowid"))
            return {"unreadable " + table + ": " + query.lastError().text()};
        while (query.next()) {
            // Each line begins with its table's name and a bar, as in "prt|...". The tests filter
            // on that prefix to count outcome rows and to leave out the location's row, so
            // changing the format breaks them.
            QStringList values{table};
            // A null is written as <null>, because toString() would turn it into an empty string
            // and hide a store that swaps one for the other.
            for (int c = 0; c < columns.size(); ++c)
                values << (query.isNull(c) ? QStringLiteral("<null>") : query.value(c).toString());
            lines << values.join('|');
        }
    }
    return lines;
}

// The first cell where the command comes on for the chosen teachers.
int firstCellWhere(Planner &p, bool CommandStates::*command)
{
    // Works by selecting each cell in turn and stops with the found one still selected, which is
    // what lets the caller run the command straight after. Week, teachers and administrator must
    // be chosen beforehand. When no cell fits, the result is -1 and the last cell stays selected.
    for (int cell = 0; cell < WeekGrid::CellCount; ++cell) {
        p.selectCell(cell);
        if (p.state.commands.*command)
            return cell;
    }
    return -1;
}

// Bookings of every kind, a delete, an administrator reassigned, a week
// renamed and the weeks reordered; then the documents the lists make.
QMap<QString, QByteArray> runScenario(School &school)
{
    // Each step builds on what the earlier ones left, and the order of rows is compared too, so
    // both stores must go through the same steps in the same order. A step that finds no cell is
    // skipped without a word; the caller's count of four beeps shows that none was.
    Planner &p = school.p();
    p.chooseWeek(Weeks::Fifth);
    p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
    p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman);
    p.chooseTeacher(TeacherRole::SecondVisitor, Ibrahim);
    p.chooseTeacher(TeacherRole::ThirdVisitor, Teachers::Talal);
    p.selectCell(Cell24);
    p.addVisit();
    p.chooseWeek(Weeks::Sixth);
    p.chooseTeacher(TeacherRole::Visited, Teachers::Othman);
    // The three visitors chosen for the fifth week would otherwise stay chosen. Othman was the
    // first of them and is now the teacher being visited.
    p.chooseTeacher(TeacherRole::FirstVisitor, {});
    p.chooseTeacher(TeacherRole::SecondVisitor, {});
    p.chooseTeacher(TeacherRole::ThirdVisitor, {});
    if (firstCellWhere(p, &CommandStates::addStrategy) >= 0)
        p.addStrategy();
    p.setAdministrator(QStringLiteral("وكيل المدرسة"));
    p.chooseTeacher(TeacherRole::Visited, Teachers::TalalG);
    if (firstCellWhere(p, &CommandStates::addFollowUp) >= 0)
        p.addFollowUp();
    // The follow-up was booked under the other administrator, so changing the name first gives the
    // reassignment a booking to change.
    p.setAdministrator(QStringLiteral("مدير المدرسة"));
    p.reassignAdministrator();
    // The visit of the fifth week goes again.
    p.chooseWeek(Weeks::Fifth);
    // A delete needs the week, the visited teacher and the cell chosen again, since the steps
    // between moved to the sixth week and to other teachers. The visitors are not chosen again.
    p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
    p.selectCell(Cell24);
    p.deleteVisit();

    // What became of two visits: one done with a form, one missed.
    OutcomeEditor outcome(school.ui);
    // The key names a booking that came with the sample, not one made above. Were it not found,
    // the block would be skipped, and the caller's counts of outcome and answer rows would fall
    // short.
    if (outcome.load({"1", "الاسبوع الاول", 28, "0001", "معاذ حامد البلوي"})) {
        outcome.setStatus(VisitStatus::Done);
        // Visitor 0 gets two answers: 4 for item 1 and "not applicable" for item 3. Both must be
        // stored as rows, for the caller expects two in visit_answers.
        outcome.setAnswer(0, 1, 4);
        outcome.setAnswer(0, 3, NotApplicable);
        outcome.setStrengths(0, QStringLiteral("تنويع الأنشطة"));
        outcome.setAttended(1, false);
        outcome.save();
    }
    // A missed visit carries a reason and no answers, so it adds a row to visit_outcomes and none
    // to visit_answers.
    if (outcome.load({"1", "الاسبوع الثاني", 33, "0001", "مشعل سعود المري"})) {
        outcome.setStatus(VisitStatus::Missed);
        outcome.setReason(MissReason::SchoolActivity);
        outcome.save();
    }

    WeeksStore weeks(VisitsDatabase::ConnectionName);
    QVector<WeekRecord> rows;
    weeks.load(rows);
    rows.last().name += QStringLiteral(" (معدل)");
    // With weeks A, B, C the list is now C', A, B, so rows[1] below is A. The copy made from it
    // goes in at index 2 and gives C', A, added, B: a rename, a move and an insertion in one save.
    rows.move(rows.size() - 1, 0);
    WeekRecord added = rows[1];
    // The copy must not carry the identity of the week it was taken from, or the list would hold
    // two records claiming the same row and week.
    added.rowId = 0;
    added.weekId = {};
    added.name = QStringLiteral("أسبوع مضاف");
    rows.insert(2, added);
    weeks.save(rows);

    // Built after the weeks are saved, so the documents are made from the renamed and reordered
    // list. Errors are not collected here; a document that came out empty or cut short is caught
    // by the caller's floor of 1000 bytes. Only the main part of each package is kept for
    // comparison.
    QMap<QString, QByteArray> documents;
    const BookingDocuments::Selection all{p.term(), p.timetableKey(), p.state.schoolName, {}};
    documents["visits"] = Docx::packageParts(BookingDocuments::visits(all)).value("word/document.xml");
    documents["strategies"] = Docx::packageParts(BookingDocuments::strategies(all)).value("word/document.xml");
    documents["follow-ups"] = Docx::packageParts(BookingDocuments::followUps(all)).value("word/document.xml");
    Docx::Document forms;
    VisitForms::build({p.term(), "الاسبوع الاول", p.timetableKey(), p.state.schoolName, -1}, forms, nullptr, nullptr);
    documents["forms"] = Docx::packageParts(forms).value("word/document.xml");
    TermReport report;
    report.load(p.term(), nullptr);
    documents["term report"] =
        Docx::packageParts(TermReportDocument::build(report, p.state.schoolName, p.term())).value("word/document.xml");
    BookingDocuments::Selection teacher = all;
    teacher.teacher = Teachers::Othman;
    documents["visitor"] = Docx::packageParts(BookingDocuments::visitor(teacher)).value("word/document.xml");
    return documents;
}

// The booking check's findings, a line each, or why it failed.
QStringList checkedProblems(School &school)
{
    // The first line tells a finished check from a failed one. A run with no findings gives just
    // "checked", while a failure gives just its error, so two stores that both failed with the
    // same text are caught by the caller's look at the first line.
    QVector<BookingProblem> problems;
    QString error;
    if (!BookingCheck(school.p().lookups).run({}, problems, &error))
        return {error};
    QStringList lines{QStringLiteral("checked")};
    for (const BookingProblem &problem : std::as_const(problems))
        lines << QStringList{problem.week, problem.day, problem.visitedTeacher, problem.what, problem.visitorNames}
                     .join('|');
    return lines;
}

// Othman visits Mishal's lesson of the fifth week at Cell24.
void bookOthmanToVisitMishal(Planner &p)
{
    // The choices come before the cell, and the cell before the command that acts on it. Nothing
    // here reports whether the booking was stored: callers look at the beeps, the commands offered
    // or the rows. The second and third visitors are left as they were.
    p.chooseWeek(Weeks::Fifth);
    p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
    p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman);
    p.selectCell(Cell24);
    p.addVisit();
}

// A copy of the test program started by a test: books one visit on the
// server and says how it went by its exit status.
//   --book PORT SCHOOL VISITED VISITOR CELL GO_FILE
// It writes a line to standard output once it is at the cell, then waits
// for GO_FILE.
int bookOnce(const QStringList &arguments)
{
    // The store must be chosen before the School is made, because the School opens its database as
    // it is constructed. Index 0 is the program and 1 is "--book", so the port is arguments[2] and
    // the go file arguments[7].
    StoreChoice::set(PostgresServer::addressAt(arguments[2].toInt(), arguments[3]));
    School school("sample/vbwintbl.mdb", false);
    Planner &p = school.p();
    p.chooseWeek(Weeks::Fifth);
    p.chooseTeacher(TeacherRole::Visited, arguments[4]);
    p.chooseTeacher(TeacherRole::FirstVisitor, arguments[5]);
    const int cell = arguments[6].toInt();
    p.selectCell(cell);
    // Leaving before "ready" is printed ends the parent's wait for output at once, and its check
    // fails there instead of at the exit statuses.
    if (!p.state.commands.addVisit)
        return 1;
    std::printf("ready\n");
    // Output to a pipe is held in a buffer. Without the flush the parent would wait for the line
    // while this copy waits for the go file, until the parent's 60 seconds ran out.
    std::fflush(stdout);
    // Both copies check the cell, then wait inside the write for the other.
    while (!QFileInfo::exists(arguments[7]))
        QThread::msleep(5);
    // Holds the write open for 400 ms between its rows. The copies leave the loop above within
    // about 5 ms of each other, so the pause is long enough for the two writes to overlap.
    p.betweenBookingRows = [] { QThread::msleep(400); };
    p.addVisit();
    // One beep means the booking went through. Without it, only the message that a colleague has
    // just booked this lesson counts as the expected refusal; another message, or none, ends in 1.
    if (school.ui.beeps == 1)
        return BookedExit;
    for (const MessageRequest &message : school.ui.messages)
        if (message.text.contains(QStringLiteral("حجز زميل لك هذه الحصة قبل لحظات")))
            return ToldExit;
    return 1;
}

} // namespace

// One server is started for the class, and each test works in a school of its own on it. Tests
// choose the store through StoreChoice and then make a School, which opens the shared connection
// VisitsDatabase::ConnectionName. Since that name is shared, a test that needs two stores in turn
// keeps each School in its own block, so that the first is gone before the second opens.
class ServerStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PostgresServer> m_server;
    // Counted up before use, so the first school ends in _1 and no name comes twice in a run. What
    // a test leaves behind, such as an altered table or a slow trigger, stays in its own school.
    int m_schools = 0;

    // A school of its own on the server for each test.
    ServerAddress freshSchool() { return m_server->address(QStringLiteral("مدرسة_%1").arg(++m_schools)); }

private slots:
    // Runs once, before the tests. A QSKIP here skips every test of the class, so a computer
    // without a usable PostgreSQL reports the reason and no failures.
    void initTestCase()
    {
        m_server = std::make_unique<PostgresServer>();
        if (!m_server->usable())
            QSKIP(qPrintable(m_server->reason()));
    }

    // Runs after each test, failed ones included. The choice of store outlives the test that made
    // it, and tests such as the copy between stores make a School without choosing, counting on
    // the file.
    void cleanup() { StoreChoice::set({}); }

    void sameWorkSameRowsAndDocuments()
    {
        // The results are declared outside the two blocks because each School must be closed
        // before the next one opens under the same connection name.
        QStringList fileRows, serverRows, fileProblems, serverProblems;
        QMap<QString, QByteArray> fileDocuments, serverDocuments;
        {
            School school;
            fileDocuments = runScenario(school);
            fileRows = dump(VisitsDatabase::ConnectionName);
            fileProblems = checkedProblems(school);
            QCOMPARE(school.ui.beeps, 4); // a visit, a strategy lesson, a follow-up, a delete
        }
        StoreChoice::set(freshSchool());
        {
            School school;
            // Were the School to open a file here, both halves would run on the same kind of store
            // and agree without the server being tried.
            QVERIFY2(school.visits.isServer(), qPrintable(school.visits.errorMessage()));
            serverDocuments = runScenario(school);
            serverRows = dump(VisitsDatabase::ConnectionName);
            serverProblems = checkedProblems(school);
            QCOMPARE(school.ui.beeps, 4);
        }
        // Guards the comparison below: two dumps that failed in the same way would be equal too,
        // but they hold one line each, far below 100.
        QVERIFY(fileRows.size() > 100);
        QCOMPARE(fileRows.filter(QRegularExpression("^visit_outcomes\\|")).size(), 2);
        QCOMPARE(fileRows.filter(QRegularExpression("^visit_answers\\|")).size(), 2);
        QCOMPARE(serverRows, fileRows);
        QCOMPARE(fileProblems.value(0), QStringLiteral("checked"));
        QCOMPARE(serverProblems, fileProblems);
        // The names are compared first, so a document missing on one side is reported as such. The
        // loop then uses QVERIFY2 with the name, which says which document differs without
        // printing its XML.
        QCOMPARE(serverDocuments.keys(), fileDocuments.keys());
        for (const QString &kind : fileDocuments.keys()) {
            QVERIFY2(fileDocuments[kind].size() > 1000, qPrintable(kind));
            QVERIFY2(serverDocuments[kind] == fileDocuments[kind], qPrintable(kind));
        }
    }

    // A school's schema of the first version (no outcomes) is brought up to
    // date in place at the next open; on the server too a visit's outcome
    // follows its booking to a renamed week and leaves with it.
    void olderSchemaIsUpgradedAndOutcomesFollowTheirBookings()
    {
        const ServerAddress address = freshSchool();
        StoreChoice::set(address);
        {
            // Makes a school with today's schema, then takes it back to version 1 by hand. The
            // block closes this School, so the one after it has to open the old schema and upgrade
            // it.
            School school;
            QVERIFY2(school.visits.isServer(), qPrintable(school.visits.errorMessage()));
            QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
            // PostgreSQL refuses to drop a function that triggers still use; CASCADE drops those
            // triggers with it. The version is set last, and it is what marks the school as old
            // for the next open.
            for (const char *statement :
                 {"DROP TABLE visit_outcomes", "DROP TABLE visit_visitors", "DROP TABLE visit_answers",
                  "DROP TABLE form_items", "DROP FUNCTION talvoris_outcomes_follow() CASCADE",
                  "UPDATE talvoris_server SET version = '1'"})
                QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
        }
        School school;
        QVERIFY2(school.visits.isServer(), qPrintable(school.visits.errorMessage()));
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(query.exec("SELECT version FROM talvoris_server") && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("2"));
        // The table was dropped above, so finding seven rows shows that the upgrade fills it again
        // and does not just create it.
        QVERIFY(query.exec("SELECT COUNT(*) FROM form_items") && query.next());
        QCOMPARE(query.value(0).toInt(), 7);

        const VisitKey key{"1", "الاسبوع الاول", 28, "0001", "معاذ حامد البلوي"};
        BookedVisit visit;
        bool found = false;
        VisitOutcome outcome;
        QVERIFY(OutcomeQueries::bookedVisit(key, visit, found, nullptr) && found);
        QVERIFY(OutcomeQueries::read(visit, outcome, nullptr));
        outcome.status = VisitStatus::Done;
        outcome.doneDate = visit.date;
        // One answer, 3 for item 1, gives visit_answers a row whose week can be followed through
        // the rename below.
        outcome.visitors[0].answers = {{1, 3}};
        QString error;
        QVERIFY2(OutcomeQueries::write(outcome, &error), qPrintable(error));
        // The rename and the delete below go straight to the bookings table, past the program's
        // own code. Whatever moves or removes the outcome rows must therefore be held in the
        // schema itself, as the upgrade put it back.
        QVERIFY(query.exec(R"(UPDATE zearah SET "الاسبوع" = 'الأول' WHERE "الاسبوع" = 'الاسبوع الاول')"));
        QVERIFY(query.exec("SELECT week, COUNT(*) FROM visit_answers GROUP BY week") && query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("الأول"));
        QVERIFY(query.exec(R"(DELETE FROM zearah WHERE "رقم_الحصة" = 28 AND "الاسبوع" = 'الأول')"));
        // The visit just deleted was the only one given an outcome, so all three tables must be
        // empty, not merely smaller.
        for (const char *table : {"visit_outcomes", "visit_visitors", "visit_answers"}) {
            QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) && query.next());
            QCOMPARE(query.value(0).toInt(), 0);
        }
    }

    void copiesBetweenStoresKeepEveryRowInOrder()
    {
        QTemporaryDir folder;
        School file;
        // The reference for both directions. The School opened a file because no store was chosen,
        // and the server side uses a connection of its own name, so the two are open together.
        const QStringList original = dump(VisitsDatabase::ConnectionName);

        QString error;
        QVERIFY2(PostgresStore::open("copy-server", freshSchool(), &error), qPrintable(error));
        qint64 toServer = 0, toFile = 0;
        QVERIFY2(StoreCopy::copy(VisitsDatabase::ConnectionName, "copy-server", &toServer, &error), qPrintable(error));
        QCOMPARE(dump("copy-server"), original);

        {
            // The target needs its tables before the copy. The block ends the life of this handle,
            // as Qt wants no QSqlDatabase object left for a connection when removeDatabase is
            // called.
            QSqlDatabase back = QSqlDatabase::addDatabase("QSQLITE", "copy-back");
            back.setDatabaseName(folder.filePath("back.sqlite"));
            QVERIFY(back.open() && VisitsDatabase::makeTablesIn("copy-back"));
        }
        QVERIFY2(StoreCopy::copy("copy-server", "copy-back", &toFile, &error), qPrintable(error));
        QCOMPARE(toFile, toServer);
        QCOMPARE(dump("copy-back"), original);

        // A copy that fails half way leaves the target as it was.
        QSqlQuery(QSqlDatabase::database("copy-server")).exec("ALTER TABLE prt ADD COLUMN extra text");
        // Cleared so that the text checked next can only come from this copy. The column just
        // added to the server's prt has no match in the file's table, which is what makes the copy
        // fail.
        error.clear();
        QVERIFY(!StoreCopy::copy("copy-back", "copy-server", nullptr, &error));
        QVERIFY(!error.isEmpty());
        // Every row as it was (the location's row has the added column).
        auto withoutLocation = [](QStringList rows) {
            // With the new column the row that was dumped as prt|x becomes prt|x|<null>, so it can
            // no longer equal the original. Leaving that table out on both sides lets the rest be
            // compared whole.
            rows.removeIf([](const QString &row) { return row.startsWith(QLatin1String("prt|")); });
            return rows;
        };
        QCOMPARE(withoutLocation(dump("copy-server")), withoutLocation(original));
        QSqlDatabase::database("copy-back").close();
        QSqlDatabase::database("copy-server").close();
        QSqlDatabase::removeDatabase("copy-back");
        QSqlDatabase::removeDatabase("copy-server");
    }

    // The command line: a school moves to the server and back with one
    // command each, and its documents come out the same from either store.
    void schoolMovesToTheServerAndBack()
    {
        // The address is only handed to the commands. StoreChoice is not set, so the School in
        // this process stays on its file, which is the source of the first copy.
        const ServerAddress address = freshSchool();
        QTemporaryDir back;
        QStringList original;
        QString folder;
        School school;
        // Comes before the dump because the location is itself a stored row: set later, it would
        // be missing from the list that the copies are compared with.
        QVERIFY(school.visits.replaceLocation(fixture("sample/vbwintbl.mdb")));
        original = dump(VisitsDatabase::ConnectionName);
        folder = school.folder.path();
        const QString file = school.visits.filePath();
        // Runs the real program and returns its exit status. When asked for, the text is standard
        // output followed by standard error, so a caller can look for a message without knowing
        // which of the two it went to.
        const auto talvoris = [](const QStringList &arguments, QString *out = nullptr) {
            QProcess process;
            process.start(TALVORIS_APP_PATH, arguments);
            process.waitForFinished(60000);
            if (out)
                *out = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
            return process.exitCode();
        };
        const QStringList server{"--school", address.school};
        QString said;
        QCOMPARE(talvoris(QStringList{"db", "copy", "--from", file, "--to", address.url()} + server, &said), 0);
        QVERIFY2(said.contains(QStringLiteral("نُسخ")), qPrintable(said));
        // A second copy would replace what is there: only when asked.
        QCOMPARE(talvoris(QStringList{"db", "copy", "--from", file, "--to", address.url()} + server, &said), 1);
        // The refusal has to name the option that allows the copy, as well as end with status 1.
        QVERIFY(said.contains("--replace"));
        QCOMPARE(
            talvoris(QStringList{"db", "copy", "--from", address.url(), "--to", back.filePath("back.sqlite")} + server),
            0);
        {
            // Opened here because dump does not open a connection by itself. The block drops the
            // handle before the connection is removed.
            QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "moved-back");
            copy.setDatabaseName(back.filePath("back.sqlite"));
            QVERIFY(copy.open());
        }
        QCOMPARE(dump("moved-back"), original);
        QSqlDatabase::database("moved-back").close();
        QSqlDatabase::removeDatabase("moved-back");

        // The list ends with "--output" on purpose: each call below appends its file name as the
        // next argument, so nothing may be added after it.
        const QStringList visits{"export", "visits", "--term", "1", "--data-dir", folder, "--force", "--output"};
        QCOMPARE(talvoris(visits + QStringList{back.filePath("file.docx")}), 0);
        QCOMPARE(talvoris(visits + QStringList{back.filePath("server.docx"), "--database", address.url()} + server), 0);
        // A file that cannot be opened gives an empty array. Two missing files would compare
        // equal, so the size is checked before the comparison.
        const auto documentXml = [&back](const QString &name) {
            QFile file(back.filePath(name));
            return file.open(QIODevice::ReadOnly) ? unzipPackage(file.readAll()).value("word/document.xml")
                                                  : QByteArray();
        };
        QVERIFY(documentXml("file.docx").size() > 1000);
        QCOMPARE(documentXml("server.docx"), documentXml("file.docx"));
    }

    // The sample school never reaches the server: it lives in a file of its own.
    void demoStaysOffTheServer()
    {
        const ServerAddress address = freshSchool();
        QTemporaryDir folder;
        QProcess demo;
        // The function is called on the spot to build the environment. The offscreen platform lets
        // the window be drawn and saved as a picture on a computer without a display.
        demo.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("QT_QPA_PLATFORM", "offscreen");
            return environment;
        }());
        demo.start(TALVORIS_APP_PATH, {"--demo", "--database", address.url(), "--school", address.school,
                                       "--screenshot", folder.filePath("demo.png")});
        QVERIFY(demo.waitForFinished(60000));
        QCOMPARE(demo.exitCode(), 0);
        QString error;
        // Looks through the server's default address and not the school's own, because opening a
        // school on the server creates it, and the schema whose absence is being checked would
        // then exist.
        QVERIFY2(PostgresStore::open("looking", m_server->address(), &error), qPrintable(error));
        {
            QSqlQuery schemas(QSqlDatabase::database("looking"));
            schemas.prepare("SELECT count(*) FROM information_schema.schemata WHERE schema_name = ?");
            schemas.addBindValue(address.school);
            QVERIFY(schemas.exec() && schemas.next());
            QCOMPARE(schemas.value(0).toInt(), 0);
        }
        QSqlDatabase::database("looking").close();
        QSqlDatabase::removeDatabase("looking");
    }

    void backupOfAServerRestoresOnEitherStore()
    {
        StoreChoice::set(freshSchool());
        QStringList before;
        // Declared outside the block so that the backup is still there once the first School is
        // gone.
        QTemporaryDir kept;
        const QString backup = kept.filePath("backup.sqlite");
        {
            School school;
            before = dump(VisitsDatabase::ConnectionName);
            Backups backups(school.folder.path());
            QString made;
            QVERIFY2(backups.make(QStringLiteral("manual"), &made), qPrintable(backups.errorMessage()));
            QVERIFY(QFile::copy(made, backup));
            // The list must report the number of bookings in the backup, so this runs before the
            // delete below, while the database still holds the same rows.
            QCOMPARE(backups.list().first().bookings, countRows(VisitsDatabase::ConnectionName, Schema::Bookings, {}));
            // Empties the bookings so that the restore has something to put back. Without it the
            // dump would match even if restore did nothing.
            QVERIFY(QSqlQuery(QSqlDatabase::database(VisitsDatabase::ConnectionName)).exec("DELETE FROM zearah"));
            QVERIFY2(backups.restore(backup), qPrintable(backups.errorMessage()));
            QCOMPARE(dump(VisitsDatabase::ConnectionName), before);
        }
        // The same file restores on the file too.
        StoreChoice::set({});
        // The backup made from a server is now restored into a file store, and must give the very
        // rows dumped from the server.
        School file("sample/vbwintbl.mdb", false);
        Backups backups(file.folder.path());
        QVERIFY2(backups.restore(backup), qPrintable(backups.errorMessage()));
        QCOMPARE(dump(VisitsDatabase::ConnectionName), before);
    }

    // On a server, safety backups go to this computer's data folder, from
    // the window and from a command alike, never to the working folder.
    void safetyBackupsOfAServerGoToTheDataFolder()
    {
        const ServerAddress address = freshSchool();
        StoreChoice::set(address);
        School school;
        // Deleting every booking from the window must leave exactly one backup in the School's
        // data folder, even though the bookings themselves are on the server.
        school.p().deleteAllBookings();
        QCOMPARE(Backups(school.folder.path()).list().size(), 1);

        // Two separate folders, so that a backup written to a relative path would land in the
        // working folder and be seen there. The check below wants that folder entirely empty and
        // one backup in the other.
        QTemporaryDir working, data;
        QProcess process;
        process.setWorkingDirectory(working.path());
        process.start(TALVORIS_APP_PATH,
                      {"weeks", "generate", "--term", "1", "--start", "1447/03/07", "--count", "4", "--replace",
                       "--data-dir", data.path(), "--database", address.url(), "--school", address.school});
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        QVERIFY(QDir(working.path()).isEmpty());
        QCOMPARE(Backups(data.path()).list().size(), 1);
    }

    void twoUsersBookingOneVisitorIntoOneCell()
    {
        const ServerAddress address = freshSchool();
        StoreChoice::set(address);
        int cell = -1;
        {
            // Puts the sample's bookings on the server and makes sure the cell can be booked at
            // all, without booking it. The block closes this School before the two copies start.
            School school; // the school's bookings, on the server
            Planner &p = school.p();
            p.chooseWeek(Weeks::Fifth);
            p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
            p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman);
            p.selectCell(Cell24);
            QVERIFY(p.state.commands.addVisit);
            cell = Cell24;
        }
        QTemporaryDir folder;
        const QString go = folder.filePath("go");
        QProcess first, second;
        // Starts this same test program twice; main sends "--book" to bookOnce. Visitor and cell
        // are the same for both and only the visited teacher differs, so the clash can only be
        // about Othman being in two places.
        for (auto [process, visited] : {std::pair{&first, Teachers::Mishal}, std::pair{&second, Ibrahim}})
            process->start(QCoreApplication::applicationFilePath(),
                           {"--book", QString::number(address.port), address.school, visited, Teachers::Othman,
                            QString::number(cell), go});
        // Both at the cell, however long their starts take.
        for (QProcess *process : {&first, &second})
            QVERIFY2(process->waitForReadyRead(60000), process->readAllStandardError().constData());
        // The file's existence is the signal, its content does not matter. It is made only after
        // both copies have printed their line, so a slow start of one does not let the other
        // finish first.
        QFile(go).open(QIODevice::WriteOnly);
        QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
        // Either copy may win, so 0 and 3 are accepted in both orders. Two zeros would mean a
        // double booking, and a 1 that a copy failed in some other way.
        const QList<int> outcomes{first.exitCode(), second.exitCode()};
        QVERIFY2(outcomes.contains(BookedExit) && outcomes.contains(ToldExit),
                 qPrintable(QStringLiteral("%1 %2 %3").arg(outcomes[0]).arg(outcomes[1]) + first.readAllStandardError()
                            + second.readAllStandardError()));

        School school;
        // One row for Othman in this cell shows that the losing copy left nothing behind, besides
        // having been told.
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::BookingVisitors,
                           {{Schema::Week, Weeks::Fifth},
                            {Schema::CellNumber, cell},
                            {Schema::VisitingTeacher, Teachers::Othman}}),
                 1);
    }

    void staleDeleteIsRefusedAndSaid()
    {
        StoreChoice::set(freshSchool());
        School school;
        Planner &p = school.p();
        bookOthmanToVisitMishal(p);
        // Selecting the cell again after the booking shows the stored visit, and that is the state
        // the delete will later be held against.
        p.selectCell(Cell24);
        QVERIFY(p.state.commands.deleteVisit);
        const int before = countRows(VisitsDatabase::ConnectionName, Schema::Bookings, {});

        // Another user changes the booking after this one saw it.
        QString error;
        QVERIFY2(PostgresStore::open("other-user", StoreChoice::current(), &error), qPrintable(error));
        // Changes the subject only. The row stays in the same week and cell, so a delete that
        // looked for those alone would still find it; the refusal has to come from noticing that
        // the content changed.
        QSqlQuery other(QSqlDatabase::database("other-user"));
        QVERIFY(other.exec(QStringLiteral(R"(UPDATE zearah SET "المادة" = 'تغيرت' WHERE "رقم_الحصة" = %1
                                             AND "الاسبوع" = '%2')")
                               .arg(Cell24)
                               .arg(Weeks::Fifth)));
        QSqlDatabase::database("other-user").close();
        QSqlDatabase::removeDatabase("other-user");

        // Cleared so that the last message can only be the one about the delete.
        school.ui.messages.clear();
        p.deleteVisit();
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::Bookings, {}), before);
        QVERIFY(!school.ui.messages.isEmpty());
        QVERIFY2(school.ui.messages.last().text.contains(QStringLiteral("تغير هذا السجل")),
                 qPrintable(school.ui.messages.last().text));
    }

    void anotherUsersChangeIsNoticed()
    {
        StoreChoice::set(freshSchool());
        School school;
        ChangeNotices notices;
        // Listens on the connection the program writes with. That is what allows its own changes
        // to be told apart from those made through another connection.
        QVERIFY(notices.listen(VisitsDatabase::ConnectionName, StoreChoice::current().channel()));
        QSignalSpy told(&notices, &ChangeNotices::changedElsewhere);
        // Our own change is not news.
        QVERIFY(school.visits.replaceLocation(fixture("sample/vbwintbl.mdb")));
        // qWait keeps the event loop running, so a notice that had been sent would arrive within
        // the 300 ms. A plain sleep would let the check pass without proving anything.
        QTest::qWait(300);
        QCOMPARE(told.size(), 0);

        QString error;
        QVERIFY2(PostgresStore::open("other-user", StoreChoice::current(), &error), qPrintable(error));
        // A bare statement on another connection, with none of the program's booking code
        // involved, must be enough to raise the notice.
        QVERIFY(QSqlQuery(QSqlDatabase::database("other-user")).exec("DELETE FROM zearah1"));
        QSqlDatabase::database("other-user").close();
        QSqlDatabase::removeDatabase("other-user");
        // One change may bring more than one notice, so at least one is asked for. The wait ends
        // with the first and gives up after five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(told.size() >= 1, 5000);
        QVERIFY(school.p().changedByAnotherCopy());
    }

    void serverGoingAwayLosesNothingCommitted()
    {
        StoreChoice::set(freshSchool());
        School school;
        Planner &p = school.p();
        bookOthmanToVisitMishal(p);
        QCOMPARE(school.ui.beeps, 1);
        // Counted while the server still runs; it is the number that must be found again after the
        // restart.
        const int committed = countRows(VisitsDatabase::ConnectionName, Schema::Bookings, {});

        // The server is shared by the class, so it has to be started again below for the tests
        // that follow.
        m_server->stop();
        p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Talal);
        p.selectCell(Cell24 + 1);
        school.ui.messages.clear();
        p.addStrategy();
        // Still the one beep of the first booking: the attempt without a server must not sound
        // like a success.
        QCOMPARE(school.ui.beeps, 1);
        QVERIFY(!school.ui.messages.isEmpty());
        QVERIFY2(school.ui.messages.last().text.contains(QStringLiteral("انقطع الاتصال")),
                 qPrintable(school.ui.messages.last().text));

        QVERIFY(m_server->start());
        // Opens the school afresh, since the connection the School held was lost with the server.
        // The count then reads what the server kept.
        VisitsDatabase again;
        QVERIFY2(again.openServer(StoreChoice::current()), qPrintable(again.errorMessage()));
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::Bookings, {}), committed);
    }

    // The line to the server breaks while it commits a booking: the user is
    // told the outcome was not known and then, connected again, which it
    // was (here: not stored, as the server rolled it back).
    void lostCommitIsToldAndThenChecked()
    {
        const ServerAddress address = freshSchool();
        StoreChoice::set(address);
        School school;
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        // A visitor row waits two seconds at the commit: the time to cut the line.
        QVERIFY(query.exec("CREATE FUNCTION slow_commit() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$ BEGIN PERFORM pg_sleep(2); RETURN NULL; END $$"));
        // Deferred to the end of the transaction, the trigger runs inside COMMIT and not at the
        // insert. The two-second sleep therefore holds the commit itself open, the only moment at
        // which its outcome is unknown to the program.
        QVERIFY(query.exec("CREATE CONSTRAINT TRIGGER slow_commit AFTER INSERT ON zearah1 DEFERRABLE INITIALLY "
                           "DEFERRED FOR EACH ROW EXECUTE FUNCTION slow_commit()"));
        // The cut needs a thread of its own because the booking below blocks this one. It also
        // needs its own connection, as Qt allows a connection to be used only in the thread that
        // made it.
        std::unique_ptr<QThread> cutter(QThread::create([address] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "cutter");
                db.setHostName(address.host);
                db.setPort(address.port);
                db.setUserName(address.user);
                db.setDatabaseName(address.database);
                // The booking's COMMIT, found as soon as it runs, is cut.
                if (db.open()) {
                    QSqlQuery cut(db);
                    // Looks every 25 ms for up to 400 tries, about ten seconds in all. The COMMIT
                    // lasts two seconds, so it is met many times over; the first row that comes
                    // back means a connection was told to end, and the loop stops.
                    for (int tries = 0; tries < 400; ++tries) {
                        if (cut.exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE state = 'active' "
                                     "AND query LIKE 'COMMIT%' AND pid <> pg_backend_pid()")
                            && cut.next())
                            break;
                        QThread::msleep(25);
                    }
                }
            }
            // Comes after the inner block, where the database and query objects have already been
            // destroyed.
            QSqlDatabase::removeDatabase("cutter");
        }));
        // Started before the booking, so that it is already looking when the COMMIT begins.
        cutter->start();
        school.ui.messages.clear();
        bookOthmanToVisitMishal(school.p());
        // The thread must have ended before the checks, which may return early and destroy the
        // QThread object.
        cutter->wait();
        QVERIFY(!school.ui.messages.isEmpty());
        const QString said = school.ui.messages.last().text;
        // Both sentences are looked for in the same last message: first that the saving could not
        // be confirmed, then what was found once connected again.
        QVERIFY2(said.contains(QStringLiteral("لم يتأكد البرنامج من حفظ الحجز")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("تبيّن أن الحجز لم يُحفظ")), qPrintable(said));
        // No row for Othman in the whole fifth week, whatever the cell, so the second sentence of
        // the message agrees with what is stored.
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::BookingVisitors,
                           {{Schema::Week, Weeks::Fifth}, {Schema::VisitingTeacher, Teachers::Othman}}),
                 0);
    }

    void addressesAreCheckedAndNeverHoldAPassword()
    {
        struct Case
        {
            QString url;
            bool valid;
        };
        // Port and user may be left out and the short scheme postgres is accepted. A password in
        // the address, a missing database name and another kind of server are refused.
        for (const Case &c :
             {Case{"postgresql://deputy@db.school.local:5433/district", true},
              Case{"postgres://db.school.local/district", true}, Case{"postgresql://deputy:secret@db/district", false},
              Case{"postgresql://db", false}, Case{"mysql://db/x", false}}) {
            ServerAddress address;
            QString error;
            QCOMPARE(ServerAddress::parse(c.url, address, &error), c.valid);
            // An error about an address must not repeat the password in it, since messages are
            // shown and may be logged.
            QVERIFY(!error.contains("secret"));
            if (c.valid)
                QVERIFY(!address.url().isEmpty());
        }
        ServerAddress address;
        QString error;
        QVERIFY(ServerAddress::parse("postgresql://deputy@db:5433/district", address, &error));
        QCOMPARE(address.port, 5433);
        QCOMPARE(address.database, QStringLiteral("district"));
        // A server on this computer's socket: no host.
        QVERIFY(ServerAddress::parse("postgresql://deputy@/district", address, &error));
        // An empty host has to survive being written out again; dropping it must not change the
        // form of the address.
        QCOMPARE(address.url(), QStringLiteral("postgresql://deputy@/district"));
        QVERIFY(ServerAddress::isValidSchool(QStringLiteral("ثانوية_الملك_فهد"), &error));
        QVERIFY(ServerAddress::isValidSchool(QStringLiteral("public"), &error));
        // The server's own schemas, and names search_path reads as another.
        for (const char *reserved : {"pg_catalog", "PG_temp", "information_schema", "Information_Schema", "$user"})
            QVERIFY2(!ServerAddress::isValidSchool(QString::fromLatin1(reserved), &error), reserved);

        // Written and read back the same: an IPv6 host, names that need
        // encoding, libpq's options; options that hold a secret or that
        // libpq does not know are refused, never dropped.
        for (const char *url : {"postgresql://talvoris@[::1]:5433/district",
                                "postgresql://%D9%85%D8%AF%D9%8A%D8%B1@db.school.local:5432/%D8%A3%20b",
                                "postgresql://deputy@db:5432/x?sslmode=require&connect_timeout=10"}) {
            ServerAddress read;
            QVERIFY2(ServerAddress::parse(QString::fromLatin1(url), read, &error), qPrintable(error));
            // The text must come back letter for letter, which fixes the percent encoding, the
            // brackets round the IPv6 host and the order of the options. Parsing it once more then
            // shows that the parts survive too.
            QCOMPARE(read.url(), QString::fromLatin1(url));
            ServerAddress again;
            QVERIFY(ServerAddress::parse(read.url(), again, &error));
            QCOMPARE(again.host, read.host);
            QCOMPARE(again.options, read.options);
        }
        QVERIFY(ServerAddress::parse("postgresql://deputy@db/x?sslmode=verify-full&sslrootcert=/etc/a%20b.crt", address,
                                     &error));
        // The %20 of the address is decoded to a space, and each value is put in quotes. Without
        // them libpq would end the path at the space and take b.crt for the next setting.
        QCOMPARE(address.connectionOptions(), QStringLiteral("sslmode='verify-full' sslrootcert='/etc/a b.crt'"));
        for (const char *refused :
             {"postgresql://deputy@db/x?password=secret", "postgresql://deputy@db/x?sslpassword=secret",
              "postgresql://deputy@db/x?bogus=1"}) {
            QVERIFY2(!ServerAddress::parse(QString::fromLatin1(refused), address, &error), refused);
            // The refusal may name the option but must not show its value.
            QVERIFY(!error.contains("secret"));
        }
    }

    // A computer set up for a server that cannot read its saved address
    // (an IPv6 address as an earlier release saved it) stops with a
    // message; it never opens a local file instead.
    void unreadableSavedAddressStopsTheStart()
    {
        QTemporaryDir folder;
        {
            // This is where the program looks once XDG_CONFIG_HOME points to the config folder.
            // The block matters: QSettings writes its file at the latest when destroyed, and the
            // program must find it at its start.
            QSettings settings(folder.filePath("config/Talvoris/Talvoris.conf"), QSettings::IniFormat);
            // Without brackets round ::1 there is no telling where the host ends and the port
            // begins, which is why the address cannot be read.
            settings.setValue("database/url", "postgresql://talvoris@::1:5432/postgres");
        }
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CONFIG_HOME", folder.filePath("config"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TALVORIS_APP_PATH),
                      {"--data-dir", folder.filePath("data"), "--screenshot", folder.filePath("shot.png")});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 2);
        QVERIFY2(QString::fromUtf8(program.readAllStandardError()).contains(QStringLiteral("لا يُقرأ")), "no message");
        // The exit status and message are not enough: a local database made on the way would show
        // that the program had started on an empty file.
        QVERIFY(!QFileInfo::exists(folder.filePath("data/talvoris.sqlite")));
    }

    // The address's options reach libpq: a server without TLS refuses a
    // connection that requires it.
    void connectionOptionsAreHonoured()
    {
        ServerAddress address = freshSchool();
        address.options = {{"sslmode", "require"}};
        VisitsDatabase visits;
        QVERIFY(!visits.openServer(address));
        QVERIFY2(visits.errorMessage().contains("SSL", Qt::CaseInsensitive), qPrintable(visits.errorMessage()));
        // The same address with TLS turned off does open, so the failure above came from the
        // option. The second option has a space in its value and only works if it is quoted on its
        // way to libpq.
        address.options = {{"sslmode", "disable"}, {"application_name", "talvoris test"}};
        QVERIFY2(visits.openServer(address), qPrintable(visits.errorMessage()));
    }

    // A school made by the program gives other roles no rights; a role
    // that lacks a right the program needs is told which, and the grant
    // that gives it.
    void schoolsArePrivateAndMissingRightsAreNamed()
    {
        // The owner makes the school and sets up the role in the block below. It is closed before
        // the role connects, as both use the same connection name.
        const ServerAddress address = freshSchool();
        {
            VisitsDatabase visits;
            QVERIFY2(visits.openServer(address), qPrintable(visits.errorMessage()));
            QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
            // Roles belong to the whole server and not to one school, so one left by an earlier
            // run would make the CREATE fail.
            QVERIFY(query.exec("DROP ROLE IF EXISTS deputy"));
            QVERIFY(query.exec("CREATE ROLE deputy LOGIN"));
            // Asked before any grant is made, so the answer shows what the program itself gives
            // other roles on a new school: nothing.
            query.prepare("SELECT has_schema_privilege('deputy', ?, 'USAGE')");
            query.addBindValue(address.school);
            QVERIFY(query.exec() && query.next());
            QVERIFY(!query.value(0).toBool());
            const QString schema = quoteIdentifier(address.school);
            QVERIFY(query.exec("GRANT USAGE ON SCHEMA " + schema + " TO deputy"));
            QVERIFY(
                query.exec("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + schema + " TO deputy"));
            QVERIFY(query.exec("GRANT USAGE ON ALL SEQUENCES IN SCHEMA " + schema + " TO deputy"));
            // The grants above give the role what it needs, and this takes one right back. Exactly
            // one is then missing, and the message can be checked for that very table.
            QVERIFY(query.exec("REVOKE SELECT ON " + schema + ".week_code FROM deputy"));
        }
        ServerAddress deputy = address;
        deputy.user = "deputy";
        VisitsDatabase visits;
        QVERIFY(!visits.openServer(deputy));
        // The message must hold a statement ready to run, with the school's name quoted as an
        // identifier.
        QVERIFY2(visits.errorMessage().contains("GRANT SELECT ON " + quoteIdentifier(address.school) + ".week_code"),
                 qPrintable(visits.errorMessage()));
        // A new school where the role may not make one.
        deputy.school = QStringLiteral("مدرسة_جديدة");
        // This school does not exist yet, so opening it would create a schema. That needs a right
        // on the database, which the grants inside the other school do not give.
        QVERIFY(!visits.openServer(deputy));
        QVERIFY2(visits.errorMessage().contains("GRANT CREATE ON DATABASE"), qPrintable(visits.errorMessage()));
    }
};

int main(int argc, char **argv)
{
    // Handled before Qt Test sees the command line, which would reject an option it does not know.
    // The names are taken from app.arguments() and not from argv, so Arabic ones arrive already
    // decoded.
    if (argc > 1 && qstrcmp(argv[1], "--book") == 0) {
        QCoreApplication app(argc, argv);
        return bookOnce(app.arguments());
    }
    QGuiApplication app(argc, argv); // documents measure their words
    ServerStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_server_store.moc"
