// A backup of the program's database as `talvoris backup` makes it: the
// online backup of the open connection into the backups folder, then the
// pruning. Target: a database of 100 000 bookings in under a second.
#include "BenchSupport.h"

#include "data/Backups.h"
#include "data/DataSource.h"
#include "data/VisitsDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Bookings of 40 weeks, each with its three visitors in zearah1.
bool fill(int bookings)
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
                << QStringLiteral("المدير") << cell << QStringLiteral("1");
            for (int c = 0; c < row.size(); ++c)
                booking.bindValue(c, row[c]);
            if (!booking.exec())
                return false;
            for (int v = 0; v < 3; ++v) {
                row = common;
                row << visitors[v] << cell << QStringLiteral("1");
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
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    VisitsDatabase visits;
    if (!visits.open(folder.path()) || !fill(100000)) {
        std::fprintf(stderr, "could not build the database\n");
        return 1;
    }
    Backups backups(folder.path());
    QString made;
    bool ok = true;
    const double backupMs = medianMilliseconds(5, [&] { ok = backups.make(QStringLiteral("manual"), &made) && ok; });
    const double restoreMs = medianMilliseconds(3, [&] { ok = backups.restore(made) && ok; });
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(backups.errorMessage()));
        return 1;
    }
    std::printf("backup of 100 000 bookings (300 000 visitor rows, %.1f MB):  %7.3f s  (target < 1 s)\n",
                QFileInfo(made).size() / 1e6, backupMs / 1000);
    std::printf("restore of that backup (a backup before it included):          %7.3f s\n", restoreMs / 1000);
    return 0;
}
