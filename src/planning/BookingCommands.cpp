#include "planning/BookingCommands.h"
#include "data/LineBreaks.h"

#include "data/ErrorText.h"
#include "data/ArabicCount.h"
#include "data/Backups.h"
#include "data/ExclusiveChange.h"
#include "data/PostgresStore.h"
#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/Store.h"
#include "data/StoredText.h"
#include "data/VisitsDatabase.h"
#include "data/Vocabulary.h"
#include "planning/Messages.h"
#include "planning/PlanningState.h"
#include "planning/SafetyBackup.h"
#include "planning/ScreenSources.h"
#include "planning/TermAndWeek.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The texts of this file, under its own context for the translation.
struct BookingCommandsText
{
    Q_DECLARE_TR_FUNCTIONS(BookingCommands)
};

} // namespace

QVector<QVariant> BookingCommands::bookingBase() const
{
    const BookingDetails &details = m_state.details;
    return {m_state.term.text,
            m_state.week.text,
            details.day,
            StoredText::field(details.date),
            details.period,
            StoredText::field(details.className),
            StoredText::field(details.subject),
            m_state.visited.name()};
}

bool BookingCommands::takenMeanwhile(const QVector<QVariant> &visitorNames, bool &taken, QString *error)
{
    // The teachers the booking occupies in the cell: the visited teacher and
    // the visitors (a strategy lesson's or follow-up's marker is no one).
    QVector<QVariant> people{m_state.visited.name()};
    for (const QVariant &name : visitorNames)
        if (name.toString() != Vocabulary::StrategyMarker && name.toString() != Vocabulary::FollowUpMarker)
            people << name;
    const QString in = " IN (" + QStringList(people.size(), QStringLiteral("?")).join(", ") + ")";
    const QString where = " WHERE " + quoteIdentifier(Schema::Term) + " = ? AND " + quoteIdentifier(Schema::Week)
                          + " = ? AND " + quoteIdentifier(Schema::CellNumber) + " = ? AND "
                          + quoteIdentifier(Schema::TimetableKey) + " = ? AND ";
    taken = false;
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    for (const QString &sql :
         {"SELECT COUNT(*) FROM " + Schema::Bookings + where + quoteIdentifier(Schema::VisitedTeacher) + in,
          "SELECT COUNT(*) FROM " + Schema::BookingVisitors + where + quoteIdentifier(Schema::VisitingTeacher) + in}) {
        if (!query.prepare(sql)) {
            setError(error, query.lastError().text());
            noteFailure(query.lastError());
            return false;
        }
        for (const QVariant &value :
             QVector<QVariant>{m_state.term.text, m_state.week.text, m_state.selectedCell, m_state.timetableKey}
                 + people)
            query.addBindValue(value);
        if (!query.exec() || !query.next()) {
            setError(error, query.lastError().text());
            noteFailure(query.lastError());
            return false;
        }
        taken = taken || query.value(0).toLongLong() > 0;
    }
    return true;
}

bool BookingCommands::administratorTakenMeanwhile(bool &taken, QString *error)
{
    const int followUps = countRows(VisitsDatabase::ConnectionName, Schema::Bookings, administratorFollowUps());
    taken = followUps > 0;
    if (followUps < 0)
        setError(error, BookingCommandsText::tr("تعذر التحقق من متابعات الإداري في هذه الحصة."));
    return followUps >= 0;
}

QVector<Condition> BookingCommands::administratorFollowUps() const
{
    return {{Schema::Term, m_state.term.text},
            {Schema::Week, m_state.week.text},
            {Schema::CellNumber, m_state.selectedCell},
            {Schema::Administrator, m_state.administrator.text},
            {Schema::FirstVisitor, Vocabulary::FollowUpMarker},
            {Schema::TimetableKey, m_state.timetableKey}};
}

