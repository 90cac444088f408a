/*
 * Loads the week_code table and saves an edited list over it, taking the bookings of renamed weeks
 * along. save reads the table again, matches the given rows to the stored ones by rowid and stops
 * if WeekRules finds a problem in a changed row. Then write deletes, updates and inserts,
 * keepOrder renumbers the rowids if the order calls for it, and moveBookings puts the new names
 * into both booking tables. All steps use the connection named by m_connection, and m_error and
 * m_problems tell the caller why a save failed.
 */
#include "data/WeeksStore.h"
#include "data/Store.h"

#include "data/DataSource.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace {

// After week_id the order is that of WeekField. load reads these columns by position and write
// binds by position, so the list, the enum and the placeholders must change together.
const QString kColumns =
    QStringLiteral("week_id, term_id, week_name, start_day, start_month, start_year, end_day, end_month, end_year");

// Fills eight placeholders in WeekField order; a rowid for the WHERE clause has to be bound after
// this call.
void bindFields(QSqlQuery &query, const WeekRecord &row)
{
    for (int f = 0; f < WeekFieldCount; ++f)
        query.addBindValue(WeekRules::storedValue(WeekField(f), row.field(WeekField(f))));
}

// The booking rows of one week of a term. Bookings keep the term as the term
// box showed it ("1"), week_code as a number: compare as numbers, as the
// week list does.
QString bookingsOfWeek(const QSqlDatabase &db)
{
    // Two placeholders: the week's name first, then the term. Callers bind in that order.
    return QStringLiteral(R"( WHERE "الاسبوع" = ? AND )")
           + WeekRules::sameTermSql(QStringLiteral(R"("الفصل_الدراسي")"), db);
}

} // namespace

// A whole number stored as a real shows without a fraction, 5.0 as "5", so that it passes the
// digit check in WeekRules; 2.5 keeps its fraction. Null becomes empty text.
QString weekValueText(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double) {
        const double number = value.toDouble();
        if (number == std::floor(number) && std::abs(number) < 1e15)
            return QString::number(qint64(number));
    }
    return value.toString();
}

WeeksStore::WeeksStore(const QString &connectionName) : m_connection(connectionName) {}

bool WeeksStore::load(QVector<WeekRecord> &rows)
{
    rows.clear();
    // The false stops Qt from opening the connection here; it has to be open already.
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec("SELECT rowid, " + kColumns + " FROM week_code ORDER BY rowid")) {
        m_error = QCoreApplication::translate("WeeksStore", "تعذرت قراءة أسابيع الفصول من قاعدة البيانات");
        return false;
    }
    while (query.next()) {
        WeekRecord row;
        row.rowId = query.value(0).toLongLong();
        row.weekId = query.value(1);
        // Columns 0 and 1 are rowid and week_id, so the fields start at 2.
        for (int f = 0; f < WeekFieldCount; ++f)
            row.setField(WeekField(f), weekValueText(query.value(2 + f)));
        rows << row;
    }
    return true;
}

// Pairs rows with their stored form by rowid and reports those whose name changed within the same
// term. New rows have no stored form, and a week moved to another term is no rename, so its
// bookings are left alone. Row 4 going from "A" to "B" in term 1 gives {"1", "A", "B"}.
QVector<WeeksStore::Rename> WeeksStore::renames(const QVector<WeekRecord> &stored, const QVector<WeekRecord> &rows)
{
    // Holds pointers into stored, which must outlive the map and stay unchanged while it is used.
    QHash<qint64, const WeekRecord *> byRow;
    for (const WeekRecord &row : stored)
        byRow.insert(row.rowId, &row);
    auto nameStays = [&](const WeekRecord &week) {
        // Another stored week of the term has the old name and keeps it: the
        // bookings are as much its own, and stay.
        for (const WeekRecord &row : rows) {
            const WeekRecord *before = row.rowId ? byRow.value(row.rowId) : nullptr;
            // If rows 4 and 5 of a term are both stored as "A" and only row 4 becomes "B", row 5
            // is found here and the bookings stay with "A".
            if (before && before != &week && before->name == week.name && WeekRules::sameTerm(before->term, week.term)
                && WeekRules::storedValue(WeekField::Name, row.name).toString() == week.name)
                return true;
        }
        return false;
    };
    QVector<Rename> found;
    for (const WeekRecord &row : rows) {
        const WeekRecord *before = row.rowId ? byRow.value(row.rowId) : nullptr;
        const QString to = WeekRules::storedValue(WeekField::Name, row.name).toString();
        // nameStays goes through all the rows, so it comes last and runs only for weeks whose name
        // really changed.
        if (before && WeekRules::sameTerm(before->term, row.term) && before->name != to && !nameStays(*before))
            found << Rename{WeekRules::normalised(before->term), before->name, to};
    }
    return found;
}

