#pragma once

#include <QString>

// The one way a function says why it failed: it returns false and, when
// given a place for it, writes the reason there (bool f(…, QString *error)).
inline void setError(QString *error, const QString &why)
{
    if (error)
        *error = why;
}