bool BookingCommands::write(const QVector<QVariant> &booking, const QVector<QVariant> &visitorNames,
                            CommandOutcome &outcome)
{
    // New rows go in through sources of their own: the clicked cell's
    // selections stay as they are for a retry.
    DataSource bookings(VisitsDatabase::ConnectionName);
    DataSource visitors(VisitsDatabase::ConnectionName);
    // The booking row and its visitor rows land together or not at all,
    // and only while the teachers are still free in the cell: another user
    // may have booked one of them since the grid was painted.
    bool taken = false, contended = false, commitUnknown = false;
    QString checkError, transactionError;
    const bool followUp = visitorNames == QVector<QVariant>{Vocabulary::FollowUpMarker};
    const bool written = inTransaction(
        VisitsDatabase::ConnectionName,
        [&] {
            if (!takenMeanwhile(visitorNames, taken, &checkError) || taken)
                return false;
            if (followUp && (!administratorTakenMeanwhile(taken, &checkError) || taken))
                return false;
            if (!booking.isEmpty()) {
                bookings.setTable(Schema::Bookings);
                if (!bookings.addRow(booking))
                    return false;
            }
            if (m_betweenBookingRows)
                m_betweenBookingRows();
            visitors.setTable(Schema::BookingVisitors);
            for (const QVariant &name : visitorNames) {
                QVector<QVariant> row = bookingBase();
                row << name << m_state.selectedCell << m_state.timetableKey;
                if (!visitors.addRow(row))
                    return false;
            }
            return true;
        },
        &transactionError, &contended, &commitUnknown);
    if (commitUnknown) {
        const bool stored = reportUnknownCommit(visitorNames);
        reloadAfterRollback();
        outcome.rereadBrowsedCell = true;
        return stored;
    }
    if (!written)
        reportFailedWrite(taken || contended,
                          checkError + bookings.errorMessage() + visitors.errorMessage() + transactionError, outcome);
    outcome.rereadBrowsedCell = true;
    return written;
}

bool BookingCommands::reportUnknownCommit(const QVector<QVariant> &visitorNames)
{
    // The line to the server broke while it was committing: it may have
    // stored the booking or not. Once connected again the cell is read
    // and the user told which.
    const QString unknown =
        BookingCommandsText::tr("لم يتأكد البرنامج من حفظ الحجز: انقطع الاتصال بالخادم في أثناء الحفظ.");
    int found = -1;
    if (PostgresStore::reopenIfLost(VisitsDatabase::ConnectionName)) {
        QVector<Condition> conditions{{Schema::Term, m_state.term.text},
                                      {Schema::Week, m_state.week.text},
                                      {Schema::CellNumber, m_state.selectedCell},
                                      {Schema::TimetableKey, m_state.timetableKey},
                                      {Schema::VisitedTeacher, m_state.visited.name()}};
        if (!visitorNames.isEmpty())
            conditions.append({Schema::VisitingTeacher, visitorNames.first()});
        found = countRows(VisitsDatabase::ConnectionName, Schema::BookingVisitors, conditions);
    }
    if (found > 0) {
        Messages::notice(m_ui, unknown + withCrLf(BookingCommandsText::tr("\nعاد الاتصال وتبيّن أن الحجز محفوظ.")));
        return true;
    }
    Messages::notice(m_ui,
                     unknown
                         + (found == 0 ? withCrLf(BookingCommandsText::tr("\nعاد الاتصال وتبيّن أن الحجز لم يُحفظ؛ "
                                                                          "أعد الحجز إن شئت."))
                                       : withCrLf(BookingCommandsText::tr("\nلم يعد الاتصال بعد؛ انظر في الحصة حين "
                                                                          "يعود قبل أن تحجز مرة أخرى."))));
    return false;
}

void BookingCommands::reportFailedWrite(bool takenMeanwhile, const QString &detail, CommandOutcome &outcome)
{
    if (takenMeanwhile) {
        // Another user's booking or delete won: say so and paint the grid anew.
        Messages::notice(m_ui, BookingCommandsText::tr("حجز زميل لك هذه الحصة قبل لحظات"));
        reloadAfterRollback();
        outcome.repaint = CommandOutcome::Repaint::KeepDetails;
        return;
    }
    reloadAfterRollback();
    reportWriteFailure(detail);
}

