#pragma once

#include <QString>

// Finding a name by what the user types: any part of it, in any of the
// spellings people use for the same letters. أ إ آ ٱ are written as ا,
// ى as ي, ة as ه; short vowels and the tatweel are dropped, case and runs of
// blanks ignored.
namespace ArabicSearch {

// The form two texts are compared in.
QString folded(const QString &text);

// True when every word of the query appears somewhere in the text, in any
// order. An empty query matches everything.
bool matches(const QString &text, const QString &query);

} // namespace ArabicSearch
