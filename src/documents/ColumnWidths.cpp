#include "documents/ColumnWidths.h"

#include "documents/PageLayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace ColumnWidths {
namespace {

constexpr double TwipsPerPoint = 20;
// Word processors measure a little differently from us: a word gets this
// much more than our measure (points).
constexpr double Slack = 2;

constexpr double DefaultSize = 12; // a cell's size when it names none
constexpr double MinimumSize = 8;  // the smallest a table's text is made to fit

double sum(const QVector<double> &values)
{
    return std::accumulate(values.cbegin(), values.cend(), 0.0);
}

} // namespace

double longestWord(const QString &text, double size)
{
    // A list repeats its words thousands of times: each is measured once
    // at each size (in twips).
    thread_local QHash<int, QHash<QString, double>> measured;
    QHash<QString, double> &words = measured[int(std::lround(size * TwipsPerPoint))];
    double longest = 0;
    const QChar *characters = text.constData();
    for (qsizetype start = 0, end = 0; start < text.size(); start = end + 1) {
        end = start;
        while (end < text.size() && !characters[end].isSpace())
            ++end;
        if (end == start)
            continue;
        // Looked up without a copy of the word; copied when first measured.
        const QString word = QString::fromRawData(characters + start, end - start);
        auto found = words.constFind(word);
        if (found == words.cend())
            found = words.insert(QString(characters + start, end - start),
                                 QFontMetricsF(Pdf::layoutFont({}, size)).horizontalAdvance(word) / TwipsPerPoint);
        longest = std::max(longest, found.value());
    }
    return longest > 0 ? longest + 2 * Pdf::CellMargin / TwipsPerPoint + Slack : 0;
}

QVector<double> fit(const QVector<double> &preferred, const QVector<double> &minimum, double width)
{
    const double needed = sum(minimum);
    const double total = std::min(sum(preferred), width);
    if (needed >= total) {
        if (needed <= width)
            return minimum;
        QVector<double> narrowed = minimum;
        for (double &column : narrowed)
            column = column * width / needed;
        return narrowed;
    }
    // The columns held at their minimum grow in number until the others,
    // sharing what is left in proportion, all reach theirs.
    QVector<bool> held(preferred.size(), false);
    QVector<double> widths = preferred;
    for (bool changed = true; changed;) {
        changed = false;
        double heldWidth = 0, freeShare = 0;
        for (qsizetype c = 0; c < preferred.size(); ++c) {
            if (held[c])
                heldWidth += minimum[c];
            else
                freeShare += preferred[c];
        }
        for (qsizetype c = 0; c < preferred.size(); ++c) {
            widths[c] = held[c] ? minimum[c] : preferred[c] * (total - heldWidth) / std::max(freeShare, 1e-9);
            if (!held[c] && widths[c] < minimum[c]) {
                held[c] = true;
                changed = true;
            }
        }
    }
    return widths;
}

QVector<double> longestWords(const Docx::Table &table)
{
    QVector<double> longest(table.columnCount(), 0);
    for (int row = 1; row <= table.rowCount(); ++row)
        for (int column = 1; column <= table.columnCount(); ++column) {
            const Docx::Cell &cell = table.cell(row, column);
            longest[column - 1] = std::max(longest[column - 1], longestWord(cell.text, cell.size));
        }
    return longest;
}

void setWidths(Docx::Table &table, const QVector<double> &preferred, const QVector<double> &minimum, double width)
{
    const QVector<double> widths = fit(preferred, minimum, width);
    // Whole twips, rounded down: the written widths must add up within width.
    for (int column = 1; column <= table.columnCount(); ++column)
        table.setColumnWidth(column, std::floor(widths[column - 1] * TwipsPerPoint) / TwipsPerPoint);
}

void keepWordsWhole(Docx::Table &table, double width)
{
    QVector<double> preferred;
    for (int column = 1; column <= table.columnCount(); ++column)
        preferred.append(table.columnWidth(column));
    QVector<double> longest = longestWords(table);
    // Where the longest words side by side are wider than the page, the
    // table's text is made smaller until they fit (a font without the
    // named one's narrow Arabic may need it): a word cut in two is harder
    // to read than a smaller one.
    for (int round = 0; round < 4 && sum(longest) > width; ++round) {
        const double factor = width / sum(longest);
        for (int row = 1; row <= table.rowCount(); ++row)
            for (int column = 1; column <= table.columnCount(); ++column) {
                Docx::Cell &cell = table.cell(row, column);
                const double size = cell.size > 0 ? cell.size : DefaultSize;
                cell.size = std::max(MinimumSize, std::floor(size * factor * 2) / 2);
            }
        longest = longestWords(table);
    }
    setWidths(table, preferred, longest, width);
}

} // namespace ColumnWidths
