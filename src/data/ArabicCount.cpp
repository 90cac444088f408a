/*
 * Writes a count together with its Arabic noun in the form that the number demands. countOf
 * chooses among the forms of a CountedNoun, and the functions in Counted supply the nouns. Each
 * noun is translated once, at its first use, and kept for the life of the process, so translations
 * have to be installed before that.
 */
#include "data/ArabicCount.h"

#include <QCoreApplication>

QString countOf(long long count, const CountedNoun &noun)
{
    // The last two digits decide above 2: 103 takes the plural like 3, 111 the accusative like 11,
    // and 102 the singular.
    const long long lastTwo = count % 100;
    // Compares the whole count, not the last digits, so 101 does not come here. For 1 and 2 no
    // digits are written: the noun alone says two.
    if (count == 1)
        return noun.singular + QLatin1Char(' ') + noun.one;
    if (count == 2)
        return noun.dual;
    if (count == 0 || (lastTwo >= 3 && lastTwo <= 10))
        return QString::number(count) + QLatin1Char(' ') + noun.plural;
    if (lastTwo >= 11)
        return QString::number(count) + QLatin1Char(' ') + noun.accusative;
    return QString::number(count) + QLatin1Char(' ') + noun.singular; // 100, 101, 102, 200 ...
}

namespace Counted {

const CountedNoun &records()
{
    // The forms go by position: singular, dual, plural, accusative, then the word for one.
    static const CountedNoun noun{
        QCoreApplication::translate("ArabicCount", "سجل"), QCoreApplication::translate("ArabicCount", "سجلين"),
        QCoreApplication::translate("ArabicCount", "سجلات"), QCoreApplication::translate("ArabicCount", "سجلا"),
        QCoreApplication::translate("ArabicCount", "واحد")};
    return noun;
}

const CountedNoun &bookings()
{
    // The dual is nominative here, while records() has the oblique form; a sentence around it must
    // suit that case.
    static const CountedNoun noun{
        QCoreApplication::translate("ArabicCount", "حجز"), QCoreApplication::translate("ArabicCount", "حجزان"),
        QCoreApplication::translate("ArabicCount", "حجوزات"), QCoreApplication::translate("ArabicCount", "حجزا"),
        QCoreApplication::translate("ArabicCount", "واحد")};
    return noun;
}

const CountedNoun &problems()
{
    // A feminine noun: its accusative is spelt like the singular, and the word for one is feminine
    // too.
    static const CountedNoun noun{
        QCoreApplication::translate("ArabicCount", "مشكلة"), QCoreApplication::translate("ArabicCount", "مشكلتان"),
        QCoreApplication::translate("ArabicCount", "مشكلات"), QCoreApplication::translate("ArabicCount", "مشكلة"),
        QCoreApplication::translate("ArabicCount", "واحدة")};
    return noun;
}

const CountedNoun &weeks()
{
    static const CountedNoun noun{
        QCoreApplication::translate("ArabicCount", "أسبوع"), QCoreApplication::translate("ArabicCount", "أسبوعين"),
        QCoreApplication::translate("ArabicCount", "أسابيع"), QCoreApplication::translate("ArabicCount", "أسبوعا"),
        QCoreApplication::translate("ArabicCount", "واحد")};
    return noun;
}

const CountedNoun &visits()
{
    static const CountedNoun noun{
        QCoreApplication::translate("ArabicCount", "زيارة"), QCoreApplication::translate("ArabicCount", "زيارتين"),
        QCoreApplication::translate("ArabicCount", "زيارات"), QCoreApplication::translate("ArabicCount", "زيارة"),
        QCoreApplication::translate("ArabicCount", "واحدة")};
    return noun;
}

} // namespace Counted