// Counts the zearah rows that hold the old names. -1 means a query failed, which is different from
// 0, no bookings.
int WeeksStore::bookingsMoved(const QVector<Rename> &renames) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(R"(SELECT COUNT(*) FROM zearah)" + bookingsOfWeek(QSqlDatabase::database(m_connection, false)));
    int total = 0;
    for (const Rename &rename : renames) {
        // Qt starts again at the first placeholder after each exec, so one prepared query serves
        // all the renames.
        query.addBindValue(rename.from);
        query.addBindValue(rename.term);
        if (!query.exec() || !query.next())
            return -1;
        total += query.value(0).toInt();
    }
    return total;
}

bool WeeksStore::moveBookings(const QVector<Rename> &renames)
{
    // Every row is found before any moves, so that two weeks that swap
    // their names swap their bookings too.
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    struct Moves
    {
        QString table;
        QVector<QVector<qint64>> rowIds; // per rename
    };
    QVector<Moves> moves{{QStringLiteral("zearah"), {}}, {QStringLiteral("zearah1"), {}}};
    // Reading first matters for a swap of A and B: updating by name, A to B would mix A's bookings
    // with B's, and B to A would then move both. With the rowids collected beforehand each row is
    // updated once, to its own new name.
    for (Moves &table : moves) {
        QSqlQuery find(db);
        find.prepare("SELECT rowid FROM " + table.table + bookingsOfWeek(db));
        for (const Rename &rename : renames) {
            find.addBindValue(rename.from);
            find.addBindValue(rename.term);
            if (!find.exec())
                return false;
            QVector<qint64> ids;
            while (find.next())
                ids << find.value(0).toLongLong();
            // Added even when empty, so that rowIds[r] always belongs to renames[r] in the second
            // pass.
            table.rowIds << ids;
        }
    }
    for (const Moves &table : moves) {
        QSqlQuery update(db);
        update.prepare("UPDATE " + table.table + R"( SET "الاسبوع" = ? WHERE rowid = ?)");
        for (int r = 0; r < renames.size(); ++r) {
            for (const qint64 id : table.rowIds[r]) {
                update.addBindValue(renames[r].to);
                update.addBindValue(id);
                if (!update.exec())
                    return false;
            }
        }
    }
    return true;
}

// A row counts as changed when it is new, when its rowid is not in stored, or when any member
// differs, weekId included. Its position does not count; keepOrder deals with that.
QVector<bool> WeeksStore::changedRows(const QVector<WeekRecord> &stored, const QVector<WeekRecord> &rows)
{
    QHash<qint64, const WeekRecord *> byRow;
    for (const WeekRecord &row : stored)
        byRow.insert(row.rowId, &row);
    QVector<bool> changed(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const WeekRecord *before = rows[i].rowId ? byRow.value(rows[i].rowId) : nullptr;
        changed[i] = !before || !(*before == rows[i]);
    }
    return changed;
}

// problem.row must be an index into these same rows. The four texts go into one arg call, so a
// "%1" inside a name is not taken for a placeholder.
QString WeeksStore::describe(const QVector<WeekRecord> &rows, const WeekRules::Problem &problem)
{
    const WeekRecord &row = rows[problem.row];
    const QString week =
        row.name.trimmed().isEmpty() ? QCoreApplication::translate("WeeksStore", "أسبوع بلا اسم") : row.name.trimmed();
    return QCoreApplication::translate("WeeksStore", "الفصل %1، %2: %3 — %4")
        .arg(row.term, week, WeekRules::fieldName(problem.field), problem.message);
}

// readAs is the table as the caller read it earlier, or null to skip that comparison. After a
// refusal by WeekRules, m_problems holds every problem found and m_error describes the first.
bool WeeksStore::save(const QVector<WeekRecord> &rows, const QVector<WeekRecord> *readAs)
{
    m_error.clear();
    m_problems.clear();
    QVector<WeekRecord> stored;
    const bool ok = inTransaction(m_connection, [&] {
        // Read again inside the transaction: what counts as changed is what
        // differs from the table as it is now.
        if (!load(stored))
            return false;
        if (readAs && stored != *readAs) {
            m_error = QCoreApplication::translate(
                "WeeksStore",
                "غيرت نسخة أخرى من البرنامج الأسابيع منذ فتحت النافذة؛ أغلقها وافتحها من جديد، ولم يحفظ شيء");
            return false;
        }
        const QVector<bool> changed = changedRows(stored, rows);
        // Only changed rows are judged, so an old week that breaks a rule does not block the
        // saving of others.
        m_problems = WeekRules::problems(rows, [&](int row) { return changed[row]; });
        if (!m_problems.isEmpty()) {
            m_error = describe(rows, m_problems.first());
            return false;
        }
        // renames works from the two lists and not from the table, so the new rowids that write
        // may hand out do not disturb it. Bookings move only once the weeks are written.
        return write(stored, rows, changed) && moveBookings(renames(stored, rows));
    });
    // load, the readAs comparison and the rule check leave their own message; a failed statement
    // in write or moveBookings does not, and gets this general one.
    if (!ok && m_error.isEmpty())
        m_error = QCoreApplication::translate("WeeksStore", "تعذر حفظ الأسابيع في قاعدة البيانات، ولم يحفظ شيء");
    return ok;
}

