/*
 * Rebuilds the state of the term from the databases and then replays the plan on top of it. The
 * stored bookings first fill the set of occupied cells and the visit counters; the planned ones
 * are then tested one after another and added to the same set and counters, so two planned
 * bookings clash just as a planned and a stored one do. The plan must therefore not be in the
 * tables yet, or it would be counted twice. One booking can add several lines to the result.
 */
#pragma once

// An independent check of a term plan: every hard condition, read again
// with SQL from the timetable snapshot and the bookings that stay, not from
// the planner's own data. Shared by the tests and the plan benchmark.
#include "data/Schema.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"
#include "data/Vocabulary.h"
#include "planning/PlanBookings.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

// The conditions a plan's booking rows break, one line each; empty when it
// keeps them all.
inline QStringList planViolations(const QVector<PlanBookings::Booking> &plan, const PlanProblem::Request &request,
                                  int periodsPerDay)
{
    QStringList broken;
    // Both connections must have been added under these names before the call.
    QSqlDatabase timetable = QSqlDatabase::database(TimetableDatabase::ConnectionName);
    QSqlDatabase visits = QSqlDatabase::database(VisitsDatabase::ConnectionName);

    // Keyed by the name as the timetable spells it, untrimmed, so the names in the bookings have
    // to match it exactly.
    QHash<QString, QString> codeOf, specialtyOf;
    QSqlQuery teachers(timetable);
    // The query fails where the table has no TchSpc column. Specialties are then all empty and
    // compare equal, so the specialty condition cannot be broken.
    const bool withSpecialty = teachers.exec("SELECT TchCod, TchNam, TchSpc FROM TECH");
    if (!withSpecialty)
        teachers.exec("SELECT TchCod, TchNam FROM TECH");
    while (teachers.next()) {
        codeOf.insert(teachers.value(1).toString(), teachers.value(0).toString().trimmed());
        specialtyOf.insert(teachers.value(1).toString(), withSpecialty ? teachers.value(2).toString().trimmed() : "");
    }
    // What a teacher has at a position of the week: "" nothing, "reserve" or "lesson".
    auto lessonAt = [&](const QString &name, int cell) {
        QSqlQuery query(timetable);
        query.prepare("SELECT SUBCOD FROM SDBMNTBC WHERE TBLNDX = ? AND trim(TCHCOD) = ? AND TBLCOL = ?");
        query.addBindValue(request.timetableKey);
        query.addBindValue(codeOf.value(name));
        // A cell counts eight places to a day from 0, while TBLCOL counts periodsPerDay to a day
        // from 1. With 7 periods, cell 17 is day 2, place 1, and so column 2 * 7 + 1 + 1 = 16.
        query.addBindValue((cell / 8) * periodsPerDay + cell % 8 + 1);
        query.exec();
        QString found;
        // A position can have several rows. A lesson wins over a reserve in whichever order they
        // come, since a reserve row only fills an empty result.
        while (query.next())
            found = query.value(0).isNull() || query.value(0).toString() == Vocabulary::ReserveSubject
                        ? (found.isEmpty() ? QStringLiteral("reserve") : found)
                        : QStringLiteral("lesson");
        return found;
    };

    // Who is where, and the visits of each week, from the bookings that stay.
    QSet<QString> inCell; // week / cell / name
    // The first two are counted per week and name, received per name over the whole term.
    QHash<QString, int> visitedInWeek, madeInWeek, received;
    QSqlQuery stored(visits);
    stored.prepare(QStringLiteral(R"(SELECT "الاسبوع", "رقم_الحصة", "اسم_المعلم_المزار", "رقم_الجدول",
                                    trim(COALESCE("اسم_الزائر_الاول", '')) FROM zearah WHERE "الفصل_الدراسي" = ?)"));
    stored.addBindValue(request.term);
    stored.exec();
    while (stored.next()) {
        const QString week = stored.value(0).toString(), name = stored.value(2).toString();
        const QString kind = stored.value(4).toString();
        // A booking made under another timetable occupies no cell here, yet it still counts as a
        // visit below.
        if (stored.value(3).toString() == request.timetableKey)
            inCell.insert(week + '/' + stored.value(1).toString() + '/' + name);
        // Rows with one of these markers in place of the first visitor keep the teacher's cell
        // occupied but are not visits received.
        if (kind != Vocabulary::StrategyMarker && kind != Vocabulary::FollowUpMarker) {
            ++visitedInWeek[week + '/' + name];
            ++received[name];
        }
    }
    stored.prepare(QStringLiteral(R"(SELECT "الاسبوع", "رقم_الحصة", "اسم_المعلم_الزائر", "رقم_الجدول" FROM zearah1
                                    WHERE "الفصل_الدراسي" = ?)"));
    stored.addBindValue(request.term);
    stored.exec();
    while (stored.next()) {
        const QString week = stored.value(0).toString(), name = stored.value(2).toString().trimmed();
        if (stored.value(3).toString() == request.timetableKey)
            inCell.insert(week + '/' + stored.value(1).toString() + '/' + name);
        ++madeInWeek[week + '/' + name];
    }
    // Taken before the plan raises the counters, as the limit below depends on what each teacher
    // had already.
    const QHash<QString, int> receivedBefore = received;

    for (const PlanBookings::Booking &booking : plan) {
        const QString week = booking.row[Schema::BkWeek].toString();
        const int cell = booking.row[Schema::BkCell].toInt();
        // The first of the people is the one visited and the rest are the visitors, so the list
        // must not be empty.
        const QString visited = booking.people.first();
        const QString where = week + QStringLiteral(" / ") + QString::number(cell) + QStringLiteral(": ");
        if (lessonAt(visited, cell) != QLatin1String("lesson"))
            broken << where + visited + " has no lesson there";
        if (booking.people.size() - 1 != request.visitorsPerVisit)
            broken << where + "not " + QString::number(request.visitorsPerVisit) + " visitors";
        // Counting and testing in one step reports the booking that goes over the limit, and again
        // each later one.
        if (++visitedInWeek[week + '/' + visited] > 1)
            broken << where + visited + " visited twice in the week";
        // Asked for 2 visits, a teacher with 1 stored may get one more. One with 3 stored is not
        // reported for those, but a single planned visit makes 4 against a limit of 3.
        if (++received[visited] > std::max(request.visitsPerTeacher, receivedBefore.value(visited)))
            broken << where + visited + " receives more visits than asked";
        if (request.notVisited.contains(visited))
            broken << where + visited + " is not to be visited";
        // Covers the visited teacher as well as the visitors, so nobody can be visited and
        // visiting at once or be named twice in a booking.
        for (const QString &name : booking.people) {
            if (!inCell.contains(week + '/' + QString::number(cell) + '/' + name))
                inCell.insert(week + '/' + QString::number(cell) + '/' + name);
            else
                broken << where + name + " is in another booking of that period";
        }
        for (const QString &visitor : booking.people.mid(1)) {
            const QString has = lessonAt(visitor, cell);
            // An empty answer means free; a reserve period counts as free only when the request
            // says so.
            if (has == QLatin1String("lesson") || (has == QLatin1String("reserve") && !request.reservePeriodsFree))
                broken << where + visitor + " is not free";
            if (++madeInWeek[week + '/' + visitor] > request.maxVisitsPerWeek)
                broken << where + visitor + " makes more visits than allowed in the week";
            if (request.notVisiting.contains(visitor))
                broken << where + visitor + " is not to visit";
            if (request.specialty == PlanProblem::Specialty::Required
                && specialtyOf.value(visitor) != specialtyOf.value(visited))
                broken << where + visitor + " is of another specialty";
        }
    }
    return broken;
}
