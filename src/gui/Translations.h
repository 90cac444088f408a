#pragma once

class QCoreApplication;

// The program's own texts, and Qt's own (standard buttons, file dialogs) in
// Arabic: the program speaks Arabic whatever the system's language.
void installTranslations(QCoreApplication &app);
