/*
 * Brings together the bookings in zearah and what was recorded of them in visit_outcomes,
 * visit_visitors and visit_answers, matched by a key of five values. To read, readStored() gathers
 * the recorded rows by hashKey() and outcomeOf() lays them over a booking, whose visitors decide
 * which forms appear and in what order. To write, one transaction finds the booking again, deletes
 * the key's recorded rows and inserts the new ones. Bookings with a marker as first visitor are
 * passed over. weekStatuses() reads recorded statuses without looking at the bookings.
 */
#include "data/OutcomeQueries.h"

#include "data/DataSource.h"
#include "data/ErrorText.h"
#include "data/OutcomeWords.h"
#include "data/QueryRun.h"
#include "data/Vocabulary.h"
#include "data/VisitsDatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The texts of this file, under its own context for the translation.
struct OutcomeText
{
    // Gives a plain struct a tr() with the context OutcomeQueries; translations are looked up
    // under that name, so it must match the translation file.
    Q_DECLARE_TR_FUNCTIONS(OutcomeQueries)
};

// Both key conditions list term, week, cell, timetable and visited in this order, the order in
// which bindKey() adds the values, so one function serves them both.
const QString kOutcomeKey = QStringLiteral("term = ? AND week = ? AND cell = ? AND timetable = ? AND visited = ?");
const QString kBookingKey = QStringLiteral(R"("الفصل_الدراسي" = ? AND "الاسبوع" = ? AND "رقم_الحصة" = ?
    AND "رقم_الجدول" = ? AND "اسم_المعلم_المزار" = ?)");

// Forward-only, as rows are read once and in order; Qt then need not keep those already passed.
QSqlQuery visitsQuery()
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    query.setForwardOnly(true);
    return query;
}

// Takes the next five placeholders. In the INSERT statements below it must therefore be called
// before the other values are added.
void bindKey(QSqlQuery &query, const VisitKey &key)
{
    query.addBindValue(key.term);
    query.addBindValue(key.week);
    query.addBindValue(key.cell);
    query.addBindValue(key.timetableKey);
    query.addBindValue(key.visited);
}

bool run(QSqlQuery &query, QString *error)
{
    if (query.exec())
        return true;
    setError(error, failureOf(query));
    noteFailure(query.lastError());
    return false;
}

bool prepared(QSqlQuery &query, const QString &sql, QString *error)
{
    if (query.prepare(sql))
        return true;
    setError(error, failureOf(query));
    return false;
}

// The separator keeps neighbouring parts apart: without it term "1" with week "12" and term "11"
// with week "2" would both begin "112". It is a control character, since a printable one could be
// part of a name.
QString hashKey(const QString &term, const QString &week, int cell, const QString &timetableKey, const QString &visited)
{
    return term + QChar(0x1f) + week + QChar(0x1f) + QString::number(cell) + QChar(0x1f) + timetableKey + QChar(0x1f)
           + visited;
}

QString hashKey(const VisitKey &key)
{
    return hashKey(key.term, key.week, key.cell, key.timetableKey, key.visited);
}

// A marker stands in the place of the first visitor's name, so callers test just the first entry
// and must make sure that there is one.
bool isMarker(const QString &firstVisitor)
{
    return firstVisitor == Vocabulary::StrategyMarker || firstVisitor == Vocabulary::FollowUpMarker;
}

// The columns of a booking that BookedVisit holds, and how they are read.
const QString kBookingColumns = QStringLiteral(R"("الفصل_الدراسي", "الاسبوع", "رقم_الحصة", "رقم_الجدول",
    "اسم_المعلم_المزار", "اليوم", "التاريخ", "الزمن", "الصف", "المادة",
    trim(COALESCE("اسم_الزائر_الاول", '')), trim(COALESCE("اسم_الزائر_الثاني", '')),
    trim(COALESCE("اسم_الزائر_الثالث", '')))");