void BookingCommands::reloadAfterRollback()
{
    // The cursors moved past rows the rollback brought back: read the same
    // selections again, so that a retry acts on every row the user saw.
    m_sources.bookings.refresh();
    m_sources.visitors.refresh();
}

void BookingCommands::reportWriteFailure(const QString &detail)
{
    Messages::failure(m_ui, BookingCommandsText::tr("تعذر حفظ التغيير في قاعدة بيانات الزيارات، ولم يتغير شيء."),
                      detail);
}

bool BookingCommands::weekCanTakeBookings()
{
    // A booking stores its week and its date: one under a week the term does
    // not have, or without a date, would be shown nowhere.
    QString readError;
    const bool hasWeek = TermAndWeek::termHasWeek(m_queries, m_state.term.text, m_state.week.text, &readError);
    if (!readError.isEmpty()) {
        Messages::failure(m_ui, BookingCommandsText::tr("تعذرت قراءة أسابيع الفصل من قاعدة البيانات، فلم يُحجز شيء."),
                          readError);
        return false;
    }
    if (!hasWeek) {
        Messages::notice(
            m_ui, withCrLf(BookingCommandsText::tr("لا يوجد في الفصل الدراسي «%1» أسبوع باسم «%2»، فلم يُحجز شيء.\n"
                                                   "اختر أسبوعا من القائمة، أو أضفه في نافذة الأسابيع."))
                      .arg(m_state.term.text, m_state.week.text));
        return false;
    }
    if (m_state.cellDate().isEmpty()) {
        Messages::notice(
            m_ui, withCrLf(BookingCommandsText::tr("لا يُعرف تاريخ هذا اليوم من تواريخ الأسبوع «%1»، فلم يُحجز شيء.\n"
                                                   "أكمل تواريخ الأسبوع في نافذة الأسابيع."))
                      .arg(m_state.week.text));
        return false;
    }
    return true;
}

CommandOutcome BookingCommands::addVisit()
{
    CommandOutcome outcome;
    if (!weekCanTakeBookings())
        return outcome;
    PlanningState &state = m_state;
    // The marks are read from the cell now, not from the names in the box; a
    // visitor the click found in another visit of the period stays out, as
    // its warning said.
    const CellState &cell = state.grid.cells[state.selectedCell];
    std::array<bool, 3> booked{};
    QStringList leftOut;
    for (int v = 0; v < 3; ++v) {
        booked[v] = visitorFree(cell, v) && state.visitingElsewhere[v].isEmpty();
        if (visitorFree(cell, v) && !booked[v])
            leftOut << BookingCommandsText::tr("%1 (مشغول في زيارة الاستاذ/ %2)")
                           .arg(state.visitors[v].name(), state.visitingElsewhere[v]);
    }
    QVector<QVariant> booking;
    const QString names = StoredText::namesList(state.details.visitors);
    if (!names.isEmpty()) {
        booking = bookingBase();
        for (int v = 0; v < 3; ++v)
            booking << (booked[v] ? QVariant(state.visitors[v].name()) : QVariant());
        booking << names << state.administrator.text << state.selectedCell << m_state.timetableKey;
    }
    QVector<QVariant> visitors;
    for (int v = 0; v < 3; ++v)
        if (booked[v])
            visitors << state.visitors[v].name();
    if (!write(booking, visitors, outcome))
        return outcome;
    state.commands.addVisit = false;
    outcome.repaint = CommandOutcome::Repaint::EmptyDetails;
    outcome.beep = true;
    if (!leftOut.isEmpty())
        outcome.information =
            BookingCommandsText::tr("حُجزت الزيارة دون: %1").arg(leftOut.join(BookingCommandsText::tr("، ")));
    return outcome;
}

