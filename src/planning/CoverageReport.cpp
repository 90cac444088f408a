/*
 * Counts a term's bookings per teacher and per pair of visited teacher and visitor, then serves
 * the counts as filtered rows, a matrix or CSV text. load comes first: it fixes each teacher's
 * position in m_rows, and m_pairs uses the same positions on both axes. Bookings, recorded
 * outcomes and visit pairs are read in turn and matched to a row by trimmed name. The const
 * methods work from those two members alone, without further reads.
 */
#include "planning/CoverageReport.h"

#include "data/ErrorText.h"
#include "data/CsvText.h"
#include "data/TimetableQueries.h"
#include "data/CoverageQueries.h"
#include "data/TermWeeks.h"
#include "data/Vocabulary.h"

#include <QCoreApplication>
#include <QHash>

// After a false return m_rows may be empty or hold the counts of the reads that succeeded, so the
// figures are complete only after true.
bool CoverageReport::load(const QString &term, const QString &timetableKey, QString *error)
{
    m_rows.clear();
    QVector<TimetableQueries::Named> teachers;
    if (!TimetableQueries::teachers(teachers, error))
        return false;
    QHash<QString, int> byName;
    // Every teacher gets a row, but when two trimmed names are equal the first row takes all the
    // counts and the later one stays at zero. The size before the append is the index the new row
    // will have.
    for (const TimetableQueries::Named &teacher : teachers) {
        // Names meet trimmed: the timetable may keep a blank after one.
        if (!byName.contains(teacher.name.trimmed()))
            byName.insert(teacher.name.trimmed(), int(m_rows.size()));
        Row row;
        row.name = teacher.name;
        row.specialty = teacher.specialty;
        m_rows << row;
    }
    m_pairs = QVector<QVector<int>>(m_rows.size(), QVector<int>(m_rows.size(), 0));
    // The term's weeks in the order of their dates, for the last week
    // visited (not the order they were stored in).
    QHash<QString, int> weekOrder;
    QVector<TermWeek> weeks;
    if (!TermWeeks::read(term, weeks, error))
        return false;
    TermWeeks::sortByStart(weeks);
    // The earliest week gets 0, the next 1, and so on, so a larger number means a later week.
    for (const TermWeek &week : std::as_const(weeks))
        weekOrder.insert(week.name, int(weekOrder.size()));

    // Each booking once: its kind by the first visitor's column.
    QVector<int> lastOrder(m_rows.size(), -2);
    const bool bookingsRead = CoverageQueries::bookings(
        term, timetableKey,
        [&](const CoveredBooking &booking) {
            // A booking whose visited teacher is not in the timetable's list has no row to count
            // in and is passed over.
            const auto row = byName.constFind(booking.visited.trimmed());
            if (row == byName.cend())
                return;
            Row &teacher = m_rows[*row];
            // A strategy lesson or follow-up holds a marker where a visitor's name would stand.
            // Neither touches timesVisited or lastWeekVisited, so a teacher with only these still
            // counts as not visited.
            if (booking.firstVisitor == Vocabulary::StrategyMarker) {
                ++teacher.strategies;
            } else if (booking.firstVisitor == Vocabulary::FollowUpMarker) {
                ++teacher.followUps;
            } else {
                ++teacher.timesVisited;
                // The latest week in the term's order; a week no longer in
                // the list counts as earlier than every listed one.
                const int order = weekOrder.value(booking.week, -1);
                // The start value -2 lies below the -1 of an unlisted week, so even a first visit
                // in such a week is recorded. A listed week 3 then replaces it (3 >= -1), and a
                // later booking from week 1 does not (1 < 3).
                if (order >= lastOrder[*row]) {
                    lastOrder[*row] = order;
                    teacher.lastWeekVisited = booking.week;
                }
            }
        },
        error);
    if (!bookingsRead)
        return false;

    QVector<RecordedCount> recorded;
    if (!CoverageQueries::recordedOutcomes(term, timetableKey, recorded, error))
        return false;
    for (const RecordedCount &outcome : std::as_const(recorded)) {
        const auto row = byName.constFind(outcome.visited.trimmed());
        if (row == byName.cend())
            continue;
        // Any status other than done counts as missed, postponed visits included. Row::planned()
        // subtracts both sums from timesVisited: 5 visits with 2 done and 1 missed leave 2
        // planned.
        if (outcome.status == QLatin1String("done"))
            m_rows[*row].done += outcome.count;
        else
            m_rows[*row].missed += outcome.count;
    }

    QVector<VisitPair> pairs;
    if (!CoverageQueries::visitPairs(term, timetableKey, pairs, error))
        return false;
    for (const VisitPair &pair : std::as_const(pairs)) {
        const auto visitor = byName.constFind(pair.visitor.trimmed());
        if (visitor == byName.cend())
            continue;
        // visitsMade grows even when the visited teacher has no row; the matrix needs both, so a
        // visitor's column can add up to less than his visitsMade.
        m_rows[*visitor].visitsMade += pair.count;
        const auto visited = byName.constFind(pair.visited.trimmed());
        if (visited != byName.cend())
            m_pairs[*visited][*visitor] += pair.count;
    }
    return true;
}

