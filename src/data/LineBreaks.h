#pragma once

#include <QString>

// The program's messages break their lines as the original system's did,
// with CR LF. A translatable source holds a plain LF (lupdate cannot keep a
// carriage return in the translation file, so such a text would never be
// found there); the translated text gets its CR LF here, before any
// argument is put in, so that only the message's own breaks change.
inline QString withCrLf(QString text)
{
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
