/*
 * Checks shortLegalForm, which replaces a long legal-form phrase at the start of a company name
 * with its abbreviation and keeps the rest, leading spaces included. This works in either letter
 * case and in Russian, English and German. It returns an empty string when there is nothing to
 * suggest.
 */
#include "layout/legal_forms.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

TEST(LegalForms, LeadingLongFormsBecomeTheirShortFormKeepingTheRest) {
    const struct {
        const char* text;
        const char* expected; // empty: no suggestion
    } cases[] = {
        {"ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ «СЕВЕРО-ЗАПАДНАЯ ТОРГОВАЯ КОМПАНИЯ»",
         "ООО «СЕВЕРО-ЗАПАДНАЯ ТОРГОВАЯ КОМПАНИЯ»"},
        {"Публичное акционерное общество \"Заря\"", "ПАО \"Заря\""},
        {"АКЦИОНЕРНОЕ ОБЩЕСТВО «ВЕКТОР»", "АО «ВЕКТОР»"},
        {"  Индивидуальный предприниматель Иванов И.И.", "  ИП Иванов И.И."},
        {"Northwind Trading Limited Liability Company", ""}, // not at the start
        {"LIMITED LIABILITY COMPANY NORTHWIND", "LLC NORTHWIND"},
        {"Gesellschaft mit beschränkter Haftung Nordwind", "GmbH Nordwind"},
        {"Limitedness Works", ""}, // a word that only begins like a form
        {"ООО «ВЕКТОР»", ""},      // already short
        {"", ""},
    };
    // The texts are read as UTF-8, so the Cyrillic and umlaut names compare correctly as QString.
    for (const auto& c : cases)
        EXPECT_EQ(shortLegalForm(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected))
            << c.text;
}

} // namespace
} // namespace kelvane
