#include "data/TimetableDatabase.h"

#include "data/AccessReader.h"
#include "data/DataSource.h"
#include "data/PrivateFiles.h"
#include "data/TimetableCache.h"
#include "data/TextDirection.h"
#include "data/TimetableFingerprint.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

int s_generation = 0;

// A copy for this process alone: QFile::copy syncs it to the disk, which
// costs a start milliseconds for a file thrown away at the end.
bool copyWithoutSync(const QString &from, const QString &to)
{
    QFile in(from), out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray piece;
    while (!(piece = in.read(1 << 20)).isEmpty())
        if (out.write(piece) != piece.size())
            return false;
    return in.error() == QFileDevice::NoError && out.flush();
}

// Changes when the reader writes its snapshots differently: older copies
// are then not used.
constexpr int SnapshotFormat = 1;

const QHash<QString, QStringList> &requiredColumns()
{
    static const QHash<QString, QStringList> columns{
        {"TECH", {"TchCod", "TchNam"}},
        {"SDBTBNMC", {"TBLNBR", "TBLNAM"}},
        {"SDBMNTBC", {"TBLNDX", "TCHCOD", "SQDCOD", "SUBCOD", "TBLCOL"}},
        {"SDBSBBDD", {"SUBCOD", "SUBNAM"}},
        {"SQD", {"SQDCOD", "SQDNAM"}},
        {"SDBBDBDD", {"sclnam"}},
        {"SDBCLBLC", {"LSNNBR"}},
    };
    return columns;
}

} // namespace

QStringList TimetableDatabase::requiredTables()
{
    return {"TECH", "SDBTBNMC", "SDBMNTBC", "SDBSBBDD", "SQD", "SDBBDBDD", "SDBCLBLC"};
}

TimetableDatabase::TimetableDatabase() = default;

TimetableDatabase::~TimetableDatabase()
{
    close();
}

void TimetableDatabase::close()
{
    if (QSqlDatabase::contains(ConnectionName))
        QSqlDatabase::database(ConnectionName, false).close();
    m_reader.reset();
    m_snapshotFolder.reset();
    m_loaded = false;
}

QString TimetableDatabase::cacheFolderIn(const QString &dataDir)
{
    return QDir(dataDir).filePath(QStringLiteral("cache"));
}

QString TimetableDatabase::cachedSnapshot(const QString &mdbFile)
{
    if (m_cacheFolder.isEmpty())
        return {};
    // The hash of the bytes, the last part of the fingerprint, names the copy.
    m_fingerprint = TimetableFingerprint::current(mdbFile);
    if (m_fingerprint.isEmpty())
        return {};
    return QDir(m_cacheFolder)
        .filePath(QStringLiteral("timetable-%1-%2.sqlite").arg(m_fingerprint.section(':', -1)).arg(SnapshotFormat));
}

void TimetableDatabase::keepInCache(const QString &cached) const
{
    if (!PrivateFiles::makePrivateFolder(m_cacheFolder)
        || !TimetableCache::keep(m_snapshotFolder->filePath("timetable.sqlite"), cached, m_file, m_fingerprint))
        return;
    // One copy is kept: the last one read.
    TimetableCache::removeOthers(m_cacheFolder, cached);
}

bool TimetableDatabase::beginLoad(const QString &mdbFile, const QStringList &tables)
{
    close();
    m_error.clear();
    m_file = mdbFile;
    m_tables = tables;
    m_fromCache = false;
    m_cacheTarget.clear();
    m_cacheUsed.clear();
    m_fingerprint.clear();
    m_snapshotFolder = std::make_unique<QTemporaryDir>();
    if (!m_snapshotFolder->isValid()) {
        m_error = QCoreApplication::translate("TimetableDatabase", "تعذر إنشاء مجلد مؤقت لنسخة قاعدة بيانات المدرسة");
        return false;
    }
    const QStringList all = requiredTables();
    if (std::all_of(tables.cbegin(), tables.cend(), [&](const QString &table) { return all.contains(table); })) {
        const QString cached = cachedSnapshot(mdbFile);
        if (!cached.isEmpty()
            && TimetableCache::take(cached, mdbFile, m_fingerprint, m_snapshotFolder->filePath("timetable.sqlite"))) {
            m_fromCache = true;
            m_cacheUsed = cached;
            m_requestedTables = tables;
            m_tables = all;
            return true;
        }
        if (tables == all)
            m_cacheTarget = cached;
    }
    m_reader = std::make_unique<AccessReader>();
    m_reader->setTimeLimit(m_readerSeconds);
    if (!m_reader->startCopyToSqlite(mdbFile, m_tables, m_snapshotFolder->filePath("timetable.sqlite"))) {
        m_error = m_reader->errorMessage();
        m_reader.reset();
        return false;
    }
    return true;
}

