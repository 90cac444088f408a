// The bookings on a PostgreSQL server of the benchmark's own (as the tests
// start one):
//  - the window's actions on the large school with 10 000 bookings, on the
//    local file and on the server, interleaved rounds (target: the server
//    within 2 times the file);
//  - two to eight copies of the program (processes) booking 500 visits each
//    at once on one school: bookings a second, clashes told to the user,
//    and a query afterwards for any teacher booked twice in one lesson
//    (target: none).
//
//   bench_server [BOOKINGS_PER_CLIENT]
#include "PostgresServer.h"
#include "WindowActions.h"

#include <QApplication>
#include <QProcess>
#include <QSqlError>
#include <cstdio>

namespace {

// Counts what a copy of the program was told.
class CountingUi : public UserInterface
{
public:
    // runClient() takes a beep as one visit booked; the other two count messages.
    int beeps = 0, toldTaken = 0, failures = 0;
    MessageAnswer message(const MessageRequest &request) override
    {
        // The text is tested before the icon, so a lost race counts as told even if its message
        // has the Stop icon. The words must match the program's own message, or clashes are no
        // longer recognised.
        if (request.text.contains(QStringLiteral("حجز زميل لك هذه الحصة قبل لحظات")))
            ++toldTaken;
        else if (request.icon == MessageRequest::Stop)
            ++failures;
        // Answers at once, so a copy never waits for a user.
        return MessageAnswer::Ok;
    }
    void beep() override { ++beeps; }
};

// One copy of the program: books `count` visits of teachers drawn from the
// first sixty, in random weeks and lessons, as a user clicks them.
//   --client PORT SCHOOL SEED COUNT
int runClient(const QStringList &arguments)
{
    // The store must be chosen before the database is opened. Argument 1 is --client itself, so
    // the port is argument 2 and the count argument 5.
    StoreChoice::set(PostgresServer::addressAt(arguments[2].toInt(), arguments[3]));
    TimetableDatabase timetable;
    VisitsDatabase visits;
    if (!loadLargeSchool(timetable) || !visits.open({})) {
        std::fprintf(stderr, "%s\n", qPrintable(visits.errorMessage()));
        return 1;
    }
    CountingUi ui;
    Planner planner(ui);
    startPlanner(planner);
    planner.chooseTerm("1");
    // The seed fixes the draws of a copy, and each copy is given another one.
    QRandomGenerator random(quint32(arguments[4].toUInt()));
    const int count = arguments[5].toInt();
    // All copies draw from the same sixty teachers, so they often want the same person in the same
    // lesson.
    const QStringList names = planner.state.visited.list.names.mid(0, 60);
    const QStringList weeks = planner.state.week.items;
    // The limit ends the loop even when free lessons run out: for 500 visits, after 25 000
    // attempts.
    for (int attempts = 0; ui.beeps < count && attempts < count * 50; ++attempts) {
        planner.chooseWeek(weeks[random.bounded(int(weeks.size()))]);
        planner.chooseTeacher(TeacherRole::Visited, names[random.bounded(int(names.size()))]);
        planner.chooseTeacher(TeacherRole::FirstVisitor, names[random.bounded(int(names.size()))]);
        const int start = random.bounded(WeekGrid::CellCount);
        // Walks once round the grid from a random cell, going on from the last cell to cell 0, and
        // stops at the first one that allows a booking. That ends the attempt whether the visit
        // was booked or a colleague was faster.
        for (int step = 0; step < WeekGrid::CellCount; ++step) {
            const int cell = (start + step) % WeekGrid::CellCount;
            if (!planner.state.grid.cells[cell].enabled)
                continue;
            planner.selectCell(cell);
            if (planner.state.commands.addVisit) {
                planner.addVisit();
                break;
            }
        }
    }
    // concurrentClients() reads these three figures by position, so nothing else may go to
    // standard output; errors go to standard error.
    std::printf("%d %d %d\n", ui.beeps, ui.toldTaken, ui.failures);
    return 0;
}

// Teachers in two bookings of one lesson (as visited or visiting).
long long doubleBooked()
{
    // Uses the connection of whichever store is open, so the caller must have a VisitsDatabase
    // open.
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
    // UNION ALL keeps equal rows, and that is what makes a clash visible: a teacher visited in one
    // booking and visiting in another of the same lesson gives two rows, a group above 1, and adds
    // one to the result. A plain UNION would merge them and report 0.
    const bool read = query.exec(QStringLiteral(R"(
        SELECT count(*) FROM (
            SELECT 1 FROM (
                SELECT "الفصل_الدراسي" AS term, "الاسبوع" AS week, "رقم_الحصة" AS cell, "رقم_الجدول" AS timetable,
                       "اسم_المعلم_المزار" AS teacher FROM zearah
                UNION ALL
                SELECT "الفصل_الدراسي", "الاسبوع", "رقم_الحصة", "رقم_الجدول", "اسم_المعلم_الزائر" FROM zearah1
            ) taken GROUP BY term, week, cell, timetable, teacher HAVING count(*) > 1) twice)"));
    if (!read || !query.next()) {
        std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
        // Not 0, so that a query that could not run misses the target instead of meeting it.
        return -1;
    }
    return query.value(0).toLongLong();
}

void concurrentClients(PostgresServer &server, int perClient)
{
    std::printf("copies of the program booking %d visits each on one school\n", perClient);
    std::printf("%8s %10s %12s %10s %10s %14s\n", "copies", "booked", "bookings/s", "told", "failed", "double-booked");
    for (int clients : {2, 4, 8}) {
        // Each number of copies gets a school of its own, so bookings of the round before do not
        // take up lessons.
        const QString school = QStringLiteral("clients_%1").arg(clients);
        StoreChoice::set(server.address(school));
        {
            // The school and its weeks are stored before any copy starts, as the copies only open
            // what is there.
            VisitsDatabase visits;
            QVector<WeekRecord> weeks;
            if (!visits.open({}) || !visits.replaceLocation(LargeSchool) || !addTermWeeks(weeks))
                return;
        }
        std::vector<std::unique_ptr<QProcess>> processes;
        QElapsedTimer clock;
        // The time includes starting the copies and loading the school in each: 1 000 visits in 20
        // s count as 50 a second.
        clock.start();
        for (int c = 0; c < clients; ++c) {
            processes.push_back(std::make_unique<QProcess>());
            // The copies are this same executable, sent by main() into runClient(). Seeds run from
            // 100 upwards.
            processes.back()->start(QCoreApplication::applicationFilePath(),
                                    {"--client", QString::number(server.address().port), school,
                                     QString::number(100 + c), QString::number(perClient)});
        }
        int booked = 0, told = 0, failed = 0;
        for (auto &process : processes) {
            // Waits without a limit, one copy after another; the clock is read once the slowest
            // has ended.
            process->waitForFinished(-1);
            // value() gives an empty array for a missing figure, so a copy that printed nothing
            // adds zeros.
            const QList<QByteArray> figures = process->readAllStandardOutput().trimmed().split(' ');
            booked += figures.value(0).toInt();
            told += figures.value(1).toInt();
            failed += figures.value(2).toInt();
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        VisitsDatabase visits;
        visits.open({});
        const long long twice = doubleBooked();
        std::printf("%8d %10d %12.1f %10d %10d %14lld  (target 0) %s\n", clients, booked, booked / seconds, told,
                    failed, twice, verdict(twice == 0));
    }
    StoreChoice::set({});
}

void windowActions(PostgresServer &server)
{
    TimetableDatabase timetable;
    if (!loadLargeSchool(timetable))
        return;
    QTemporaryDir folder;
    // The empty address stands for the local file. Index 0 is the file and 1 the server, here and
    // in the times of each action.
    const ServerAddress stores[2] = {{}, server.address("window")};
    QStringList names;
    // Fills both stores with the same number of bookings for the same teachers. The database
    // closes at the end of each pass, before the next store is chosen.
    for (const ServerAddress &store : stores) {
        StoreChoice::set(store);
        VisitsDatabase visits;
        visits.open(folder.path());
        SilentUi ui;
        Planner planner(ui);
        startPlanner(planner);
        names = planner.state.visited.list.names;
        fillBookings(10000, names);
    }
    WindowActions actions;
    const int rounds = 5, repeats = 11;
    for (int round = 0; round < rounds; ++round) {
        for (int store = 0; store < 2; ++store) {
            // The choice takes effect when the database is opened, so each turn sets the store
            // first and opens it anew.
            StoreChoice::set(stores[store]);
            VisitsDatabase visits;
            visits.open(folder.path());
            actions.round(store, names, repeats);
        }
    }
    StoreChoice::set({});
    std::printf("window actions, large school, 10 000 bookings (medians of %d interleaved rounds)\n", rounds);
    std::printf("%-30s %10s %10s %7s\n", "", "file", "server", "ratio");
    for (const WindowActions::Action *action : {&actions.visitor, &actions.click, &actions.week, &actions.back}) {
        const double file = medianOf(action->times[0]), onServer = medianOf(action->times[1]);
        // The server's median over the file's: 6 ms against 4 ms gives 1.50 and meets the target.
        std::printf("%-30s %8.2f ms %7.2f ms %6.2f  (target <= 2) %s\n", action->name, file, onServer, onServer / file,
                    verdict(onServer / file <= 2));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Checked before anything else: a copy needs neither a window system nor a server, and further
    // down it would start a server of its own instead of using its parent's.
    if (argc > 1 && qstrcmp(argv[1], "--client") == 0) {
        QCoreApplication app(argc, argv);
        return runClient(app.arguments());
    }
    // A platform set by the caller is kept; otherwise no display is needed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    PostgresServer server;
    if (!server.usable()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.reason()));
        return 1;
    }
    windowActions(server);
    concurrentClients(server, argc > 1 ? QByteArray(argv[1]).toInt() : 500);
    return benchStatus();
}
