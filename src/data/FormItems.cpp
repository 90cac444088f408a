/*
 * Reads and writes form_items as an ordered list: the item number is an item's identity, while
 * position holds the order alone. save() first shifts the stored rows out of the way, then numbers
 * the given items 1, 2, 3 and so on, updating those with an id and inserting the rest. asked()
 * filters a list already read and needs no database.
 */
#include "data/FormItems.h"

#include "data/DataSource.h"
#include "data/ErrorText.h"
#include "data/VisitsDatabase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace FormItems {

bool read(QVector<FormItem> &items, QString *error)
{
    // Cleared first, so a query that fails leaves an empty list and not the old one.
    items.clear();
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT item, text, retired FROM form_items ORDER BY position, item"))) {
        setError(error, failureOf(query));
        return false;
    }
    while (query.next())
        items.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toInt() != 0});
    return true;
}

bool save(const QVector<FormItem> &items, QString *error)
{
    // why takes a failed statement's reason and is preferred at the end; transactionError serves
    // when no statement of the work failed.
    QString why, transactionError;
    const bool saved = inTransaction(
        VisitsDatabase::ConnectionName,
        [&] {
            QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
            auto failed = [&] {
                why = failureOf(query);
                noteFailure(query.lastError());
                return false;
            };
            // Those not given go after the given ones, in their order.
            if (!query.exec(QStringLiteral("UPDATE form_items SET position = position + %1").arg(items.size() + 1)))
                return failed();
            int highest = 0;
            if (!query.exec(QStringLiteral("SELECT COALESCE(MAX(item), 0) FROM form_items")) || !query.next())
                return failed();
            // New items count on from the highest number stored, retired items included, so they
            // take no number already in the table. With 7 as the highest the next is 8; an empty
            // table gives 0 and starts at 1.
            highest = query.value(0).toInt();
            // Closes the SELECT's result before the query is prepared for other statements.
            query.finish();
            // Positions 1 to n are free by now: with three items given, a row at 1 was moved to 5,
            // and it stays there, behind 3, unless it is in the list.
            for (int position = 0; position < items.size(); ++position) {
                const FormItem &item = items[position];
                if (item.id > 0) {
                    query.prepare(QStringLiteral("UPDATE form_items SET position = ?, text = ?, retired = ? "
                                                 "WHERE item = ?"));
                    query.addBindValue(position + 1);
                    query.addBindValue(item.text);
                    query.addBindValue(item.retired ? 1 : 0);
                    query.addBindValue(item.id);
                } else {
                    query.prepare(
                        QStringLiteral("INSERT INTO form_items (item, position, text, retired) VALUES (?, ?, ?, ?)"));
                    query.addBindValue(++highest);
                    query.addBindValue(position + 1);
                    query.addBindValue(item.text);
                    query.addBindValue(item.retired ? 1 : 0);
                }
                if (!query.exec())
                    return failed();
            }
            return true;
        },
        &transactionError);
    if (!saved)
        setError(error, why.isEmpty() ? transactionError : why);
    return saved;
}

QVector<FormItem> asked(const QVector<FormItem> &items)
{
    QVector<FormItem> still;
    for (const FormItem &item : items)
        if (!item.retired)
            still << item;
    return still;
}

} // namespace FormItems
