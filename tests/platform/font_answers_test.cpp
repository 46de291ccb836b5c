/*
 * Tests the text form of font answers: a question's key comes back through FontQuestion::fromKey,
 * and text written by fontAnswersText parses back equal to what was written. Input that breaks any
 * one rule of the form is rejected as a whole, and pathStamp changes when a file appears or grows.
 * sample() fills every field of FontAnswers, including a family name with a tab, a newline and a
 * percent sign, so the escaping inside keys is exercised by each round trip.
 */
#include "platform/font_answers.h"
#include "test_helpers.h"

#include <QFile>
#include <QTemporaryDir>

namespace kelvane {
namespace {

FontAnswers sample() {
    FontAnswers a;
    a.circumstances = "qt=6\nLANG=C.UTF-8";
    a.cacheFolders = {"/var/cache/fontconfig", "/home/u/.cache/fontconfig"};
    a.watched = {{"/etc/fonts/conf.d", "1700000000.5:4096"}, {"/home/u/.fonts", "-"}};
    // A family's name may hold any character a design can hold.
    const FontQuestion odd{FontQuestionKind::Face, "Odd\tName 50%\nfont", true, false};
    // Three answers cover a Face question, a Fallback question that carries a character, and an
    // Installed question whose answer is "0".
    a.answers = {{odd.key(), "Liberation Sans"},
                 {FontQuestion{FontQuestionKind::Fallback, "Arial", false, true, U'\u260E'}.key(),
                  "DejaVu Sans"},
                 {FontQuestion{FontQuestionKind::Installed, "Cambria"}.key(), "0"}};
    // The first file path holds a space, and the second family has an empty file list, so an empty
    // list must also survive the round trip.
    a.familyFiles = {{"Liberation Sans", {"/usr/share/fonts/a b/LiberationSans-Regular.ttf"}},
                     {"DejaVu Sans", {}}};
    return a;
}

TEST(FontAnswers, QuestionsAndFilesComeBackAsTheyWere) {
    // Both flags set, a tab in the family, and a character beyond the 16-bit range, so no part of
    // the key is left at its default.
    const FontQuestion q{FontQuestionKind::Fallback, "Times\tNew Roman", true, true, 0x1F600};
    const std::optional<FontQuestion> back = FontQuestion::fromKey(q.key());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->key(), q.key());
    EXPECT_EQ(back->family, q.family);
    EXPECT_TRUE(back->bold && back->italic);
    EXPECT_EQ(back->ch, q.ch);
    // Records are tab-separated fields ending in a newline (see the cases below), so a key holding
    // either character would split its record.
    EXPECT_FALSE(q.key().contains('\t') || q.key().contains('\n'));

    // The parsed result is compared with a freshly built sample, which relies on operator==
    // covering every field.
    const std::optional<FontAnswers> read = parseFontAnswers(fontAnswersText(sample()));
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == sample());
}

// A file that is not wholly of this form is asked again, never half believed.
TEST(FontAnswers, AnythingElseIsNotAnswers) {
    // Each case starts from a valid text and breaks one rule only, so a failure names that rule
    // through c.what.
    const QByteArray good = fontAnswersText(sample());
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"empty", ""},
        {"another version", QByteArray(good).replace("answers 1", "answers 2")},
        {"unknown record", good + "colour\tred\n"},
        {"record with a field too many", good + "watch\ta\tb\tc\n"},
        {"question of no kind", good + "answer\tcolour%20x%2000%200\tx\n"},
        {"character past Unicode", good + "answer\tface%20x%2000%201114112\tx\n"},
        {"no circumstances", "kelvane font answers 1\nanswer\tface%20x%2000%200\tx\n"},
        {"too long", good + QByteArray(kMaxFontAnswersBytes, '\n')},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(parseFontAnswers(c.text)) << c.what;
}

// A missing path stamps as "-"; writing the file must give another stamp, and appending one byte
// must change it again.
TEST(FontAnswers, StampsChangeWithTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("conf");
    EXPECT_EQ(pathStamp(path), "-");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a");
    f.close();
    const QString first = pathStamp(path);
    EXPECT_NE(first, "-");
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("b");
    f.close();
    EXPECT_NE(pathStamp(path), first);
}

} // namespace
} // namespace kelvane
