#pragma once

// What the benchmarks share: a user interface that answers nothing, and the
// median of repeated timings.
#include "planning/Planner.h"
#include "planning/UserInterface.h"
#include "data/DataSource.h"
#include "data/TimetableDatabase.h"

#include "data/VisitsDatabase.h"
#include "data/WeekGenerator.h"
#include "data/WeeksStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <unistd.h>
#include <sys/wait.h>

extern char **environ;

class SilentUi : public UserInterface
{
public:
    MessageAnswer message(const MessageRequest &) override { return MessageAnswer::Ok; }
    void beep() override {}
};

// "met" or "MISSED", and a miss remembered: a benchmark that misses any of
// its targets ends with status 1 (benchStatus()).
inline bool &anyTargetMissed()
{
    static bool missed = false;
    return missed;
}

inline const char *verdict(bool met)
{
    if (!met)
        anyTargetMissed() = true;
    return met ? "met" : "MISSED";
}

inline int benchStatus()
{
    return anyTargetMissed() ? 1 : 0;
}

inline double medianOf(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The large school every benchmark measures.
inline const QString LargeSchool = QStringLiteral(TALVORIS_FIXTURES "/large/vbwintbl.mdb");

// Reads the large school's timetable; says why on standard error if not.
inline bool loadLargeSchool(TimetableDatabase &timetable)
{
    std::setlocale(LC_NUMERIC, "C");
    if (timetable.load(LargeSchool))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(timetable.errorMessage()));
    return false;
}

// One whole process: its wall time and its peak memory. GNU time starts
// it, so that the peak is the program's own and not the inherited size of
// the benchmark that spawned it.
struct ProcessRun
{
    double milliseconds = 0;
    double cpuMilliseconds = 0; // user and system, all threads
    long peakKilobytes = 0;
    int status = -1;
};

inline ProcessRun runProcess(const QString &program, const QStringList &arguments, const QString &output = {})
{
    const QString peakFile = QDir::temp().filePath(QStringLiteral("talvoris-bench-peak-%1").arg(getpid()));
    QByteArrayList owned{"/usr/bin/time", "-f", "%M %U %S", "-o", peakFile.toLocal8Bit(), program.toLocal8Bit()};
    for (const QString &argument : arguments)
        owned << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &item : owned)
        argv.push_back(item.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray target = output.isEmpty() ? QByteArray("/dev/null") : output.toLocal8Bit();
    posix_spawn_file_actions_addopen(&actions, 1, target.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    ProcessRun run;
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.milliseconds = timer.nsecsElapsed() / 1e6;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        QFile peak(peakFile);
        if (peak.open(QIODevice::ReadOnly)) {
            // The last line holds the figures; a failed command writes a note above it.
            const QList<QByteArray> lines = peak.readAll().trimmed().split('\n');
            const QList<QByteArray> figures = lines.last().simplified().split(' ');
            run.peakKilobytes = figures.value(0).toLong();
            run.cpuMilliseconds = (figures.value(1).toDouble() + figures.value(2).toDouble()) * 1000;
        }
        QFile::remove(peakFile);
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// mdbtools' own read of the tables the program reads, as one process: a
// shell running each mdb-export in turn, wrapped as the program's process
// is (one GNU time around the whole, not one around each).
inline ProcessRun mdbExportFloor(const QString &file, const QStringList &tables)
{
    QString script;
    for (const QString &table : tables)
        script += QStringLiteral("mdb-export \"$1\" %1 >/dev/null && ").arg(table);
    script += QStringLiteral("true");
    return runProcess(QStringLiteral("/bin/sh"), {"-c", script, "sh", file});
}

// A planner started on the large school's timetable (already loaded) and
// our database in folder, as the program starts one.
inline void startPlanner(Planner &planner)
{
    planner.lookups.build();
    planner.startUp();
}

// The large school's timetable, our database in a folder of its own and a
// planner started on them, as most benchmarks begin.
struct PlannedSchool
{
    TimetableDatabase timetable;
    QTemporaryDir folder;
    VisitsDatabase visits;
    SilentUi ui;
    std::unique_ptr<Planner> planner;

    bool open()
    {
        if (!loadLargeSchool(timetable) || !visits.open(folder.path()))
            return false;
        planner = std::make_unique<Planner>(ui);
        startPlanner(*planner);
        return true;
    }
};

// The median time of rounds runs of work, in milliseconds.
inline double medianMilliseconds(int rounds, const std::function<void()> &work)
{
    QVector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    return medianOf(times);
}

// Twelve weeks (or count) of term 1 from 1447/03/07 in the open database,
// as the weeks window generates them; rows gets them. Says why on standard
// error if not.
inline bool addTermWeeks(QVector<WeekRecord> &rows, int count = 12)
{
    WeekGenerator::Request request;
    QString error;
    int added = 0;
    WeeksStore store(VisitsDatabase::ConnectionName);
    if (WeekGenerator::makeRequest("1", "1447/03/07", QString::number(count), "", request, &error)
        && WeekGenerator::place(rows, request, WeekGenerator::ExistingWeeks::Refuse, added, &error) && store.save(rows))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(error + store.errorMessage()));
    return false;
}

// count random bookings of the teachers over two terms and sixteen weeks,
// each with one visitor, in one transaction.
inline void fillBookings(int count, const QStringList &teachers)
{
    QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName);
    QRandomGenerator random(7);
    db.transaction();
    QSqlQuery booking(db), visitor(db);
    booking.prepare("INSERT INTO zearah VALUES (?, ?, 'السبت', '1447/03/02', 'الحصة الاولي', 'c', 's', ?, ?, NULL, "
                    "NULL, ?, 'مدير المدرسة', ?, ?)");
    visitor.prepare("INSERT INTO zearah1 VALUES (?, ?, 'السبت', '1447/03/02', 'الحصة الاولي', 'c', 's', ?, ?, ?, ?)");
    for (int i = 0; i < count; ++i) {
        const QString term = QString::number(1 + random.bounded(2));
        const QString week = QStringLiteral("W%1").arg(1 + random.bounded(16));
        const QString visited = teachers[random.bounded(int(teachers.size()))];
        const QString guest = teachers[random.bounded(int(teachers.size()))];
        const int cell = random.bounded(40);
        const QString key = QStringLiteral("000%1").arg(1 + random.bounded(3));
        for (const QVariant &value : {QVariant(term), QVariant(week), QVariant(visited), QVariant(guest),
                                      QVariant(guest + "\r\n"), QVariant(cell), QVariant(key)})
            booking.addBindValue(value);
        booking.exec();
        for (const QVariant &value :
             {QVariant(term), QVariant(week), QVariant(visited), QVariant(guest), QVariant(cell), QVariant(key)})
            visitor.addBindValue(value);
        visitor.exec();
    }
    db.commit();
}

