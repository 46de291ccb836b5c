/*
 * Builds the interface-language submenu under a given menu. Each language gets one checkable
 * action in an exclusive group, and the action for the language now installed starts checked.
 * Triggering an action saves the choice. When the choice differs from the running language, the
 * optional inform callback receives a translated notice that the change takes effect at the next
 * start.
 */
#include "app/ui/language_menu.h"

#include "app/interface_language.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace kelvane {

QMenu* addLanguageMenu(QMenu* help, std::function<void(const QString&)> inform) {
    QMenu* menu = help->addMenu(QCoreApplication::translate("kelvane::LanguageMenu", "Language"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    // Each language is named in itself, so that it can be found whatever the menu's own
    // language is.
    const std::pair<InterfaceLanguage, QString> languages[] = {
        {InterfaceLanguage::English, QStringLiteral("English")},
        {InterfaceLanguage::Russian, QStringLiteral("Русский")},
    };
    for (const auto& [language, name] : languages) {
        QAction* a = menu->addAction(name);
        a->setObjectName(QStringLiteral("Language_") + languageCode(language));
        a->setCheckable(true);
        a->setChecked(language == installedLanguage());
        group->addAction(a);
        // The language is captured by value, so each action saves its own language. inform may be
        // empty. Picking the language already in use saves it without any notice.
        QObject::connect(a, &QAction::triggered, menu, [language, inform] {
            saveLanguageChoice(language);
            if (language != installedLanguage() && inform)
                inform(QCoreApplication::translate(
                    "kelvane::LanguageMenu",
                    "The interface language changes the next time Kelvane starts."));
        });
    }
    return menu;
}

} // namespace kelvane
