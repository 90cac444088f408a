// Checking every booking against the timetable: the large school with
// 100 000 bookings of its own teachers over eighteen weeks, in random
// periods (so that most break something: the worst case for the output).
// In the process, the check itself; as whole processes, `talvoris check`
// against a plain program that reads and writes out every row of the
// bookings and their visitors. Targets: at most twice that program's
// time, at most 64 MB.
#include "BenchSupport.h"

#include "data/TimetableQueries.h"
#include "planning/BookingCheck.h"
#include "planning/Planner.h"

#include <QCoreApplication>

namespace {

// count bookings of term 1 in the open database: the weeks' names, real
// teachers visited and visiting (two each), random periods.
bool fillCheckedBookings(int count, const QStringList &teachers, const QVector<WeekRecord> &weeks)
{
    return inTransaction(VisitsDatabase::ConnectionName, [&] {
        const QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
        QSqlQuery booking(db), visitor(db);
        booking.prepare("INSERT INTO zearah VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        visitor.prepare("INSERT INTO zearah1 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        QRandomGenerator random(7);
        for (int i = 0; i < count; ++i) {
            const QString visited = teachers[random.bounded(int(teachers.size()))];
            const QString first = teachers[random.bounded(int(teachers.size()))];
            const QString second = teachers[random.bounded(int(teachers.size()))];
            const int cell = random.bounded(40);
            const QVariantList common{QStringLiteral("1"),
                                      weeks[random.bounded(int(weeks.size()))].name,
                                      QStringLiteral("الاحد"),
                                      QStringLiteral("1447/03/08"),
                                      QStringLiteral("الحصة الاولي"),
                                      QStringLiteral("الثالث/2"),
                                      QStringLiteral("اللغة العربية"),
                                      visited};
            QVariantList row = common;
            row << first << second << QVariant() << first + "\r\n" + second + "\r\n"
                << QStringLiteral("مدير المدرسة") << cell << QStringLiteral("1");
            for (int c = 0; c < row.size(); ++c)
                booking.bindValue(c, row[c]);
            if (!booking.exec())
                return false;
            for (const QString &name : {first, second}) {
                row = common;
                row << name << cell << QStringLiteral("1");
                for (int c = 0; c < row.size(); ++c)
                    visitor.bindValue(c, row[c]);
                if (!visitor.exec())
                    return false;
            }
        }
        return true;
    });
}

} // namespace

int main(int argc, char **argv)
{
    // The program is started once with a picture of its window, to store
    // the timetable's location: without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    PlannedSchool school;
    if (!school.open())
        return 1;
    Planner &planner = *school.planner;
    QVector<WeekRecord> weeks;
    QVector<TimetableQueries::Named> named;
    QString error;
    if (!addTermWeeks(weeks, 18) || !TimetableQueries::teachers(named, &error))
        return 1;
    QStringList teachers;
    for (const TimetableQueries::Named &teacher : named)
        teachers << teacher.name;
    if (!fillCheckedBookings(100000, teachers, weeks))
        return 1;
    qint64 found = 0;
    const double inProcess = medianMilliseconds(3, [&] {
        found = 0;
        BookingCheck(planner.lookups)
            .run(
                {}, [&](const BookingProblem &) { ++found; }, &error);
    });

    // The same bookings in a data folder of their own, for the command.
    QTemporaryDir data;
    runProcess(QStringLiteral(TALVORIS_APP_PATH),
               {"--data-dir", data.path(), "--timetable-db", LargeSchool, "--screenshot", data.filePath("s.png")});
    {
        VisitsDatabase visits;
        QVector<WeekRecord> again;
        if (!visits.open(data.path()) || !addTermWeeks(again, 18) || !fillCheckedBookings(100000, teachers, again))
            return 1;
    }
    const QString file = QDir(data.path()).filePath(VisitsDatabase::FileName);
    QVector<double> floorTimes, checkTimes;
    long peak = 0;
    for (int round = 0; round < 5; ++round) {
        floorTimes << runProcess(QStringLiteral(ROWS_FLOOR_PATH), {file}).milliseconds;
        const ProcessRun check = runProcess(QStringLiteral(TALVORIS_APP_PATH), {"check", "--data-dir", data.path()});
        checkTimes << check.milliseconds;
        if (check.status != 1) {
            std::fprintf(stderr, "talvoris check ended with status %d\n", check.status);
            return 1;
        }
        peak = std::max(peak, check.peakKilobytes);
    }
    const double floor = medianOf(floorTimes), whole = medianOf(checkTimes);
    std::printf("booking check, 100 000 bookings (%lld problems): in the process %.1f ms\n",
                static_cast<long long>(found), inProcess);
    std::printf("talvoris check as a process: %.1f ms, %ld MB; every row read and written out: %.1f ms "
                "(ratio %.2f; targets <= 2, <= 64 MB): %s\n",
                whole, peak / 1024, floor, whole / floor, verdict(whole / floor <= 2 && peak / 1024 <= 64));
    return error.isEmpty() ? benchStatus() : 1;
}