// count visits of term 1 in timetable "0001", names of several lengths,
// two visitors each: the visit schedule's rows.
inline void fillScheduleBookings(int count)
{
    QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName);
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO zearah VALUES ('1', ?, 'الثلاثاء', ?, 'الحصة الخامسة', 'الثالث/2', 'اللغة العربية', ?, "
                   "?, ?, NULL, ?, 'مدير المدرسة', ?, '0001')");
    for (int i = 0; i < count; ++i) {
        insert.addBindValue(QStringLiteral("W%1").arg(i % 16));
        insert.addBindValue(
            QStringLiteral("1447/%1/%2").arg(3 + i % 4, 2, 10, QChar('0')).arg(1 + i % 29, 2, 10, QChar('0')));
        insert.addBindValue(QStringLiteral("معلم مزار %1").arg(i % 300));
        insert.addBindValue(QStringLiteral("زائر أول %1").arg(i % 97));
        insert.addBindValue(QStringLiteral("زائر ثان %1").arg(i % 89));
        insert.addBindValue(QStringLiteral("زائر أول %1\r\nزائر ثان %2\r\n").arg(i % 97).arg(i % 89));
        insert.addBindValue(i % 40);
        insert.exec();
    }
    db.commit();
}

// Bookings of 40 weeks in the open database, each with its three visitors
// in zearah1, names of real length.
inline bool fillSchoolBookings(int bookings)
{
    return inTransaction(VisitsDatabase::ConnectionName, [&] {
        const QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
        QSqlQuery booking(db), visitor(db);
        booking.prepare("INSERT INTO zearah VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        visitor.prepare("INSERT INTO zearah1 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        const QStringList visitors{QStringLiteral("عثمان عطية الحربي"), QStringLiteral("طلال راشد الشهراني"),
                                   QStringLiteral("طلال أحمد الغامدي")};
        // Spread as a school's are: every week and period, a teacher
        // visited at most once in one period of a week.
        for (int i = 0; i < bookings; ++i) {
            const int cell = i / 40 % 35;
            const QVariantList common{
                QStringLiteral("1"),         QStringLiteral("الاسبوع %1").arg(i % 40 + 1),
                QStringLiteral("الاحد"),     QStringLiteral("1447/03/07"),
                QStringLiteral("07:30"),     QStringLiteral("%1/%2").arg(i % 6 + 1).arg(i % 4 + 1),
                QStringLiteral("الرياضيات"), QStringLiteral("مشعل عيسى الرويلي %1").arg(i / 1400 % 90)};
            QVariantList row = common;
            row << visitors[0] << visitors[1] << visitors[2] << visitors.join(QStringLiteral(" - "))
                << QStringLiteral("المدير") << cell << QStringLiteral("0001");
            for (int c = 0; c < row.size(); ++c)
                booking.bindValue(c, row[c]);
            if (!booking.exec())
                return false;
            for (int v = 0; v < 3; ++v) {
                row = common;
                row << visitors[v] << cell << QStringLiteral("0001");
                for (int c = 0; c < row.size(); ++c)
                    visitor.bindValue(c, row[c]);
                if (!visitor.exec())
                    return false;
            }
        }
        return true;
    });
}
