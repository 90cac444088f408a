#pragma once

#include "data/FormItems.h"
#include "data/OutcomeQueries.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The visits and what was recorded of them, as a spreadsheet reads them:
// a line for each visitor of each visit (one for a visit without visitors).
// Ratings are a colleague's judgement of a colleague: their columns are
// written only when asked for.
namespace OutcomeTable {

QByteArray csv(const QVector<RecordedVisit> &visits, const QVector<FormItem> &items, bool withRatings);

// How an answer, a status and a reason read in a table.
QString answerText(int answer);
QString statusText(VisitStatus status);
QString reasonText(MissReason reason);

} // namespace OutcomeTable
