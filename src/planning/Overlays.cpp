// The teacher overlays: the visited teacher's lessons and booking status,
// and each visitor's free lessons, each on a cell property of its own.
#include "planning/Planner.h"

#include "data/Schema.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

const QString kWaitingClass = QStringLiteral("انتظار");
const QString kWaitingSubject = QStringLiteral("001");
const QString kReserveSubject = QStringLiteral("-11");

bool isBookedBackground(Colour background)
{
    return background == Colors::FollowUpBlue || background == Colors::StrategyGrey
           || background == Colors::VisitorsPink;
}

struct VisitorSlot
{
    const char *list, *termCounter, *weekCounter, *codeField;
};

const VisitorSlot kVisitors[] = {
    {"DataCombo2", "Label30", "Label29", "Text8"},
    {"DataCombo3", "Label36", "Label35", "Text9"},
    {"DataCombo4", "Label40", "Label39", "Text10"},
};

} // namespace

void Planner::runOverlays()
{
    dc1();
    dc2();
    dc3();
    dc4();
}

void Planner::loadLessons(const QVariant &teacherCode, ReserveRule rule)
{
    // Entries a teacher's rows do not cover must not keep an earlier
    // teacher's lesson: start from empty entries.
    const int lastColumn = 5 * lookups.periodsPerDay;
    cellData.ensureSize(lastColumn);
    for (int k = 1; k <= lastColumn; ++k)
        cellData[k].clear();

    // No teacher chosen: the scan finds nothing, and needs no index yet.
    if (!teacherCode.toString().trimmed().isEmpty())
        TimetableDatabase::ensureLessonIndex(TimetableDatabase::ByTeacher);
    QSqlQuery query(QSqlDatabase::database(TimetableDatabase::ConnectionName, false));
    query.setForwardOnly(true);
    query.prepare("SELECT SQDCOD, SUBCOD, TBLCOL FROM SDBMNTBC WHERE TBLNDX = ? AND TCHCOD = ? ORDER BY rowid");
    query.addBindValue(timetableKey());
    query.addBindValue(teacherCode.toString().trimmed());
    if (!query.exec())
        return;
    while (query.next()) {
        const int k = query.value(2).toInt();
        if (k < 1 || k > lastColumn)
            continue; // outside the school week; reported once at start
        LessonEntry &entry = cellData[k];
        const QVariant subject = query.value(1);
        const bool reserve = subject.isNull() || subject.toString() == kReserveSubject;
        if (reserve && rule == ReserveRule::AsFree) {
            entry.classText = QVariant();
            entry.subjectValue = QVariant();
            entry.classSet = entry.subjectSet = true;
        } else if (reserve && rule == ReserveRule::AsWaiting) {
            entry.classText = kWaitingClass;
            entry.subjectValue = kWaitingSubject;
            entry.classSet = entry.subjectSet = true;
        } else {
            QString name;
            if (lookups.className(query.value(0), name)) {
                entry.classText = name;
                entry.classSet = true;
            }
            entry.subjectValue = subject;
            entry.subjectSet = true;
        }
    }
}

