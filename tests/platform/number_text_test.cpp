/*
 * Tests the conversion between numbers and text: floatToText in a general format with fifteen
 * significant digits, and textToFloat accepting either separator. It also covers
 * classifyNumberText for text still being typed, the ConversionError each reader throws, and the
 * rounding helpers roundi and divt. test::ScopedLocale sets the locale only for the scope that
 * holds it.
 */
#include "platform/errors.h"
#include "platform/number_text.h"
#include "platform/rounding.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

// 0.1 + 0.2 is not exactly 0.3 in binary, but fifteen digits hide the error. 1e-5 shows the
// two-digit exponent "e-05". 123456789012345678 keeps fifteen digits, 123456789012345|678, rounded
// up to ...346.
TEST(NumberText, GeneralFormatWithFifteenDigits) {
    test::ScopedLocale c(QLocale::c());
    const struct {
        double v;
        const char* text;
    } cases[] = {{0.1 + 0.2, "0.3"},
                 {0.4, "0.4"},
                 {19.0, "19"},
                 {-20.0, "-20"},
                 {1.5, "1.5"},
                 {1e-5, "1e-05"},
                 {123456789012345678.0, "1.23456789012346e+17"}};
    for (const auto& tc : cases)
        EXPECT_EQ(floatToText(tc.v), QString::fromLatin1(tc.text)) << tc.v;
}

// A comma locale shows a comma; "." and "," both read as the separator in any locale,
// so "0.5" typed under a Russian locale is a half, not an error.
TEST(NumberText, BothSeparatorsReadTheLocaleOneShows) {
    // The C locale is included so the "." separator is checked the same way as the two comma
    // locales.
    for (const QLocale& l : {QLocale(QLocale::German, QLocale::Germany),
                             QLocale(QLocale::Russian, QLocale::Russia), QLocale::c()}) {
        test::ScopedLocale scoped(l);
        const QString sep = l.decimalPoint();
        EXPECT_EQ(floatToText(0.4), QStringLiteral("0") + sep + QStringLiteral("4"));
        EXPECT_DOUBLE_EQ(textToFloat(QStringLiteral("0,25")), 0.25);
        EXPECT_DOUBLE_EQ(textToFloat(QStringLiteral("0.25")), 0.25);
        EXPECT_DOUBLE_EQ(textToFloat(QStringLiteral("-8")), -8.0);
        // Mixing both separators is not read as thousands grouping; the text is rejected in every
        // locale.
        EXPECT_THROW(textToFloat(QStringLiteral("1.000,5")), ConversionError);
    }
}

// Unfinished means a prefix that further typing can still make a number: "1e" can become "1e5",
// but "e5" has no digits before the exponent. "1e999" overflows and "inf" is refused, so both are
// NotANumber; blanks around " 2 " are accepted.
TEST(NumberText, TextsBeingTypedAreUnfinishedNotWrong) {
    const struct {
        const char* text;
        NumberTextKind kind;
    } cases[] = {
        {"", NumberTextKind::Unfinished},      {"-", NumberTextKind::Unfinished},
        {"+", NumberTextKind::Unfinished},     {".", NumberTextKind::Unfinished},
        {",", NumberTextKind::Unfinished},     {"-,", NumberTextKind::Unfinished},
        {"1e", NumberTextKind::Unfinished},    {"1,5e-", NumberTextKind::Unfinished},
        {"-8", NumberTextKind::Number},        {"0,5", NumberTextKind::Number},
        {"0.5", NumberTextKind::Number},       {" 2 ", NumberTextKind::Number},
        {"abc", NumberTextKind::NotANumber},   {"1.2.3", NumberTextKind::NotANumber},
        {"e5", NumberTextKind::NotANumber},    {"--1", NumberTextKind::NotANumber},
        {"1e999", NumberTextKind::NotANumber}, {"inf", NumberTextKind::NotANumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyNumberText(QString::fromLatin1(c.text)), c.kind) << c.text;
    // What a field holds while it is being typed either reads or is not yet a number.
    try {
        // Although "-" classifies as Unfinished, textToFloat still throws, and the error carries
        // the text it was given.
        textToFloat(QStringLiteral("-"));
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("-"));
    }
}

TEST(NumberText, NotANumberQuotesTheText) {
    test::ScopedLocale c(QLocale::c());
    try {
        textToFloat(QStringLiteral("abc"));
        FAIL() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'abc' is not a valid floating point value"));
    }
    // An empty string throws too, although classifyNumberText calls it Unfinished.
    EXPECT_THROW(textToFloat(QString()), ConversionError);
    // textToInt refuses a fraction rather than truncating it, but allows a leading blank.
    EXPECT_THROW(textToInt(QStringLiteral("1.5")), ConversionError);
    EXPECT_EQ(textToInt(QStringLiteral(" 42")), 42);
    EXPECT_DOUBLE_EQ(textToFloat(QStringLiteral("-1e3")), -1000.0);
}

// Exact halves go to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2, 70.5 to 70; 71.25 is not
// a half and goes to the nearest, 71. divt(-7, 2) gives -3, truncating toward zero rather than
// flooring to -4.
TEST(Rounding, HalvesGoToEven) {
    EXPECT_EQ(roundi(2.5), 2);
    EXPECT_EQ(roundi(3.5), 4);
    EXPECT_EQ(roundi(-2.5), -2);
    EXPECT_EQ(roundi(70.5), 70);
    EXPECT_EQ(roundi(71.25), 71);
    EXPECT_EQ(divt(-7, 2), -3);
}

} // namespace
} // namespace kelvane
