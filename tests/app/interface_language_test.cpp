/*
 * Checks how the interface language is chosen and shown. The first test covers the order in which
 * an environment value, a saved setting and the system locale choose between English and Russian.
 * The second checks that every template title has a Russian title. The third checks that the
 * compiled English and Russian catalogues give a count its language's plural form.
 */
#include "app/design_templates.h"
#include "app/interface_language.h"
#include "app/template_titles.h"
#include "russian_translation.h"

#include <QTranslator>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

TEST(InterfaceLanguage, EnvironmentThenSettingThenLocale) {
    struct Case {
        const char* environment;
        const char* saved;
        const char* locale;
        InterfaceLanguage expected;
    };
    // Each row is environment, saved setting, locale. The first known language wins, so "ru" in
    // the environment beats a saved "en", and the locale decides only when both are empty. "de" is
    // skipped for the next source, and " RU " shows that spaces and letter case do not matter.
    const Case cases[] = {
        {"", "", "ru_RU", InterfaceLanguage::Russian},
        {"", "", "en_GB", InterfaceLanguage::English},
        {"", "", "C", InterfaceLanguage::English},
        {"en", "", "ru_RU", InterfaceLanguage::English},
        {"ru", "en", "C", InterfaceLanguage::Russian},
        {"", "ru", "C", InterfaceLanguage::Russian},
        {"", "en", "ru_UA", InterfaceLanguage::English},
        {"de", "", "ru_RU", InterfaceLanguage::Russian}, // an unknown code is passed over
        {" RU ", "", "C", InterfaceLanguage::Russian},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseLanguage({QString::fromLatin1(c.environment), QString::fromLatin1(c.saved),
                                  QString::fromLatin1(c.locale)}),
                  c.expected)
            << c.environment << "/" << c.saved << "/" << c.locale;
}

// The titles come from the templates' index, outside lupdate's reach: a template added
// without its title in the list of titles would show English in the Russian gallery.
TEST(InterfaceLanguage, EveryTemplateTitleHasItsRussianTitle) {
    const std::vector<DesignTemplate> templates = designTemplates();
    ASSERT_FALSE(templates.empty());
    // The comparison relies on ru staying in scope for the whole loop. A title missing from the
    // list of titles comes back as its English text and fails EXPECT_NE.
    const test::RussianTranslation ru;
    for (const DesignTemplate& t : templates)
        EXPECT_NE(templateTitle(t.title), t.title) << t.name.toStdString();
}

// A count reads in its language's plural form: English one/many, Russian one/few/many.
TEST(InterfaceLanguage, CountsTakeTheirLanguagesPluralForm) {
    struct Case {
        const char* qm;
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {":/i18n/kelvane_en.qm", 1, "Layout: %n finding"},
        {":/i18n/kelvane_en.qm", 3, "Layout: %n findings"},
        {":/i18n/kelvane_en.qm", 0, "Layout: %n findings"},
        {":/i18n/kelvane_ru.qm", 21, "Раскладка: %n замечание"},
        {":/i18n/kelvane_ru.qm", 3, "Раскладка: %n замечания"},
        {":/i18n/kelvane_ru.qm", 11, "Раскладка: %n замечаний"},
    };
    for (const Case& c : cases) {
        QTranslator t;
        ASSERT_TRUE(t.load(QString::fromLatin1(c.qm))) << c.qm;
        // The count both fills %n and picks the form. In Russian 21 takes the one form, 3 the few
        // form and 11 the many form, so 21 and 11 end in the same digit yet read differently.
        EXPECT_EQ(t.translate("kelvane::FindingsBar", "Layout: %n finding(s)", nullptr, c.n),
                  QString::fromUtf8(c.expected))
            << c.qm << " " << c.n;
    }
}

} // namespace
} // namespace kelvane
