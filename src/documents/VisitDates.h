#pragma once

#include <QString>

// The date under the day name in the booking lists: "yyyy/mm/dd" (one-digit
// month or day accepted) becomes "dd/mm / yyyy". A text of another shape
// repeats the last result of the same export, empty at first.
class VisitDateFormatter
{
public:
    QString formatVisitDate(const QString &date);

private:
    QString m_last;
};

// The visit rules written under each schedule table: three lines, each ended
// by CR LF, the two rules of a line set apart by a run of blanks.
QString visitRulesText();
