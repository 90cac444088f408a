#pragma once

class QCoreApplication;

// The window: the program's own texts, and Qt's own (standard buttons, file
// dialogs) in Arabic: the program speaks Arabic whatever the system's
// language.
void installTranslations(QCoreApplication &app);

// The command line: its help (written in English) and Qt's own words in
// the user's language, Arabic under an Arabic locale. Messages written in
// Arabic stay Arabic.
void installCommandTranslations(QCoreApplication &app);