bool WeeksStore::write(const QVector<WeekRecord> &stored, const QVector<WeekRecord> &rows, const QVector<bool> &changed)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSet<qint64> kept;
    qint64 lastId = 0;
    // Both lists are searched, so a fresh number clashes neither with a stored week nor with an
    // imported one. If the highest is 41, new weeks without an id get 42, 43 and so on.
    for (const QVector<WeekRecord> *list : {&stored, &rows}) {
        for (const WeekRecord &row : *list) {
            bool whole = false;
            const qint64 id = row.weekId.toLongLong(&whole);
            if (whole)
                lastId = std::max(lastId, id);
        }
    }
    for (const WeekRecord &row : rows)
        kept.insert(row.rowId);

    QSqlQuery remove(db);
    remove.prepare("DELETE FROM week_code WHERE rowid = ?");
    // Stored weeks missing from the given list are the ones the user removed.
    for (const WeekRecord &row : stored) {
        if (kept.contains(row.rowId))
            continue;
        remove.addBindValue(row.rowId);
        if (!remove.exec())
            return false;
    }

    QSqlQuery update(db);
    update.prepare("UPDATE week_code SET term_id = ?, week_name = ?, start_day = ?, start_month = ?, "
                   "start_year = ?, end_day = ?, end_month = ?, end_year = ? WHERE rowid = ?");
    // New weeks go in as one batch, in the given order: an import of many
    // weeks costs one bind per column, not one per value.
    QVector<QVariantList> inserted(1 + WeekFieldCount);
    for (int i = 0; i < rows.size(); ++i) {
        const WeekRecord &row = rows[i];
        if (!changed[i])
            continue;
        if (row.rowId) {
            bindFields(update, row);
            update.addBindValue(row.rowId);
            // Exactly one row must change. Zero means the rowid is not in the table, and the save
            // fails rather than lose the edit.
            if (!update.exec() || update.numRowsAffected() != 1)
                return false;
        } else {
            // week_id is never read; numbering on from the highest keeps it unique.
            inserted[0] << (row.weekId.isNull() ? QVariant(++lastId) : row.weekId);
            // Each new week adds one value to every list, so the nine lists keep the same length,
            // as execBatch needs.
            for (int f = 0; f < WeekFieldCount; ++f)
                inserted[1 + f] << WeekRules::storedValue(WeekField(f), row.field(WeekField(f)));
        }
    }
    if (!inserted[0].isEmpty()) {
        QSqlQuery insert(db);
        insert.prepare("INSERT INTO week_code (" + kColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const QVariantList &column : inserted)
            insert.addBindValue(column);
        if (!insert.execBatch())
            return false;
    }
    // Must follow the inserts: keepOrder recognises the new rows by their having the highest
    // rowids.
    return keepOrder(rows);
}

bool WeeksStore::keepOrder(const QVector<WeekRecord> &rows)
{
    // The table's order is the lists' order. New rows went in last; when
    // the rows as given are in another order (a week moved, or a new week
    // placed before a stored one), every row takes a fresh rowid, in order,
    // above all the present ones. Contents are untouched.
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery read(db);
    if (!read.exec("SELECT rowid FROM week_code ORDER BY rowid"))
        return false;
    QVector<qint64> present;
    while (read.next())
        present << read.value(0).toLongLong();
    // Stored rows keep their rowid; new ones took the highest ones, in order.
    const qsizetype added = std::count_if(rows.begin(), rows.end(), [](const WeekRecord &r) { return r.rowId == 0; });
    // With rowids 1 to 4 present and one row added, the new row is 4. If it was placed second,
    // wanted becomes 1, 4, 2, 3.
    const QVector<qint64> addedIds = present.mid(std::max<qsizetype>(0, present.size() - added));
    QVector<qint64> wanted;
    qsizetype nextAdded = 0;
    for (const WeekRecord &row : rows)
        wanted << (row.rowId ? row.rowId : addedIds.value(nextAdded++));
    // Already ascending, as when new weeks were only added at the end: no rowid has to change.
    if (std::is_sorted(wanted.begin(), wanted.end()))
        return true;
    // present was read in ascending order, so its last entry is the highest. Every target lies
    // above it, and no update can hit a rowid still in use: 1, 4, 2, 3 become 5, 6, 7, 8.
    const qint64 base = present.isEmpty() ? 0 : present.last();
    QSqlQuery move(db);
    move.prepare("UPDATE week_code SET rowid = ? WHERE rowid = ?");
    for (int i = 0; i < wanted.size(); ++i) {
        move.addBindValue(base + 1 + i);
        move.addBindValue(wanted[i]);
        if (!move.exec() || move.numRowsAffected() != 1)
            return false;
    }
    // Reached only after a renumbering; its result becomes that of write, so a failure here fails
    // the save.
    return Store::of(db).continueRowNumbers(db, QStringLiteral("week_code"));
}
