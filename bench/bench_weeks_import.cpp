// Importing weeks from CSV as `talvoris weeks import` does: read the file,
// check every week, write them in one transaction. Target: 100 000 weeks in
// under a second, and cost growing linearly with the rows.
#include "BenchSupport.h"

#include "data/VisitsDatabase.h"
#include "data/WeekRules.h"
#include "data/WeeksCsv.h"
#include "data/WeeksStore.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Weeks of 50 terms, each named by its number within the term.
QVector<WeekRecord> weeks(int count)
{
    QVector<WeekRecord> rows;
    for (int i = 0; i < count; ++i) {
        WeekRecord week;
        week.term = QString::number(i % 50 + 1);
        week.name = QStringLiteral("الاسبوع %1").arg(i / 50 + 1);
        week.dates = {"7", "3", "1447", "11", "3", "1447"};
        rows << week;
    }
    return rows;
}

double importSeconds(int count)
{
    QTemporaryDir folder;
    VisitsDatabase visits;
    if (!visits.open(folder.path()))
        return -1;
    const QString csv = folder.filePath("weeks.csv");
    QString error;
    WeeksCsv::writeFile(csv, weeks(count), &error);
    QElapsedTimer timer;
    timer.start();
    QVector<WeekRecord> imported;
    if (!WeeksCsv::readFile(csv, imported, &error))
        return -1;
    WeeksStore store(VisitsDatabase::ConnectionName);
    QVector<WeekRecord> rows;
    store.load(rows);
    QSet<QString> fileTerms;
    for (const WeekRecord &week : imported)
        fileTerms.insert(WeekRules::termKey(week.term));
    rows.removeIf([&](const WeekRecord &row) { return fileTerms.contains(WeekRules::termKey(row.term)); });
    rows += imported;
    if (!store.save(rows)) {
        std::fprintf(stderr, "%s\n", qPrintable(store.errorMessage()));
        return -1;
    }
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const double small = importSeconds(8000);
    const double large = importSeconds(100000);
    std::printf("weeks import, 8 000 rows:    %7.3f s\n", small);
    std::printf("weeks import, 100 000 rows:  %7.3f s  (target < 1 s) %s  per-row ratio %.2f (linear: about 1)\n",
                large, verdict(large >= 0 && large < 1), (large / 100000) / (small / 8000));
    return small < 0 || large < 0 ? 1 : benchStatus();
}
