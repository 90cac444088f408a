/*
 * Loads two translators for one language, the program's own from the embedded resources and Qt's
 * from its translations folder, and installs each only when its load succeeds, so a missing file
 * leaves those texts untranslated.
 */
#include "gui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void install(QCoreApplication &app, const QLocale &language)
{
    auto *own = new QTranslator(&app);
    if (own->load(language, QStringLiteral("talvoris"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(own);
    // Debian's qt6-translations-l10n; without it Qt's few texts stay English.
    auto *qt = new QTranslator(&app);
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

} // namespace

void installTranslations(QCoreApplication &app)
{
    install(app, QLocale(QLocale::Arabic));
}

void installCommandTranslations(QCoreApplication &app)
{
    // Under a locale of another language nothing is installed.
    if (QLocale().language() == QLocale::Arabic)
        install(app, QLocale());
}