// The numbers are places in kBookingColumns, so the two change together. Columns 10 to 12 are the
// visitors, already trimmed and with NULL made empty by the SQL. Empty ones are skipped: with the
// first blank and the second filled, the second becomes visitors[0].
BookedVisit bookingOf(const QSqlQuery &query)
{
    BookedVisit visit;
    visit.key = {query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                 query.value(3).toString(), query.value(4).toString()};
    visit.day = query.value(5).toString();
    visit.date = query.value(6).toString().trimmed();
    visit.period = query.value(7).toString();
    visit.className = query.value(8).toString();
    visit.subject = query.value(9).toString();
    for (int column = 10; column <= 12; ++column)
        if (const QString name = query.value(column).toString(); !name.isEmpty())
            visit.visitors << name;
    return visit;
}

// What the three outcome tables hold of some visits, by hashKey().
struct Stored
{
    QHash<QString, VisitOutcome> outcomes;
    QHash<QString, QHash<QString, VisitorForm>> forms; // by visitor
};

// where goes into the SQL of up to three statements, so it may name only columns that the three
// tables share, and values must match its placeholders in order. After false, stored may be partly
// filled.
bool readStored(const QString &where, const QVariantList &values, bool withAnswers, Stored &stored, QString *error)
{
    QSqlQuery query = visitsQuery();
    if (!runQuery(query,
                  "SELECT term, week, cell, timetable, visited, status, done_date, reason, reason_note "
                  "FROM visit_outcomes WHERE "
                      + where,
                  values, error))
        return false;
    while (query.next()) {
        VisitOutcome outcome;
        outcome.key = {query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                       query.value(3).toString(), query.value(4).toString()};
        OutcomeWords::parse(query.value(5).toString(), outcome.status);
        outcome.doneDate = query.value(6).toString();
        OutcomeWords::parse(query.value(7).toString(), outcome.reason);
        outcome.reasonNote = query.value(8).toString();
        stored.outcomes.insert(hashKey(outcome.key), outcome);
    }
    if (!runQuery(query,
                  "SELECT term, week, cell, timetable, visited, visitor, attended, strengths, recommendations, note "
                  "FROM visit_visitors WHERE "
                      + where + " ORDER BY rowid",
                  values, error))
        return false;
    while (query.next()) {
        VisitorForm form;
        form.visitor = query.value(5).toString();
        form.attended = query.value(6).toInt() != 0;
        form.strengths = query.value(7).toString();
        form.recommendations = query.value(8).toString();
        form.note = query.value(9).toString();
        // If a visitor has two rows for one visit, the later one by rowid replaces the earlier.
        stored
            .forms[hashKey(query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                           query.value(3).toString(), query.value(4).toString())]
            .insert(form.visitor, form);
    }
    // The visitors' rows have to be read before the answers: the insert() above replaces a whole
    // form and would drop answers already put in it.
    if (!withAnswers)
        return true;
    if (!runQuery(query,
                  "SELECT term, week, cell, timetable, visited, visitor, item, answer FROM visit_answers WHERE "
                      + where,
                  values, error))
        return false;
    while (query.next()) {
        // operator[] makes the entry if there is none, and the references let the answers be added
        // to the form in place.
        auto &forms = stored.forms[hashKey(query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                                           query.value(3).toString(), query.value(4).toString())];
        const QString visitor = query.value(5).toString();
        // An answer without its visitor row is not expected; it is kept with
        // a form of its own all the same.
        VisitorForm &form = forms[visitor];
        form.visitor = visitor;
        form.answers.insert(query.value(6).toInt(), query.value(7).toInt());
    }
    return true;
}

VisitOutcome outcomeOf(const BookedVisit &visit, const Stored &stored)
{
    const QString key = hashKey(visit.key);
    // A booking with nothing recorded gets a default outcome, which carries no key; hence the key
    // is set from the booking.
    VisitOutcome outcome = stored.outcomes.value(key);
    outcome.key = visit.key;
    const QHash<QString, VisitorForm> forms = stored.forms.value(key);
    // Goes by the booked visitors, not the stored forms. With A and B booked and forms stored for
    // A and C, the result is A's form and an empty one for B; C's is left out.
    for (const QString &visitor : visit.visitors) {
        VisitorForm form = forms.value(visitor);
        form.visitor = visitor;
        outcome.visitors << form;
    }
    return outcome;
}

} // namespace

