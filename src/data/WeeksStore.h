#pragma once

#include "data/WeekRecord.h"
#include "data/WeekRules.h"

#include <QVector>

// The weeks of every term in week_code, read and written whole. Table order
// is the order of the week list, so rows keep their place when edited and
// new rows go to the end.
class WeeksStore
{
public:
    explicit WeeksStore(const QString &connectionName);

    // Every row in table order.
    bool load(QVector<WeekRecord> &rows);

    // Makes the table hold rows, in one transaction: rows no longer listed
    // are deleted, changed ones rewritten in place, new ones (rowId 0)
    // appended in the given order. New and changed rows must pass WeekRules;
    // otherwise nothing is written and problems() says why.
    // With readAs, the table as the caller read it: a table another copy of
    // the program changed since is not overwritten, and nothing is saved.
    bool save(const QVector<WeekRecord> &rows, const QVector<WeekRecord> *readAs = nullptr);

    // A stored week whose name changes within its term: bookings find their
    // week by name, so they move along with it.
    struct Rename
    {
        QString term;
        QString from; // the name as stored
        QString to;   // the name as it will be stored
    };
    static QVector<Rename> renames(const QVector<WeekRecord> &stored, const QVector<WeekRecord> &rows);
    // How many bookings (zearah rows) the renames move; -1 when unreadable.
    int bookingsMoved(const QVector<Rename> &renames) const;

    // Rows the table holds differently from rows (new ones included).
    static QVector<bool> changedRows(const QVector<WeekRecord> &stored, const QVector<WeekRecord> &rows);

    QString errorMessage() const { return m_error; }
    const QVector<WeekRules::Problem> &problems() const { return m_problems; }

    // «الفصل 1، الاسبوع الثالث: ...» for a message about one problem.
    static QString describe(const QVector<WeekRecord> &rows, const WeekRules::Problem &problem);

private:
    bool moveBookings(const QVector<Rename> &renames);
    bool write(const QVector<WeekRecord> &stored, const QVector<WeekRecord> &rows, const QVector<bool> &changed);
    bool keepOrder(const QVector<WeekRecord> &rows);

    QString m_connection;
    QString m_error;
    QVector<WeekRules::Problem> m_problems;
};

// A stored value as the weeks window shows it: null as empty, a whole
// number without decimals.
QString weekValueText(const QVariant &value);
