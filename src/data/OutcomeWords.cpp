/*
 * Turns visit statuses and miss reasons into their stored words and back. One table per enum
 * serves both directions, so a word given by of() is read back by parse() as the same value. The
 * word lists are built through of() and follow a changed spelling in the tables.
 */
#include "data/OutcomeWords.h"

#include <array>
#include <utility>

namespace OutcomeWords {
namespace {

const std::array<std::pair<VisitStatus, const char *>, 4> kStatuses{{{VisitStatus::Planned, "planned"},
                                                                     {VisitStatus::Done, "done"},
                                                                     {VisitStatus::Missed, "missed"},
                                                                     {VisitStatus::Postponed, "postponed"}}};
const std::array<std::pair<MissReason, const char *>, 5> kReasons{{{MissReason::None, ""},
                                                                   {MissReason::TeacherAbsent, "teacher-absent"},
                                                                   {MissReason::VisitorAbsent, "visitor-absent"},
                                                                   {MissReason::SchoolActivity, "school-activity"},
                                                                   {MissReason::Other, "other"}}};

} // namespace

QString of(VisitStatus status)
{
    for (const auto &[value, word] : kStatuses)
        if (value == status)
            return QString::fromLatin1(word);
    // Reached only by a value without a row in kStatuses, so a new status needs its row there too.
    return {};
}

QString of(MissReason reason)
{
    for (const auto &[value, word] : kReasons)
        if (value == reason)
            return QString::fromLatin1(word);
    return {};
}

// The match is exact, case included: "missed" sets Missed, while "Missed" returns false and leaves
// status as the caller had it.
bool parse(const QString &word, VisitStatus &status)
{
    for (const auto &[value, text] : kStatuses)
        if (word == QLatin1String(text)) {
            status = value;
            return true;
        }
    return false;
}

bool parse(const QString &word, MissReason &reason)
{
    for (const auto &[value, text] : kReasons)
        if (word == QLatin1String(text)) {
            reason = value;
            return true;
        }
    return false;
}

// Leaves out planned, though parse() accepts that word.
QStringList statusWords()
{
    return {of(VisitStatus::Done), of(VisitStatus::Missed), of(VisitStatus::Postponed)};
}

// Listed by hand: a new reason must be added here as well as to kReasons.
QStringList reasonWords()
{
    return {of(MissReason::TeacherAbsent), of(MissReason::VisitorAbsent), of(MissReason::SchoolActivity),
            of(MissReason::Other)};
}

} // namespace OutcomeWords
