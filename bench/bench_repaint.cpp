// The cost of a full teacher-view repaint (visited teacher and three
// visitors) and of the week view on the large school, with 1 000 and with
// 100 000 stored bookings spread over two terms.
#include "BenchSupport.h"

#include "planning/Planner.h"
#include "data/Schema.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void fillBookings(int count, const QStringList &teachers)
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TimetableDatabase timetable;
    if (!loadLargeSchool(timetable))
        return 1;
    double repaint[2] = {}, week[2] = {};
    const int counts[2] = {1000, 100000};
    for (int run = 0; run < 2; ++run) {
        QTemporaryDir folder;
        VisitsDatabase visits;
        visits.open(folder.path());
        SilentUi ui;
        Planner planner(ui);
        planner.lookups.build();
        planner.startUp();
        fillBookings(counts[run], planner.state.visited.list.names);
        planner.typeWeek("W3");
        const QStringList &names = planner.state.visited.list.names;
        planner.chooseTeacher(TeacherRole::Visited, names[0]);
        planner.chooseTeacher(TeacherRole::FirstVisitor, names[1]);
        planner.chooseTeacher(TeacherRole::SecondVisitor, names[2]);
        planner.chooseTeacher(TeacherRole::ThirdVisitor, names[3]);
        repaint[run] = medianMilliseconds(301, [&] {
            planner.state.grid.clear();
            planner.runOverlays();
        });
        week[run] = medianMilliseconds(301, [&] { planner.showWeek(); });
    }
    std::printf("teacher-view repaint, 1 000 bookings:   %7.3f ms\n", repaint[0]);
    std::printf("teacher-view repaint, 100 000 bookings: %7.3f ms  ratio %.2f (target <= 1.2)\n", repaint[1],
                repaint[1] / repaint[0]);
    std::printf("week view, 1 000 bookings:                          %7.3f ms\n", week[0]);
    std::printf("week view, 100 000 bookings:                        %7.3f ms  ratio %.2f (target <= 1.2)\n", week[1],
                week[1] / week[0]);
    std::printf("frame budget: 16 ms\n");
    return 0;
}