CoverageReport::Matrix CoverageReport::matrix(const QString &specialty) const
{
    Matrix matrix;
    QVector<int> rows, columns;
    // With a specialty, only the visits between its teachers count.
    auto inSet = [&](int teacher) { return specialty.isEmpty() || m_rows[teacher].specialty == specialty; };
    for (int i = 0; i < m_rows.size(); ++i) {
        if (!inSet(i))
            continue;
        // Row i of m_pairs holds the visits teacher i received, column i those he made. One
        // teacher can therefore appear on both axes, on one of them, or on neither.
        bool visited = false, visiting = false;
        for (int j = 0; j < m_rows.size(); ++j) {
            if (!inSet(j))
                continue;
            visited = visited || m_pairs[i][j] > 0;
            visiting = visiting || m_pairs[j][i] > 0;
        }
        if (visited)
            rows << i;
        if (visiting)
            columns << i;
    }
    // The axes are settled before any count is copied, so each line of counts has one entry per
    // visitor, in the order of matrix.visitors, zeros included.
    for (int row : rows) {
        matrix.visited << m_rows[row].name;
        QVector<int> counts;
        for (int column : columns) {
            counts << m_pairs[row][column];
            matrix.largest = std::max(matrix.largest, m_pairs[row][column]);
        }
        matrix.counts << counts;
    }
    for (int column : columns)
        matrix.visitors << m_rows[column].name;
    return matrix;
}

QStringList CoverageReport::specialties() const
{
    QStringList found;
    // In order of first appearance. The empty specialty is left out because matrix() takes an
    // empty string to mean no filter.
    for (const Row &row : m_rows)
        if (!row.specialty.isEmpty() && !found.contains(row.specialty))
            found << row.specialty;
    return found;
}

QStringList CoverageReport::rowHeaders()
{
    return {QCoreApplication::translate("CoverageReport", "المعلم"),
            QCoreApplication::translate("CoverageReport", "التخصص"),
            QCoreApplication::translate("CoverageReport", "مرات زيارته"),
            QCoreApplication::translate("CoverageReport", "زياراته لغيره"),
            QCoreApplication::translate("CoverageReport", "دروس الاستراتيجيات"),
            QCoreApplication::translate("CoverageReport", "المتابعات الإدارية"),
            QCoreApplication::translate("CoverageReport", "آخر أسبوع زِير فيه"),
            QCoreApplication::translate("CoverageReport", "تمت"),
            QCoreApplication::translate("CoverageReport", "لم تتم أو أُجّلت"),
            QCoreApplication::translate("CoverageReport", "مخطط لها")};
}

QVector<CoverageReport::Row> CoverageReport::rows(Which which) const
{
    if (which == Which::All)
        return m_rows;
    QVector<Row> kept;
    // NotVisited goes by booked visits, NoVisitDone by completed ones: a teacher with one visit
    // still planned is left out of the first and kept in the second.
    for (const Row &row : m_rows)
        if (which == Which::NotVisited ? row.timesVisited == 0 : row.done == 0)
            kept << row;
    return kept;
}

QByteArray CoverageReport::rowsCsv(Which which) const
{
    QString text = CsvText::line(rowHeaders());
    // The values follow the order of rowHeaders(); a column added, removed or moved there needs
    // the same change here.
    for (const Row &row : rows(which))
        text +=
            CsvText::line({row.name, row.specialty, QString::number(row.timesVisited), QString::number(row.visitsMade),
                           QString::number(row.strategies), QString::number(row.followUps), row.lastWeekVisited,
                           QString::number(row.done), QString::number(row.missed), QString::number(row.planned())});
    return CsvText::ByteOrderMark + text.toUtf8();
}

QByteArray CoverageReport::matrixCsv(const QString &specialty) const
{
    const Matrix table = matrix(specialty);
    QString text =
        CsvText::line(QStringList{QCoreApplication::translate("CoverageReport", "المعلم المزار")} + table.visitors);
    for (int row = 0; row < table.visited.size(); ++row) {
        QStringList values{table.visited[row]};
        for (int count : table.counts[row])
            values << QString::number(count);
        text += CsvText::line(values);
    }
    // The byte order mark lets spreadsheet programs recognise the Arabic text as UTF-8.
    return CsvText::ByteOrderMark + text.toUtf8();
}
