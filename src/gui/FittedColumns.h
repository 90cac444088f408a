#pragma once

#include <QObject>
#include <QVector>

class QTableWidget;

// Keeps a table's columns in view without scrolling across: each as wide
// as its texts while the table has room; past that the widest give way
// alike (their texts elided, whole on hover) until the columns fit the
// table's width. Refitted as the table is resized.
class FittedColumns : public QObject
{
public:
    explicit FittedColumns(QTableWidget *table);

    // Measures the texts again: after the rows change.
    void refit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();

    QTableWidget *m_table;
    QVector<int> m_wanted; // each column's width for its texts
};
