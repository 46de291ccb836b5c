#include "app/design_templates.h"
#include "app/interface_language.h"
#include "app/template_titles.h"
#include "russian_translation.h"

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
    const test::RussianTranslation ru;
    for (const DesignTemplate& t : templates)
        EXPECT_NE(templateTitle(t.title), t.title) << t.name.toStdString();
}

} // namespace
} // namespace kelvane
