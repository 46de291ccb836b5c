/*
 * Picks the interface language from the environment, the saved setting or the system locale,
 * installs matching translators into the application and remembers which language was installed;
 * the saved choice lives in the user's native settings under the program's organisation and
 * application names.
 */
#include "app/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <optional>

namespace kelvane {

namespace {

constexpr char kEnvironmentVariable[] = "KELVANE_LANG";
constexpr char kSettingKey[] = "interface/language";
constexpr char kProgramTranslation[] = ":/i18n/kelvane_ru.qm";
// English needs a translation only for its plural forms: the code's texts with a count
// read "%n finding(s)".
constexpr char kEnglishPluralForms[] = ":/i18n/kelvane_en.qm";

// Set by installTranslations and read by installedLanguage; English until the first install.
InterfaceLanguage installed = InterfaceLanguage::English;

QSettings languageSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kelvane"),
                     QStringLiteral("kelvane"));
}

std::optional<InterfaceLanguage> fromCode(const QString& code) {
    // Surrounding spaces and case are ignored, so " RU " gives Russian; any other value yields no
    // choice and the next source is tried.
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("en"))
        return InterfaceLanguage::English;
    if (c == QLatin1String("ru"))
        return InterfaceLanguage::Russian;
    return std::nullopt;
}

} // namespace

InterfaceLanguage chooseLanguage(const LanguageSources& sources) {
    // An unrecognised environment value falls through to the saved setting rather than ending the
    // search: KELVANE_LANG=de with a saved "ru" gives Russian.
    for (const QString* chosen : {&sources.environment, &sources.saved})
        if (const auto language = fromCode(*chosen))
            return *language;
    // Only a locale name beginning with "ru" picks Russian; "C" or "de_DE" give English.
    return sources.systemLocale.startsWith(QLatin1String("ru")) ? InterfaceLanguage::Russian
                                                                : InterfaceLanguage::English;
}

LanguageSources currentLanguageSources() {
    LanguageSources s;
    s.environment = qEnvironmentVariable(kEnvironmentVariable);
    s.saved = languageSettings().value(QLatin1String(kSettingKey)).toString();
    s.systemLocale = QLocale::system().name();
    return s;
}

QString languageCode(InterfaceLanguage language) {
    return language == InterfaceLanguage::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

void installTranslations(QCoreApplication& app, InterfaceLanguage language) {
    installed = language;
    if (language == InterfaceLanguage::English) {
        // Parented to app, so it is deleted with the application; a failed load leaves it owned
        // but not installed.
        auto* plurals = new QTranslator(&app);
        if (plurals->load(QLatin1String(kEnglishPluralForms)))
            app.installTranslator(plurals);
        return;
    }
    // Qt's own dialogs (file and colour choosers, message box buttons) first, so that the
    // program's words win where both translate the same text.
    auto* qt = new QTranslator(&app);
    // Looks for qtbase with the Russian locale's suffixes in Qt's translations folder; when none
    // is found, only the program's own texts are translated.
    if (qt->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
    auto* program = new QTranslator(&app);
    if (program->load(QLatin1String(kProgramTranslation)))
        app.installTranslator(program);
}

InterfaceLanguage installedLanguage() {
    return installed;
}

void saveLanguageChoice(InterfaceLanguage language) {
    languageSettings().setValue(QLatin1String(kSettingKey), languageCode(language));
}

} // namespace kelvane