namespace OutcomeQueries {

// No matching booking is not an error: the result is true, found is false and visit stays as it
// was. False means that the query failed.
bool bookedVisit(const VisitKey &key, BookedVisit &visit, bool &found, QString *error)
{
    found = false;
    QSqlQuery query = visitsQuery();
    if (!prepared(query, "SELECT " + kBookingColumns + " FROM zearah WHERE " + kBookingKey + " ORDER BY rowid", error))
        return false;
    bindKey(query, key);
    if (!run(query, error))
        return false;
    while (query.next()) {
        const BookedVisit booked = bookingOf(query);
        // Several rows can match the key, so a marker is stepped over and the search goes on to
        // the first real booking by rowid.
        if (!booked.visitors.isEmpty() && isMarker(booked.visitors.first()))
            continue;
        visit = booked;
        found = true;
        break;
    }
    return true;
}

bool read(const BookedVisit &visit, VisitOutcome &outcome, QString *error)
{
    const VisitKey &key = visit.key;
    Stored stored;
    // The values stand in the order of kOutcomeKey's placeholders.
    if (!readStored(kOutcomeKey, {key.term, key.week, key.cell, key.timetableKey, key.visited}, true, stored, error))
        return false;
    outcome = outcomeOf(visit, stored);
    return true;
}

bool write(const VisitOutcome &outcome, QString *error)
{
    const VisitKey &key = outcome.key;
    QString why, transactionError;
    bool gone = false;
    const bool written = inTransaction(
        VisitsDatabase::ConnectionName,
        [&] {
            // Reset inside the work, so that if it is run again, a reason left from an earlier run
            // is not taken for this one's.
            why.clear();
            gone = false;
            BookedVisit visit;
            bool found = false;
            // Looked up on the same connection, inside the transaction, so that the check and the
            // writes that depend on it stand or fall together.
            if (!bookedVisit(key, visit, found, &why))
                return false;
            if (!found) {
                // Both this and a database error return false; gone tells them apart, so that the
                // user can be told that the booking has disappeared.
                gone = true;
                return false;
            }
            QSqlQuery query = visitsQuery();
            // The record is replaced whole: deleting first leaves no rows of visitors or answers
            // that the new outcome no longer has. The tables go from the details up, and the
            // inserts below run the other way.
            for (const char *table : {"visit_answers", "visit_visitors", "visit_outcomes"}) {
                if (!prepared(query, "DELETE FROM " + QLatin1String(table) + " WHERE " + kOutcomeKey, &why))
                    return false;
                bindKey(query, key);
                if (!run(query, &why))
                    return false;
            }
            // A blank outcome is stored as no rows at all, so saving one wipes what was recorded;
            // the deletes above still have to be committed, hence true.
            if (outcome.isBlank())
                return true;
            if (!prepared(query,
                          "INSERT INTO visit_outcomes (term, week, cell, timetable, visited, status, done_date, "
                          "reason, reason_note) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          &why))
                return false;
            bindKey(query, key);
            query.addBindValue(OutcomeWords::of(outcome.status));
            query.addBindValue(outcome.doneDate);
            query.addBindValue(OutcomeWords::of(outcome.reason));
            query.addBindValue(outcome.reasonNote);
            if (!run(query, &why))
                return false;
            for (const VisitorForm &form : outcome.visitors) {
                if (!prepared(query,
                              "INSERT INTO visit_visitors (term, week, cell, timetable, visited, visitor, attended, "
                              "strengths, recommendations, note) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                              &why))
                    return false;
                bindKey(query, key);
                query.addBindValue(form.visitor);
                query.addBindValue(form.attended ? 1 : 0);
                query.addBindValue(form.strengths);
                query.addBindValue(form.recommendations);
                query.addBindValue(form.note);
                if (!run(query, &why))
                    return false;
                if (!prepared(query,
                              "INSERT INTO visit_answers (term, week, cell, timetable, visited, visitor, item, answer) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                              &why))
                    return false;
                // Prepared once for the form and run for each answer; after exec() the next value
                // added goes to the first placeholder again, so the key is bound anew. A form
                // without answers adds no rows here.
                for (auto answer = form.answers.cbegin(); answer != form.answers.cend(); ++answer) {
                    bindKey(query, key);
                    query.addBindValue(form.visitor);
                    query.addBindValue(answer.key());
                    query.addBindValue(answer.value());
                    if (!run(query, &why))
                        return false;
                }
            }
            return true;
        },
        &transactionError);
    if (written)
        return true;
    if (gone)
        setError(error, OutcomeText::tr("لم يعد هذا الحجز موجودًا: ربما حذفه مستخدم آخر. لم يُحفظ شيء."));
    else
        setError(error, why.isEmpty() ? transactionError : why);
    return false;
}

// Adds to statuses without clearing it first.
bool weekStatuses(const QString &term, const QString &week, const QString &timetableKey, QVector<CellStatus> &statuses,
                  QString *error)
{
    QSqlQuery query = visitsQuery();
    if (!prepared(query,
                  "SELECT cell, visited, status FROM visit_outcomes WHERE term = ? AND week = ? AND timetable = ?",
                  error))
        return false;
    query.addBindValue(term);
    query.addBindValue(week);
    query.addBindValue(timetableKey);
    if (!run(query, error))
        return false;
    while (query.next()) {
        CellStatus status;
        status.cell = query.value(0).toInt();
        status.visited = query.value(1).toString();
        // Planned visits and words that parse() refuses are left out, so a cell without an entry
        // may well have a row in the table.
        if (OutcomeWords::parse(query.value(2).toString(), status.status) && status.status != VisitStatus::Planned)
            statuses << status;
    }
    return true;
}

bool visits(const QString &term, const QString &week, bool withAnswers, QVector<RecordedVisit> &visits, QString *error)
{
    visits.clear();
    // An empty week means the whole term. The condition and its values are chosen by the same
    // test, so that the placeholders and values agree: one for a term, two for a week.
    const QString where = week.isEmpty() ? QStringLiteral("term = ?") : QStringLiteral("term = ? AND week = ?");
    const QVariantList values = week.isEmpty() ? QVariantList{term} : QVariantList{term, week};
    Stored stored;
    // The recorded rows are fetched together, in two or three queries, and matched by hash below;
    // reading them booking by booking would repeat those queries for each one.
    if (!readStored(where, values, withAnswers, stored, error))
        return false;
    // Bookings without a cell number are left out by the SQL, as toInt() would turn the NULL into
    // cell 0.
    QSqlQuery query = visitsQuery();
    if (!prepared(query,
                  "SELECT " + kBookingColumns + R"( FROM zearah WHERE "الفصل_الدراسي" = ?)"
                      + (week.isEmpty() ? QString() : QStringLiteral(R"( AND "الاسبوع" = ?)"))
                      + R"( AND "رقم_الحصة" IS NOT NULL ORDER BY rowid)",
                  error))
        return false;
    // Term, then week if given: the same order as the placeholders above.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!run(query, error))
        return false;
    while (query.next()) {
        RecordedVisit visit;
        visit.booking = bookingOf(query);
        // A booking with no visitors is kept; the test for emptiness just guards first(), which
        // needs an entry.
        if (!visit.booking.visitors.isEmpty() && isMarker(visit.booking.visitors.first()))
            continue;
        visit.outcome = outcomeOf(visit.booking, stored);
        visits << visit;
    }
    return true;
}

} // namespace OutcomeQueries
