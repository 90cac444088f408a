#pragma once

#include "documents/DocxDocument.h"

#include <QString>
#include <QStringList>
#include <QVector>

// Column widths at which a table's words stay whole: a word processor
// breaks a word in the middle only when it is wider than its column.
namespace ColumnWidths {

// The width in points a cell needs for the longest word of `text` at
// `size` points (0: the document's default) in the font the documents are
// laid out in, the cell's margins included.
double longestWord(const QString &text, double size);

// Each column's longest word in `table` (longestWord of its cells).
QVector<double> longestWords(const Docx::Table &table);

// Sets the table's widths from `preferred` (see fit) within `width`.
void setWidths(Docx::Table &table, const QVector<double> &preferred, const QVector<double> &minimum, double width);

// Widens each column narrower than its cells' longest word, taking the
// room from the other columns in proportion to their widths; the table
// keeps its width, or grows up to `width` points when its words need it.
// Only where the longest words together are wider than `width` are they
// narrowed, in proportion, and may break.
void keepWordsWhole(Docx::Table &table, double width);

// `preferred` shared out so that each column is at least its `minimum`,
// within `width` (see keepWordsWhole).
QVector<double> fit(const QVector<double> &preferred, const QVector<double> &minimum, double width);

} // namespace ColumnWidths