CommandOutcome BookingCommands::addMarkedBooking(const QString &marker)
{
    // A strategy lesson or a follow-up: the marker stands in for the visitors.
    CommandOutcome outcome;
    if (!weekCanTakeBookings())
        return outcome;
    PlanningState &state = m_state;
    QVector<QVariant> booking = bookingBase();
    booking << marker << QVariant() << QVariant() << marker << state.administrator.text << state.selectedCell
            << m_state.timetableKey;
    if (!write(booking, {marker}, outcome))
        return outcome;
    state.commands.addStrategy = false;
    state.commands.addFollowUp = false;
    outcome.repaint = CommandOutcome::Repaint::EmptyDetails;
    outcome.beep = true;
    return outcome;
}

CommandOutcome BookingCommands::deleteClickedBooking(const QString &marker, bool CommandStates::*command)
{
    CommandOutcome outcome;
    if (!Messages::confirm(m_ui, Messages::deleteQuestion(marker)))
        return outcome;
    DataSource &bookings = m_sources.bookings;
    DataSource &visitors = m_sources.visitors;
    // Each attempt deletes from the rows as they were shown.
    const DataSource::Mark bookingsShown = bookings.mark(), visitorsShown = visitors.mark();
    QString transactionError;
    bool contended = false;
    const bool deleted = inTransaction(
        VisitsDatabase::ConnectionName,
        [&] {
            bookings.rewind(bookingsShown);
            visitors.rewind(visitorsShown);
            return bookings.deleteToEnd() && visitors.deleteToEnd();
        },
        &transactionError, &contended);
    outcome.rereadBrowsedCell = true;
    if (!deleted) {
        reportFailedWrite(contended, bookings.errorMessage() + visitors.errorMessage() + transactionError, outcome);
        return outcome;
    }
    m_state.commands.*command = false;
    outcome.repaint = CommandOutcome::Repaint::EmptyDetails;
    outcome.beep = true;
    return outcome;
}

CommandOutcome BookingCommands::deleteVisit()
{
    return deleteClickedBooking({}, &CommandStates::deleteVisit);
}

CommandOutcome BookingCommands::deleteAll()
{
    // The question says how much goes: every booking of every term.
    QString extent;
    const QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName, false);
    QSqlQuery count(db);
    if (count.exec("SELECT COUNT(*), " + Store::of(db).distinctList(QStringLiteral(R"("الفصل_الدراسي")"))
                   + " FROM zearah")
        && count.next())
        extent = withCrLf(BookingCommandsText::tr("\nسيُحذف %1، من الفصول الدراسية: %2."))
                     .arg(countOf(count.value(0).toLongLong(), Counted::bookings()),
                          count.value(1).toString().replace(',', QStringLiteral("، ")));
    // A statement left open would hold the file's read lock, and the
    // delete below (on a connection of its own) could never commit.
    count.finish();
    if (!Messages::confirmDangerous(
            m_ui,
            withCrLf(BookingCommandsText::tr("سوف يقوم البرنامج بحذف جميع \nالزيـارات هل أنت متأكد من ذلك")) + extent))
        return {};
    // The backup and the deleting are one step no other writer enters: a
    // booking another copy makes meanwhile is in the backup, or waits and
    // is kept.
    QString detail, transactionError, backupError;
    const bool deleted = ExclusiveChange::run(
        [&](QSqlDatabase &db) {
            Backups backups(VisitsDatabase::dataFolder());
            if (!backups.make(QStringLiteral("delete-all"))) {
                backupError = backups.errorMessage();
                return false;
            }
            QSqlQuery query(db);
            const bool done = query.exec("DELETE FROM zearah") && query.exec("DELETE FROM zearah1");
            detail = query.lastError().text();
            return done;
        },
        &transactionError);
    if (!backupError.isEmpty()) {
        reportBackupFailure(m_ui, backupError);
        return {};
    }
    if (!deleted) {
        reportWriteFailure(detail.isEmpty() ? transactionError : detail);
        return {};
    }
    // The cursors of the clicked cell end up on empty selections.
    DataSource &bookings = m_sources.bookings;
    DataSource &visitors = m_sources.visitors;
    bookings.setTable(Schema::Bookings);
    bookings.refresh();
    visitors.setTable(Schema::BookingVisitors);
    visitors.refresh();
    CommandOutcome outcome;
    outcome.rereadBrowsedCell = true;
    outcome.beep = true;
    return outcome;
}

