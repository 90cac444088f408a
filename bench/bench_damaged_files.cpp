// Damaged Access files, as failing disks and interrupted copies leave them:
// every 4 KB page of each shared fixture zeroed in turn, then random bytes
// overwritten (fixed seed). Each read is refused, or gives exactly the clean
// rows ("started"), or gives other rows without a word ("silently changed").
// Target: zero silently changed where rows are lost or added. A byte flipped
// inside a stored value reads as a different value: the format has no
// checksum to tell that from an edit, so those are counted apart.
#include "BenchSupport.h"

#include "data/AccessReader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

struct Counts
{
    int refused = 0, started = 0, rowsChanged = 0, valuesChanged = 0;
};

struct Read
{
    QByteArray digest; // empty: refused
    QList<int> rowCounts;
};

// A digest of every row of the tables and their row counts.
Read readFile(const QString &file, const QStringList &tables, const QString &snapshot)
{
    QFile::remove(snapshot);
    AccessReader reader;
    reader.setTimeLimit(5);
    if (!reader.startCopyToSqlite(file, tables, snapshot) || !reader.finish())
        return {};
    Read read;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fuzz");
        db.setDatabaseName(snapshot);
        db.open();
        QSqlQuery query(db);
        for (const QString &table : tables) {
            query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            int rows = 0;
            while (query.next() && ++rows)
                for (int i = 0; i < query.record().count(); ++i)
                    digest.addData(query.value(i).toString().toUtf8() + '\x1f');
            digest.addData("\x1e");
            read.rowCounts << rows;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fuzz");
    read.digest = digest.result();
    return read;
}

// The counts of the random rounds; zeroedPages gets those of the pages.
Counts fuzz(const QString &fixture, const QStringList &tables, int randomRounds, Counts &zeroedPages)
{
    QTemporaryDir folder;
    const QString snapshot = folder.filePath("snapshot.sqlite");
    const QString damaged = folder.filePath("damaged.mdb");
    QFile source(fixture);
    source.open(QIODevice::ReadOnly);
    const QByteArray clean = source.readAll();
    const Read expected = readFile(fixture, tables, snapshot);
    Counts counts;
    auto judge = [&](const QByteArray &bytes) {
        QFile out(damaged);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.close();
        const Read got = readFile(damaged, tables, snapshot);
        if (got.digest.isEmpty())
            ++counts.refused;
        else if (got.digest == expected.digest)
            ++counts.started;
        else if (got.rowCounts != expected.rowCounts)
            ++counts.rowsChanged;
        else
            ++counts.valuesChanged;
    };
    for (qsizetype page = 1; page * 4096 < clean.size(); ++page) {
        QByteArray bytes = clean;
        bytes.replace(page * 4096, 4096, QByteArray(4096, '\0'));
        judge(bytes);
    }
    zeroedPages = counts;
    counts = {};
    QRandomGenerator random(20261216);
    for (int round = 0; round < randomRounds; ++round) {
        QByteArray bytes = clean;
        const int flips = 1 + int(random.bounded(16));
        for (int i = 0; i < flips; ++i)
            bytes[qsizetype(random.bounded(quint32(bytes.size() - 4096))) + 4096] = char(random.bounded(256));
        judge(bytes);
    }
    return counts;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString shared = QStringLiteral(BENCH_DIR "/../../shared/fixtures");
    const struct
    {
        const char *file;
        QStringList tables;
    } fixtures[] = {
        {"sample/vbwintbl.mdb", {"TECH", "SDBTBNMC", "SDBMNTBC", "SDBSBBDD", "SQD", "SDBBDBDD", "SDBCLBLC"}},
        {"periods8/vbwintbl.mdb", {"TECH", "SDBTBNMC", "SDBMNTBC", "SDBSBBDD", "SQD", "SDBBDBDD", "SDBCLBLC"}},
        {"legacy/zeart.mdb", {"week_code", "zearah", "zearah1", "prt"}},
    };
    int lost = 0;
    auto print = [&](const char *file, const char *kind, const Counts &counts) {
        std::printf("%-22s %-13s refused %4d  started %4d  silently changed: rows %3d, values %3d\n", file, kind,
                    counts.refused, counts.started, counts.rowsChanged, counts.valuesChanged);
        lost += counts.rowsChanged;
    };
    int pageValues = 0;
    for (const auto &fixture : fixtures) {
        QString path = shared + "/" + fixture.file;
        if (!QFile::exists(path))
            path = QStringLiteral(TALVORIS_FIXTURES "/") + fixture.file;
        Counts pages;
        const Counts bytes = fuzz(path, fixture.tables, 200, pages);
        print(fixture.file, "zeroed pages", pages);
        print(fixture.file, "random bytes", bytes);
        pageValues += pages.valuesChanged;
    }
    std::printf(
        "silently changed with rows lost or added: %d; zeroed pages with values changed: %d (target 0 and 0) %s\n",
        lost, pageValues, verdict(lost == 0 && pageValues == 0));
    return benchStatus();
}
