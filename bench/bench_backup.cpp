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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    VisitsDatabase visits;
    if (!visits.open(folder.path()) || !fillSchoolBookings(100000)) {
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
    std::printf("backup of 100 000 bookings (300 000 visitor rows, %.1f MB):  %7.3f s  (target < 1 s) %s\n",
                QFileInfo(made).size() / 1e6, backupMs / 1000, verdict(backupMs < 1000));
    std::printf("restore of that backup (a backup before it included):          %7.3f s\n", restoreMs / 1000);
    return benchStatus();
}