CommandOutcome BookingCommands::addStrategy()
{
    return addMarkedBooking(Vocabulary::StrategyMarker);
}

CommandOutcome BookingCommands::deleteStrategy()
{
    return deleteClickedBooking(Vocabulary::StrategyMarker, &CommandStates::deleteStrategy);
}

// An administrator has at most one follow-up per period.
bool BookingCommands::administratorClash()
{
    DataSource &bookings = m_sources.bookings;
    bookings.setSelection(Schema::Bookings, administratorFollowUps());
    if (!bookings.refresh()) {
        // A check that could not run is no all-clear.
        Messages::failure(m_ui, BookingCommandsText::tr("تعذر التحقق من متابعات الإداري في هذه الحصة."),
                          bookings.errorMessage());
        return true;
    }
    if (bookings.atEnd())
        return false;
    showAdministratorClash();
    return true;
}

void BookingCommands::showAdministratorClash()
{
    Messages::clash(m_ui, BookingCommandsText::tr(" ( ") + m_state.administrator.text
                              + BookingCommandsText::tr(" ) مشغول فى هذه الحصة فى زيارة ")
                              + BookingCommandsText::tr(" ( الاستاذ/ ")
                              + m_sources.bookings.field(Schema::BkVisited).toString()
                              + BookingCommandsText::tr(" ) انصحك بتغير الاسبوع"));
}

void BookingCommands::selectVisitedBookingsOfCell()
{
    QVector<Condition> conditions{{Schema::Term, m_state.term.text},
                                  {Schema::Week, m_state.week.text},
                                  {Schema::CellNumber, m_state.selectedCell},
                                  {Schema::TimetableKey, m_state.timetableKey},
                                  {Schema::VisitedTeacher, m_state.visited.name()}};
    m_sources.bookings.setSelection(Schema::Bookings, conditions);
    m_sources.bookings.refresh();
}

CommandOutcome BookingCommands::addFollowUp()
{
    if (administratorClash())
        return {};
    return addMarkedBooking(Vocabulary::FollowUpMarker);
}

CommandOutcome BookingCommands::deleteFollowUp()
{
    return deleteClickedBooking(Vocabulary::FollowUpMarker, &CommandStates::deleteFollowUp);
}

CommandOutcome BookingCommands::reassignAdministrator()
{
    CommandOutcome outcome;
    PlanningState &state = m_state;
    DataSource &bookings = m_sources.bookings;
    if (!administratorClash()) {
        selectVisitedBookingsOfCell();
        // Nothing to change when the clicked teacher's booking is gone. The
        // administrator is checked again inside the change: another user may
        // have given him a follow-up of this period meanwhile.
        bool taken = false, contended = false;
        QString checkError, transactionError;
        if (!bookings.atEnd()
            && !inTransaction(
                VisitsDatabase::ConnectionName,
                [&] {
                    return administratorTakenMeanwhile(taken, &checkError) && !taken
                           && bookings.editCurrent(Schema::BkAdministrator, state.administrator.text);
                },
                &transactionError, &contended))
            reportFailedWrite(taken || contended, checkError + bookings.errorMessage() + transactionError, outcome);
    } else {
        selectVisitedBookingsOfCell();
        if (!bookings.atEnd())
            state.administrator.text = bookings.field(Schema::BkAdministrator).toString();
    }
    state.commands.reassignAdministrator = false;
    return outcome;
}
