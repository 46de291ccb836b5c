#pragma once
// The language of the interface: English (the source texts) or Russian. Chosen once at
// start, before any window or command text is made.
#include <QString>

class QCoreApplication;

namespace kelvane {

enum class InterfaceLanguage { English, Russian };

// Where a choice can come from, strongest first.
struct LanguageSources {
    QString environment;  // KELVANE_LANG: "en" or "ru"
    QString saved;        // the "Language" setting of the Help menu
    QString systemLocale; // the locale's name, such as "ru_RU" or "C"
};

// KELVANE_LANG, then the saved setting, then the system locale (Russian for ru_*).
// Values other than "en" and "ru" are passed over.
InterfaceLanguage chooseLanguage(const LanguageSources& sources);

// The sources of this process: its environment, its settings and its locale.
LanguageSources currentLanguageSources();

// The code of a language in KELVANE_LANG and in the settings.
QString languageCode(InterfaceLanguage language);

// Installs the program's and Qt's own translations for language into app (nothing for
// English). The translators live as long as the process.
void installTranslations(QCoreApplication& app, InterfaceLanguage language);

// The language installTranslations was last given (English before it runs).
InterfaceLanguage installedLanguage();

// Saves language as the choice of the Help menu, read by the next start.
void saveLanguageChoice(InterfaceLanguage language);

} // namespace kelvane