void Planner::dc1()
{
    // The grid is painted anew: the cell clicked before is no longer what
    // the booking commands would act on.
    dropCellSelection();
    const QString teacher = visitedTeacher();
    if (teacher.isEmpty())
        return;

    QVector<Condition> counted{{Schema::Term, term()},
                               {Schema::VisitedTeacher, teacher},
                               {Schema::TimetableKey, timetableKey()},
                               {Schema::FirstVisitor, Schema::StrategyMarker, Condition::NotEqual},
                               {Schema::FirstVisitor, Schema::FollowUpMarker, Condition::NotEqual}};
    form["Label27"].text = QString::number(countRows(VisitsDatabase::ConnectionName, Schema::Bookings, counted));
    counted << Condition{Schema::Week, week()};
    form["Label28"].text = QString::number(countRows(VisitsDatabase::ConnectionName, Schema::Bookings, counted));

    form["Text2"].text = form.boundValue("DataCombo1").toString();
    loadLessons(form["Text2"].text, ReserveRule::AsFree);

    // One query for the whole week: the kind of the first booking per cell.
    QHash<int, QString> firstBookingNames;
    DataSource bookings(VisitsDatabase::ConnectionName);
    bookings.setSelection(Schema::Bookings, {{Schema::Term, term()},
                                             {Schema::Week, week()},
                                             {Schema::VisitedTeacher, teacher},
                                             {Schema::TimetableKey, timetableKey()}});
    ++bookingQueries;
    bookings.refresh();
    for (; !bookings.atEnd(); bookings.moveNext()) {
        const QVariant cellNumber = bookings.field(Schema::BkCell);
        if (cellNumber.isNull())
            continue; // a booking of no cell is painted nowhere
        const int cell = cellNumber.toInt();
        if (!firstBookingNames.contains(cell))
            firstBookingNames.insert(cell, bookings.field(Schema::BkVisitorNames).toString());
    }

    for (int t = 0; t <= lookups.lastCellIndex; ++t) {
        const int c = test_zp(t, lookups.periodsPerDay);
        if (c < 0)
            continue;
        CellRecord &cell = grid.cells[c];
        const LessonEntry &entry = cellData[t + 1];
        if (!entry.occupied()) {
            cell.text.clear();
            cell.enabled = false;
            continue;
        }
        cell.enabled = true;
        const auto booking = firstBookingNames.constFind(c);
        if (booking == firstBookingNames.constEnd()) {
            cell.text = entry.classText.toString() + "\r\n" + lookups.subjectName(entry.subjectValue);
            cell.background = Colors::WindowBackground;
        } else if (booking.value() == Schema::StrategyMarker) {
            cell.text = QStringLiteral("المعلم لديه استراتيجية");
            cell.background = Colors::StrategyGrey;
        } else if (booking.value() == Schema::FollowUpMarker) {
            cell.text = QStringLiteral("المعلم لديه متابعة ادارية");
            cell.background = Colors::FollowUpBlue;
        } else {
            cell.text = QStringLiteral("المعلم لديه زوار");
            cell.background = Colors::VisitorsPink;
        }
    }
}

void Planner::visitorOverlay(int visitor)
{
    const VisitorSlot &slot = kVisitors[visitor - 1];
    form.disable("Command4");
    if (visitor == 1)
        form["Text2"].text = form.boundValue("DataCombo1").toString();

    const QString name = form.text(slot.list);
    QVector<Condition> counted{{Schema::Term, term()},
                               {Schema::VisitingTeacher, name},
                               {Schema::TimetableKey, timetableKey()}};
    form[slot.termCounter].text =
        QString::number(countRows(VisitsDatabase::ConnectionName, Schema::BookingVisitors, counted));
    counted << Condition{Schema::Week, week()};
    form[slot.weekCounter].text =
        QString::number(countRows(VisitsDatabase::ConnectionName, Schema::BookingVisitors, counted));

    form[slot.codeField].text = form.boundValue(slot.list).toString();
    loadLessons(form[slot.codeField].text, form["Ch1"].checked ? ReserveRule::AsFree : ReserveRule::AsWaiting);

    const bool chosen = !name.isEmpty();
    for (int t = 0; t <= lookups.lastCellIndex; ++t) {
        const int c = test_zp(t, lookups.periodsPerDay);
        if (c < 0)
            continue;
        CellRecord &cell = grid.cells[c];
        const bool busy = cell.text.isEmpty() || cellData[t + 1].occupied();
        if (!busy && !chosen)
            continue;
        switch (visitor) {
        case 1:
            cell.textColour = busy ? Colors::Black : Colors::FreeRed;
            break;
        case 2:
            if (busy) {
                if (!isBookedBackground(cell.background))
                    cell.background = Colors::WindowBackground;
            } else {
                cell.background = isBookedBackground(cell.background) ? Colors::OtherWeekGreen : Colors::FreeThisWeek;
            }
            break;
        case 3:
            cell.flat = !busy;
            break;
        }
    }
}
