/*
 * Turns the recorded state of one grid cell into what is drawn and what is put into words. lookOf
 * is the drawing path: statusText chooses between a visit's outcome and the booking's words, and
 * the second visitor's mark decides whether the status or an overlay supplies the background.
 * describe and visitorsInWords build longer texts on the same helpers. The predicates work from
 * status and marks, not from colours, so a new status has to be placed in statusBackground,
 * bookingText and the predicates alike.
 */
#include "planning/SlotStatus.h"

#include "data/Vocabulary.h"

#include <QCoreApplication>

namespace {

// A teacher-view status and its week-view counterpart share one colour. Unpainted, Empty and
// Lesson take the default, and so would a newly added status until it gets a case here.
Colour statusBackground(SlotStatus status)
{
    switch (status) {
    case SlotStatus::HasVisitors:
    case SlotStatus::WeekVisit: return Colors::VisitorsPink;
    case SlotStatus::HasStrategy:
    case SlotStatus::WeekStrategy: return Colors::StrategyGrey;
    case SlotStatus::HasFollowUp:
    case SlotStatus::WeekFollowUp: return Colors::FollowUpBlue;
    case SlotStatus::WeekShared: return Colors::WeekShared;
    default: return Colors::WindowBackground;
    }
}

// A visit's recorded outcome in words; empty for a cell that is not a
// visit's, or a visit without one.
QString outcomeWords(const CellState &cell)
{
    // WeekShared is turned away as well, so a cell of several bookings shows no single visit's
    // outcome.
    if (cell.status != SlotStatus::HasVisitors && cell.status != SlotStatus::WeekVisit)
        return {};
    switch (cell.outcome) {
    case VisitStatus::Planned: return {};
    case VisitStatus::Done: return QCoreApplication::translate("Grid", "تمت الزيارة");
    case VisitStatus::Missed: return QCoreApplication::translate("Grid", "لم تتم الزيارة");
    case VisitStatus::Postponed: return QCoreApplication::translate("Grid", "أُجّلت الزيارة");
    }
    return {};
}

// The outcome in place of the booking's words, after a mark the eye finds
// at a glance: the cell has room for two short lines, and the booking's
// colour still says it is a visit.
QString outcomeText(const CellState &cell)
{
    const QString words = outcomeWords(cell);
    if (words.isEmpty())
        return {};
    // The last arm means Postponed alone, because Planned has already returned through its empty
    // words. Another outcome given words would also get the pause mark unless it is added here.
    const QChar mark = cell.outcome == VisitStatus::Done     ? QChar(0x2714)  // heavy check mark
                       : cell.outcome == VisitStatus::Missed ? QChar(0x2718)  // heavy ballot x
                                                             : QChar(0x23F8); // pause
    return mark + QLatin1Char(' ') + words;
}

// Words for the status alone; the outcome is left to the callers. A Lesson returns its stored text
// unchanged, with the CR LF between class and subject that visitorsInWords later replaces.
QString bookingText(const CellState &cell)
{
    switch (cell.status) {
    case SlotStatus::Unpainted: return {}; // the window shows the boxes' own caption
    case SlotStatus::Empty: return {};
    case SlotStatus::Lesson: return cell.lesson;
    case SlotStatus::HasVisitors: return QCoreApplication::translate("Grid", "المعلم لديه زوار");
    case SlotStatus::HasStrategy: return QCoreApplication::translate("Grid", "المعلم لديه استراتيجية");
    case SlotStatus::HasFollowUp: return QCoreApplication::translate("Grid", "المعلم لديه متابعة ادارية");
    case SlotStatus::WeekVisit: return QCoreApplication::translate("Grid", "توجد زيارة");
    case SlotStatus::WeekStrategy: return Vocabulary::StrategyMarker;
    case SlotStatus::WeekFollowUp: return Vocabulary::FollowUpMarker;
    case SlotStatus::WeekShared: return QCoreApplication::translate("Grid", "مشتركه");
    }
    return {};
}

QString statusText(const CellState &cell)
{
    // A HasVisitors cell with outcome Done shows the check mark and its words; with Planned the
    // outcome is empty and the booking's words stay.
    const QString outcome = outcomeText(cell);
    return outcome.isEmpty() ? bookingText(cell) : outcome;
}

} // namespace

bool isBooked(SlotStatus status)
{
    // WeekShared is left out although isWeekBooking accepts it: it has a background of its own, so
    // showsBookingColour is false for such a cell.
    return isTeacherBooking(status) || status == SlotStatus::WeekVisit || status == SlotStatus::WeekStrategy
           || status == SlotStatus::WeekFollowUp;
}

bool isTeacherBooking(SlotStatus status)
{
    return status == SlotStatus::HasVisitors || status == SlotStatus::HasStrategy || status == SlotStatus::HasFollowUp;
}

bool isWeekBooking(SlotStatus status)
{
    return status == SlotStatus::WeekVisit || status == SlotStatus::WeekStrategy || status == SlotStatus::WeekFollowUp
           || status == SlotStatus::WeekShared;
}

bool showsBookingColour(const CellState &cell)
{
    // Any mark of the second visitor except None hides the status colour, so the answer can change
    // without the status changing.
    return cell.second == SecondVisitorMark::None && isBooked(cell.status);
}

