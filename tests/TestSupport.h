#pragma once

#include "planning/Planner.h"
#include "planning/UserInterface.h"
#include "data/AccessReader.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVector>
#include <memory>

inline QString fixture(const QString &relative)
{
    return QStringLiteral(TALVORIS_FIXTURES) + "/" + relative;
}

// Answers message boxes by script and records what was asked.
class ScriptedUi : public UserInterface
{
public:
    QVector<MessageRequest> messages;
    QVector<MessageAnswer> answers; // taken in order; OK when none is left
    int beeps = 0;

    MessageAnswer message(const MessageRequest &request) override
    {
        messages << request;
        return answers.isEmpty() ? MessageAnswer::Ok : answers.takeFirst();
    }
    void beep() override { ++beeps; }
};

// A data folder with our database (optionally the legacy bookings of the
// sample school imported) and a loaded timetable, and a planner on them.
struct School
{
    QTemporaryDir folder;
    VisitsDatabase visits;
    TimetableDatabase timetable;
    ScriptedUi ui;
    std::unique_ptr<Planner> planner;

    explicit School(const QString &timetableFixture = "sample/vbwintbl.mdb", bool withLegacy = true)
    {
        visits.open(folder.path());
        if (withLegacy)
            visits.importLegacy(fixture("legacy/zeart.mdb"));
        timetable.load(fixture(timetableFixture));
        planner = std::make_unique<Planner>(ui);
        planner->lookups.build();
        planner->startUp();
    }

    Planner &p() { return *planner; }

    // Reads the timetable again from a snapshot file, with a new planner.
    bool reloadTimetable(const QString &snapshotFile)
    {
        planner.reset();
        if (!timetable.loadSnapshot(snapshotFile))
            return false;
        planner = std::make_unique<Planner>(ui);
        planner->lookups.build();
        return planner->startUp();
    }
};

// A timetable snapshot of an Access fixture with SQL edits applied: the
// rows a real school's file may hold that our fixtures lack. Empty on failure.
inline QString editedSnapshot(const QTemporaryDir &folder, const QString &timetableFixture, const QStringList &edits)
{
    const QString snapshot = folder.filePath("edited.sqlite");
    AccessReader reader;
    if (!reader.startCopyToSqlite(fixture(timetableFixture), TimetableDatabase::requiredTables(), snapshot)
        || !reader.finish())
        return {};
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "edited-snapshot");
        db.setDatabaseName(snapshot);
        ok = db.open();
        QSqlQuery query(db);
        for (const QString &edit : edits)
            ok = ok && query.exec(edit) && query.numRowsAffected() > 0;
        db.close();
    }
    QSqlDatabase::removeDatabase("edited-snapshot");
    return ok ? snapshot : QString();
}

// The names of the commands of the clicked cell that are on, in a fixed order.
inline QStringList enabledCellCommands(const CommandStates &commands)
{
    const std::pair<const char *, bool> all[] = {
        {"addVisit", commands.addVisit},
        {"deleteVisit", commands.deleteVisit},
        {"addStrategy", commands.addStrategy},
        {"deleteStrategy", commands.deleteStrategy},
        {"deleteFollowUp", commands.deleteFollowUp},
        {"addFollowUp", commands.addFollowUp},
        {"reassignAdministrator", commands.reassignAdministrator},
    };
    QStringList on;
    for (const auto &[name, enabled] : all)
        if (enabled)
            on << QString::fromLatin1(name);
    return on;
}

namespace Teachers {
inline const QString Mishal = QStringLiteral("مشعل عيسى الرويلي"); // code 4, mathematics
inline const QString Othman = QStringLiteral("عثمان عطية الحربي"); // code 1
inline const QString Talal = QStringLiteral("طلال راشد الشهراني"); // code 2, reserve at 9 11 31 32
inline const QString TalalG = QStringLiteral("طلال أحمد الغامدي"); // code 3
} // namespace Teachers

namespace Weeks {
inline const QString First = QStringLiteral("الاسبوع الاول");
inline const QString Third = QStringLiteral("الاسبوع الثالث");
inline const QString Fourth = QStringLiteral("الاسبوع الرابع");
inline const QString Fifth = QStringLiteral("الاسبوع الخامس");
inline const QString Sixth = QStringLiteral("الاسبوع السادس");
} // namespace Weeks

// CellIndex of a TBLCOL in the sample school (7 periods a day).
inline int sampleCell(int tblcol)
{
    return test_zp(tblcol - 1, 7);
}

// A file system of a few kilobytes of its own, for writes that fill the
// disk; mounted only where the tests may mount (as root, in a container
// that allows it). Unmounted when it goes.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &kilobytes = QStringLiteral("16k"))
    {
        QDir().mkpath(m_folder.filePath("small"));
        m_mounted = QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=" + kilobytes, "tmpfs", path()}) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute("umount", {path()});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;
    bool mounted() const { return m_mounted; }
    QString path() const { return m_folder.filePath("small"); }
    QString filePath(const QString &name) const { return QDir(path()).filePath(name); }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};