bool TimetableDatabase::finishLoad()
{
    if (m_fromCache && m_snapshotFolder) {
        if (openSnapshot(m_file))
            return true;
        // A sealed copy that still is not a timetable of ours (written by
        // another release): thrown away, and the file read again.
        const QString file = m_file;
        const QStringList tables = m_requestedTables;
        TimetableCache::discard(m_cacheUsed, m_error);
        return beginLoad(file, tables) && finishLoad();
    }
    if (!m_reader)
        return false;
    const std::unique_ptr<AccessReader> reader = std::move(m_reader);
    const QString mdbFile = m_file;
    if (!reader->finish()) {
        m_error = reader->errorMessage();
        return false;
    }
    if (!openSnapshot(mdbFile))
        return false;
    if (!m_cacheTarget.isEmpty())
        keepInCache(m_cacheTarget);
    return true;
}

bool TimetableDatabase::loadSnapshot(const QString &snapshotFile)
{
    close();
    m_error.clear();
    m_file = snapshotFile;
    m_tables = requiredTables();
    m_snapshotFolder = std::make_unique<QTemporaryDir>();
    if (!m_snapshotFolder->isValid()
        || !copyWithoutSync(snapshotFile, m_snapshotFolder->filePath("timetable.sqlite"))) {
        m_error = QCoreApplication::translate("TimetableDatabase", "تعذر إنشاء نسخة قاعدة بيانات المدرسة");
        return false;
    }
    return openSnapshot(snapshotFile);
}

bool TimetableDatabase::openSnapshot(const QString &mdbFile)
{
    const QString snapshot = m_snapshotFolder->filePath("timetable.sqlite");

    QSqlDatabase db = QSqlDatabase::contains(ConnectionName) ? QSqlDatabase::database(ConnectionName, false)
                                                             : QSqlDatabase::addDatabase("QSQLITE", ConnectionName);
    db.setDatabaseName(snapshot);
    if (!db.open()) {
        m_error = QCoreApplication::translate("TimetableDatabase", "تعذر فتح نسخة قاعدة بيانات المدرسة");
        return false;
    }
    for (const QString &table : std::as_const(m_tables)) {
        const QSqlRecord record = db.record(table);
        for (const QString &column : requiredColumns().value(table)) {
            if (record.indexOf(column) < 0) {
                m_error = QCoreApplication::translate("TimetableDatabase",
                                                      "الجدول %1 في قاعدة بيانات المدرسة لا يحتوي على العمود %2: %3")
                              .arg(isolated(table), isolated(column), isolated(mdbFile));
                db.close();
                return false;
            }
        }
    }
    // A private copy, thrown away at the end: its writes need no syncs.
    QSqlQuery pragmas(db);
    pragmas.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    pragmas.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
    pragmas.finish();
    // The timetable list shows the second column of SDBTBNMC.
    if (m_tables.contains("SDBTBNMC") && db.record("SDBTBNMC").fieldName(1) != "TBLNAM") {
        m_error = QCoreApplication::translate("TimetableDatabase", "العمود الثاني من الجدول SDBTBNMC ليس TBLNAM: %1")
                      .arg(isolated(mdbFile));
        db.close();
        return false;
    }
    // Some timetable files keep blanks around the teacher code of a lesson
    // while TECH has the bare code: store it bare, so that every lookup of a
    // teacher's lessons finds them.
    // A kept snapshot was kept trimmed.
    QSqlQuery trim(db);
    if (m_tables.contains("SDBMNTBC") && !m_fromCache
        && !trim.exec("UPDATE SDBMNTBC SET TCHCOD = trim(TCHCOD, ' ' || char(9, 160)) "
                      "WHERE TCHCOD <> trim(TCHCOD, ' ' || char(9, 160))")) {
        m_error = QCoreApplication::translate("TimetableDatabase", "تعذر تجهيز نسخة قاعدة بيانات المدرسة: %1")
                      .arg(trim.lastError().text());
        db.close();
        return false;
    }
    m_loaded = true;
    ++s_generation;
    return true;
}

int TimetableDatabase::generation()
{
    return s_generation;
}

void TimetableDatabase::ensureLessonIndex(LessonIndex index)
{
    // The reader makes the teacher index; the class index, and both for a
    // snapshot from elsewhere, are made here on first use.
    QSqlQuery query(QSqlDatabase::database(ConnectionName, false));
    if (index == ByTeacher)
        query.exec("CREATE INDEX IF NOT EXISTS lessons_teacher ON SDBMNTBC (TBLNDX, TCHCOD)");
    else
        query.exec("CREATE INDEX IF NOT EXISTS lessons_class ON SDBMNTBC (TBLNDX, SQDCOD)");
}
