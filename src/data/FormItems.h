#pragma once

#include <QString>
#include <QVector>

// An item of the school's observation form. Items are never deleted: a
// retired one is no longer asked, and the answers given to it stay.
struct FormItem
{
    int id = 0; // 0 for an item not stored yet
    QString text;
    bool retired = false;
};

// The observation form's items, in the order they are asked. Failed reads
// and writes say why with the database's words in error.
namespace FormItems {

bool read(QVector<FormItem> &items, QString *error);
// Stores the items in this order, in one transaction: new ones are added,
// stored ones renamed or retired as given. An item stored but not given
// stays as it was, after the given ones.
bool save(const QVector<FormItem> &items, QString *error);
// The items still asked.
QVector<FormItem> asked(const QVector<FormItem> &items);

} // namespace FormItems
