#pragma once

#include <atomic>

#include "data/Store.h"

class SqliteFile;

// Our tables in the SQLite file of the data folder (VisitsDatabase opens it).
class SqliteStore : public Store
{
public:
    // Marks a database this program finished making: a file without it is
    // a first start that was cut short, and is made again.
    static constexpr int ApplicationId = 0x54414C56; // "TALV"

    // Makes our tables and indexes, where missing, in the file open as db,
    // and marks it finished. busy tells whether another program held the
    // file.
    static bool makeTables(const QSqlDatabase &db, bool *busy = nullptr);

    // The objects of a file that a file of ours does not hold: tables
    // other than ours and SQLite's own, views, triggers other than ours
    // word for word; indexes of our tables are ours. Names, as "type name".
    // A file with any is refused: a trigger or view would act on the rows
    // after a restore.
    static QStringList strangeObjects(const SqliteFile &file);
    // Copies the database file `source` into the empty file `emptyTarget`
    // through connections of its own, a few pages at a time, so that the
    // program's own writes are never held up for long (a write between two
    // steps starts the copy again). Stops when cancelled becomes true.
    static CopyFailure copyFile(const QString &source, const QString &emptyTarget, const std::atomic<bool> *cancelled);

    QString beginWrite() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QString beginSnapshot() const override { return QStringLiteral("BEGIN"); }
    // A second copy waits for the write lock within the busy timeout: no
    // transaction is refused for another.
    bool isConcurrencyFailure(const QString &) const override { return false; }
    using Store::isConcurrencyFailure;
    QString distinctList(const QString &quotedColumn) const override;
    QString asNumber(const QString &expression, bool notBlank = false) const override;
    bool hasRowIdColumn() const override { return false; }
    bool continueRowNumbers(const QSqlDatabase &, const QString &) const override { return true; }
    qint64 changeCounter(const QSqlDatabase &db) const override;
    QString changeMark(const QSqlDatabase &db) const override;
    bool subscribe(const QSqlDatabase &, const QString &) const override { return false; }
    bool inUnfinishedChange(const QSqlDatabase &db) const override;
    // Page by page through SQLite's backup, a writer in another program
    // waited out for a few seconds.
    CopyFailure backUpInto(const QSqlDatabase &db, const QString &emptyFile, QString *error) const override;
    // Row by row through SQLite's own statements, no value converted.
    bool replaceRowsFrom(const QSqlDatabase &db, const QString &backupFile, QString *error) const override;
    // A write that failed on a full disk leaves its journal for the next
    // read to play back: one read now does it.
    void recoverAfterFailedWrite(const QSqlDatabase &db) const override;
    // The same file, waiting up to a minute for another program's write.
    bool openAnother(const QSqlDatabase &db, const QString &name, QString *error) const override;
    QStringList lockOthersOut() const override { return {}; }
};
