#pragma once

#include <QString>

// A number with its noun as Arabic counts agree: «سجل واحد», «سجلين»,
// «3 سجلات» (3 to 10), «11 سجلا» (11 to 99), «100 سجل»; the last two digits
// decide past a hundred, as in «103 سجلات». Zero takes the plural: «0 سجلات».
struct CountedNoun
{
    QString singular;   // سجل
    QString dual;       // سجلين: in the case the messages that count use («تم استيراد سجلين»)
    QString plural;     // سجلات
    QString accusative; // سجلا
    QString one;        // the word after the singular for one: واحد or واحدة
};

QString countOf(long long count, const CountedNoun &noun);

// The nouns the program counts.
namespace Counted {
const CountedNoun &records();
const CountedNoun &bookings();
const CountedNoun &problems();
const CountedNoun &weeks();
const CountedNoun &visits();
} // namespace Counted
