#include "planning/PlanFigures.h"

#include <QCoreApplication>

namespace {

// The texts of this file, under its own context for the translation.
struct PlanFiguresText
{
    Q_DECLARE_TR_FUNCTIONS(PlanFigures)
};

} // namespace

namespace PlanFigures {

QStringList lines(const PlanProblem &problem, const PlanResult &result)
{
    QStringList said;
    said << PlanFiguresText::tr("المعلمون الذين اكتملت زياراتهم: %1 من %2")
                .arg(result.teachersCovered)
                .arg(problem.teachersToVisit());
    said << PlanFiguresText::tr("الزيارات المقترحة: %1 من %2 مطلوبة")
                .arg(result.visitsPlaced)
                .arg(problem.visitsRequired());
    if (const int again = problem.visitsOwedFromMissed(); again > 0)
        said.last() += PlanFiguresText::tr("، منها %1 بدل زيارات لم تتم أو أُجّلت").arg(again);
    // Each aim's own bound, where the solver could not prove it reached.
    if (result.visitsBound > result.visitsPlaced)
        said.last() += PlanFiguresText::tr("، والحد الأعلى الممكن %1").arg(result.visitsBound);
    said << PlanFiguresText::tr("مقاعد الزوار من تخصص المعلم المزار: %1 من %2")
                .arg(result.sameSpecialtyPlaces)
                .arg(result.visitsPlaced * problem.request().visitorsPerVisit);
    if (result.sameSpecialtyBound > result.sameSpecialtyPlaces)
        said.last() += PlanFiguresText::tr("، والحد الأعلى الممكن %1").arg(result.sameSpecialtyBound);
    said << PlanFiguresText::tr("أكثر ما يزوره معلم واحد في الفصل: %1").arg(result.largestLoad);
    if (result.loadBound >= 0 && result.loadBound < result.largestLoad)
        said.last() += PlanFiguresText::tr("، والحد الأدنى الممكن %1").arg(result.loadBound);
    const QString seconds = QString::number(result.seconds, 'f', 1);
    if (result.solverFailed)
        said << PlanFiguresText::tr("تعذر على أداة الحل إكمال الخطة؛ هذه خطة تقريبية");
    else if (result.provenOptimal)
        said << PlanFiguresText::tr("الخطة هي الأفضل الممكنة بهذه الشروط (وجدها الحل في %1 ث)").arg(seconds);
    else if (result.gap < 0)
        said << PlanFiguresText::tr(
                    "لم يجد الحل خطة في الوقت المحدد (%1 ث): هذه خطة أولية غير محسنة؛ زد الوقت لخطة أفضل")
                    .arg(seconds);
    else
        // Each aim has its share of the limit: a plan may end unproven well
        // before the limit itself.
        said << PlanFiguresText::tr("لم يثبت الحل أن الخطة هي الأفضل (%1 ث)؛ زد وقت الحل لخطة قد تكون أفضل")
                    .arg(seconds);
    return said;
}

} // namespace PlanFigures
