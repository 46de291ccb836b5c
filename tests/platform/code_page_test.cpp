/*
 * Checks how a system code page is chosen, first from the language of the current QLocale and then
 * from the KELVANE_CODEPAGE environment setting when it names a known page. It also checks the
 * mapping between charset numbers and code pages in both directions. Text is encoded and decoded
 * for each page, covering characters a page lacks and bytes it does not define.
 * ScopedCodePageSetting saves the environment value and restores it on destruction, and cases pair
 * it with test::ScopedLocale to fix the language.
 */
#include "platform/code_page.h"
#include "platform/text_charset.h"
#include "test_helpers.h"

#include <QLocale>
#include <cstdlib>

namespace kelvane {
namespace {

// Sets or clears KELVANE_CODEPAGE for the life of the object.
class ScopedCodePageSetting {
public:
    // qgetenv returns a null array when the variable is unset, which lets the destructor tell
    // "unset" apart from "set but empty".
    explicit ScopedCodePageSetting(const char* value) : saved_(qgetenv("KELVANE_CODEPAGE")) {
        if (value)
            qputenv("KELVANE_CODEPAGE", value);
        else
            qunsetenv("KELVANE_CODEPAGE");
    }
    ~ScopedCodePageSetting() {
        if (saved_.isNull())
            qunsetenv("KELVANE_CODEPAGE");
        else
            qputenv("KELVANE_CODEPAGE", saved_);
    }

private:
    QByteArray saved_;
};

TEST(CodePage, SystemCodePageFollowsTheLanguage) {
    // With the setting cleared, the language alone decides: the Cyrillic-script languages listed
    // get 1251, while Latin-script Serbian, the other languages and the C locale get 1252.
    ScopedCodePageSetting none(nullptr);
    const struct {
        QLocale locale;
        int codePage;
    } cases[] = {
        {QLocale(QLocale::Russian, QLocale::Russia), 1251},
        {QLocale(QLocale::Ukrainian, QLocale::Ukraine), 1251},
        {QLocale(QLocale::Belarusian, QLocale::Belarus), 1251},
        {QLocale(QLocale::Bulgarian, QLocale::Bulgaria), 1251},
        {QLocale(QLocale::Kazakh, QLocale::Kazakhstan), 1251},
        {QLocale(QLocale::Serbian, QLocale::CyrillicScript, QLocale::Serbia), 1251},
        {QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia), 1252},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1252},
        {QLocale(QLocale::German, QLocale::Germany), 1252},
        {QLocale::c(), 1252},
    };
    for (const auto& tc : cases) {
        test::ScopedLocale l(tc.locale);
        EXPECT_EQ(systemCodePage(), tc.codePage) << tc.locale.name().toStdString();
    }
}