void CellState::markSecondVisitor(bool free)
{
    // Has to be read before second is overwritten, since it depends on the mark already there. An
    // unmarked WeekVisit cell becomes FreeOtherWeek when he is free; a second free call finds the
    // booking's colour covered and gives FreeThisWeek.
    const bool booked = showsBookingColour(*this);
    if (free)
        second = booked ? SecondVisitorMark::FreeOtherWeek : SecondVisitorMark::FreeThisWeek;
    else
        second = booked ? SecondVisitorMark::None : SecondVisitorMark::Cleared;
}

// Each visitor has a channel of his own, so all three can show at once: the first the text colour,
// the second the background, the third the flat look. For the first and third, None and Busy are
// drawn alike.
CellLook lookOf(const CellState &cell)
{
    CellLook look;
    look.text = statusText(cell);
    look.enabled = cell.enabled;
    look.textColour = cell.first == VisitorMark::Free ? Colors::FreeRed : Colors::Black;
    look.flat = cell.third == VisitorMark::Free;
    switch (cell.second) {
    case SecondVisitorMark::None: look.background = statusBackground(cell.status); break;
    case SecondVisitorMark::FreeThisWeek: look.background = Colors::FreeThisWeek; break;
    case SecondVisitorMark::FreeOtherWeek: look.background = Colors::OtherWeekGreen; break;
    case SecondVisitorMark::Cleared: look.background = Colors::WindowBackground; break;
    }
    return look;
}

// Visitors count from 0, and any number other than 0 or 1 is answered for the third. For the
// second, FreeOtherWeek does not count as free.
bool visitorFree(const CellState &cell, int visitor)
{
    switch (visitor) {
    case 0: return cell.first == VisitorMark::Free;
    case 1: return cell.second == SecondVisitorMark::FreeThisWeek;
    default: return cell.third == VisitorMark::Free;
    }
}

QString describe(const CellState &cell)
{
    QString words;
    switch (cell.status) {
    case SlotStatus::Unpainted:
    case SlotStatus::Empty: words = QCoreApplication::translate("Grid", "لا حصة"); break;
    case SlotStatus::Lesson: words = QCoreApplication::translate("Grid", "حصة غير محجوزة"); break;
    default:
        // The outcome is added after the booking's words here, whereas statusText puts it in their
        // place: a missed WeekVisit reads as the booking, a comma, then the outcome.
        words = bookingText(cell);
        if (const QString outcome = outcomeWords(cell); !outcome.isEmpty())
            words += QCoreApplication::translate("Grid", "، %1").arg(outcome);
        break;
    }
    const QString ordinals[3] = {QCoreApplication::translate("Grid", "الزائر الأول"),
                                 QCoreApplication::translate("Grid", "الزائر الثاني"),
                                 QCoreApplication::translate("Grid", "الزائر الثالث")};
    for (int visitor = 0; visitor < 3; ++visitor)
        if (visitorFree(cell, visitor))
            words += QCoreApplication::translate("Grid", "، %1 متاح").arg(ordinals[visitor]);
    return words;
}

QString visitorsInWords(const CellState &cell, const QStringList &visitorNames)
{
    if (cell.status == SlotStatus::Empty || cell.status == SlotStatus::Unpainted)
        return {};
    // Opens with the text as drawn, outcome mark included, and joins class and subject on one line
    // so that each later line belongs to one visitor.
    QStringList lines{QString(lookOf(cell).text).replace(QStringLiteral("\r\n"), QStringLiteral("، "))};
    const QString ordinals[3] = {QCoreApplication::translate("Grid", "الزائر الأول"),
                                 QCoreApplication::translate("Grid", "الزائر الثاني"),
                                 QCoreApplication::translate("Grid", "الزائر الثالث")};
    for (int visitor = 0; visitor < 3 && visitor < visitorNames.size(); ++visitor) {
        // The position is kept when a name is skipped: with an empty first name, the second
        // visitor is still called the second.
        if (visitorNames[visitor].isEmpty())
            continue;
        QString state = QCoreApplication::translate("Grid", "متاح في هذه الحصة");
        if (!visitorFree(cell, visitor)) {
            // Reached only when the marks do not say free, so BusyReason::None also covers a
            // visitor whose overlay has not spoken, and a second visitor marked FreeOtherWeek.
            switch (cell.busyBecause[visitor]) {
            case BusyReason::Lesson: state = QCoreApplication::translate("Grid", "غير متاح: لديه حصة"); break;
            case BusyReason::ReservePeriod:
                state = QCoreApplication::translate("Grid", "غير متاح: حصة احتياط، وحصص الاحتياط لا تحسب فراغا");
                break;
            case BusyReason::None: state = QCoreApplication::translate("Grid", "غير متاح في هذه الحصة"); break;
            }
        } else if (cell.bookedThere[visitor]) {
            // The marks speak of lessons only; the words say the rest.
            state = QCoreApplication::translate("Grid", "غير متاح: له حجز في هذه الحصة هذا الأسبوع");
        }
        // The three values are filled in by one call, so a percent sign followed by a digit inside
        // a name is not taken for a placeholder.
        lines << QStringLiteral("%1 (%2): %3").arg(ordinals[visitor], visitorNames[visitor], state);
    }
    return lines.join(QLatin1Char('\n'));
}
