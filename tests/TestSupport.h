#pragma once

#include "app/Planner.h"
#include "app/UserInterface.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"

#include <QDir>
#include <QFile>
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

namespace Teachers {
inline const QString Mishal = QStringLiteral("مشعل عيسى الرويلي");   // code 4, mathematics
inline const QString Othman = QStringLiteral("عثمان عطية الحربي");   // code 1
inline const QString Talal = QStringLiteral("طلال راشد الشهراني");   // code 2, reserve at 9 11 31 32
inline const QString TalalG = QStringLiteral("طلال أحمد الغامدي");   // code 3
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