TEST(CodePage, SettingOverridesTheLanguage) {
    // The locale is fixed to US English, whose own page is 1252, so every case expecting 1252
    // shows that the setting was ignored.
    test::ScopedLocale en(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct {
        const char* setting;
        int codePage;
    } cases[] = {{"1251", 1251}, {"cp1251", 1251}, {"CP1253", 1253}, {"windows-1250", 1250},
                 {" 932 ", 932}, {"bogus", 1252},  {"65001", 1252},  {"0", 1252}};
    // The setting accepts a bare number, a cp prefix in either case, a windows- prefix and
    // surrounding spaces; an unknown word, 65001 and 0 are all ignored.
    for (const auto& tc : cases) {
        ScopedCodePageSetting s(tc.setting);
        EXPECT_EQ(systemCodePage(), tc.codePage) << tc.setting;
    }
}

TEST(CodePage, CharsetsMapToTheirCodePages) {
    // With the setting at 1251, charsets 0, 1 and 99 come out as 1251, and charset 2 has no page.
    ScopedCodePageSetting s("1251");
    const int cases[][2] = {{0, 1251},   {1, 1251},   {2, kNoCodePage}, {204, 1251}, {161, 1253},
                            {162, 1254}, {238, 1250}, {186, 1257},      {177, 1255}, {178, 1256},
                            {222, 874},  {163, 1258}, {128, 932},       {129, 949},  {134, 936},
                            {136, 950},  {130, 1361}, {77, 10000},      {255, 437},  {99, 1251}};
    for (const auto& tc : cases) {
        EXPECT_EQ(codePageForCharset(tc[0]), tc[1]) << tc[0];
        EXPECT_TRUE(isSupportedCodePage(tc[1]));
    }
    for (const auto& tc : cases) {
        // The reverse map is checked only for the other charsets, because 1251 is shared by 0, 1,
        // 99 and 204 and kNoCodePage has no single charset; 1251 must map back to 204.
        if (tc[0] > 2 && tc[0] != 99) {
            EXPECT_EQ(charsetForCodePage(tc[1]), tc[0]) << tc[1];
        }
    }
    EXPECT_EQ(charsetForCodePage(1252), 0);
}

TEST(CodePage, EncodesAndDecodesEachPage) {
    const struct {
        int codePage;
        const char16_t* text;
        QByteArray bytes;
    } cases[] = {
        {1251, u"Печать", QByteArray("\xCF\xE5\xF7\xE0\xF2\xFC")},
        {1252, u"Café €", QByteArray("Caf\xE9 \x80")},
        {1250, u"Łódź", QByteArray("\xA3\xF3\x64\x9F")},
        {1253, u"Ωμέγα", QByteArray("\xD9\xEC\xDD\xE3\xE1")},
        {1254, u"İş", QByteArray("\xDD\xFE")},
        {1257, u"Ąž", QByteArray("\xC0\xFE")},
        {1255, u"שלום", QByteArray("\xF9\xEC\xE5\xED")},
        {874, u"ไทย", QByteArray("\xE4\xB7\xC2")},
        {932, u"日本", QByteArray("\x93\xFA\x96\x7B")},
        {936, u"中文", QByteArray("\xD6\xD0\xCE\xC4")},
        {949, u"한국", QByteArray("\xC7\xD1\xB1\xB9")},
        {950, u"中文", QByteArray("\xA4\xA4\xA4\xE5")},
        {437, u"é░", QByteArray("\x82\xB0")},
        {10000, u"é", QByteArray("\x8E")},
        {kNoCodePage, u"\u00B7\uF0B7", QByteArray("\xB7\xB7")},
    };
    // Encoding is checked for every case, decoding only for real pages: under kNoCodePage, U+00B7
    // and U+F0B7 both encode to the same byte, so the bytes cannot tell which character was
    // written.
    for (const auto& tc : cases) {
        const QString text = QString::fromUtf16(tc.text);
        EXPECT_EQ(encodeCodePage(text, tc.codePage), tc.bytes) << tc.codePage;
        if (tc.codePage != kNoCodePage) {
            EXPECT_EQ(decodeCodePage(tc.bytes, tc.codePage), text) << tc.codePage;
        }
    }
    // Page 1361 is checked only by round trip and by length, which is two bytes for one character.
    const QString johab = QString::fromUtf16(u"한");
    EXPECT_EQ(decodeCodePage(encodeCodePage(johab, 1361), 1361), johab);
    EXPECT_EQ(encodeCodePage(johab, 1361).size(), 2);
}

TEST(CodePage, WhatThePageCannotHoldBecomesQuestionMark) {
    // Page 1250 holds the euro sign at 0x80 but not ж, so only ж becomes a question mark.
    EXPECT_EQ(encodeCodePage(QString::fromUtf16(u"Aж€B"), 1250), QByteArray("A?\x80"
                                                                            "B"));
    // A character outside the Basic Multilingual Plane takes two UTF-16 units but becomes a single
    // question mark.
    EXPECT_EQ(encodeCodePage(QString::fromUtf16(u"x\U0001F600y"), 1251), QByteArray("x?y"));
    EXPECT_EQ(encodeCodePage(QString::fromUtf16(u"日本"), 1251), QByteArray("??"));
    // encodeCharacter reports a missing character with an empty array rather than a question mark,
    // and a double-byte page gives two bytes.
    EXPECT_TRUE(encodeCharacter(U'ж', 1252).isEmpty());
    EXPECT_EQ(encodeCharacter(U'ж', 1251), QByteArray("\xE6"));
    EXPECT_EQ(encodeCharacter(U'日', 932), QByteArray("\x93\xFA"));
}

TEST(CodePage, UndefinedBytesDecodeAsReplacementAndTheRestSurvives) {
    // 0x98 is undefined in 1251; a lead byte without its trail ends a 932 text.
    EXPECT_EQ(decodeCodePage(QByteArray("a\x98"
                                        "b"),
                             1251),
              QString::fromUtf16(u"a\uFFFDb"));
    EXPECT_EQ(decodeCodePage(QByteArray("a\x93"), 932), QString::fromUtf16(u"a\uFFFD"));
    // An empty input decodes to an empty string.
    EXPECT_EQ(decodeCodePage(QByteArray(), 1251), QString());
}

} // namespace
} // namespace kelvane
