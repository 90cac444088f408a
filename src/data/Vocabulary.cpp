/*
 * Builds the Arabic ordinal name of a week from a unit word and a tens word.
 */
#include "data/Vocabulary.h"

namespace Vocabulary {

QString ordinalWeekName(int number)
{
    // Entry 0 of both lists is a filler, so a digit is its own index.
    static const QStringList units{"",       "الاول",  "الثاني", "الثالث", "الرابع",
                                   "الخامس", "السادس", "السابع", "الثامن", "التاسع"};
    static const QStringList tens{"",        "العاشر", "العشرون", "الثلاثون", "الاربعون",
                                  "الخمسون", "الستون", "السبعون", "الثمانون", "التسعون"};
    const QString prefix = QStringLiteral("الاسبوع ");
    // The lists have no words outside 1 to 99, so digits stand in.
    if (number < 1 || number > 99)
        return prefix + QString::number(number);
    const int unit = number % 10;
    const int ten = number / 10;
    if (ten == 0)
        return prefix + units[unit];
    if (unit == 0)
        return prefix + tens[ten];
    // 11 and the units above twenty use «الحادي» rather than «الاول».
    const QString unitWord = unit == 1 ? QStringLiteral("الحادي") : units[unit];
    // 11 to 19 end in «عشر»; 21 has unit 1 and ten 2, giving «الحادي والعشرون».
    if (ten == 1)
        return prefix + unitWord + QStringLiteral(" عشر");
    return prefix + unitWord + QStringLiteral(" و") + tens[ten];
}

} // namespace Vocabulary
