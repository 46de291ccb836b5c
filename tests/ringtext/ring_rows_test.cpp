// Reading the ring rows out of the editors, and the straight-quote conversion.
#include "platform/text_charset.h"
#include "ring_text_fixture.h"
#include "ringtext/quote_conversion.h"
#include "ringtext/ring_rows.h"
#include "ringtext/separators.h"

#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

using test::TextDesign;
using test::typeInto;

// Joins the text of every glyph in order, so a row can be compared with a plain string.
QString textOf(const std::vector<GlyphCell>& glyphs) {
    QString s;
    for (const GlyphCell& g : glyphs)
        s += g.text();
    return s;
}

// Row n takes line n of the top editor and line n of the bottom editor; a piece with a line break
// ("c\nDE") ends row 1 at "c" and starts row 2 with "DE".
TEST(ReadRowGlyphs, EachRowIsOneLineOfEachEditorWithItsAttributes) {
    TextDesign d;
    typeInto(*d.doc.TopLines, {{"Ab", 15, 0x0000FF}, {"c\nDE", 20}});
    typeInto(*d.doc.BottomLines, {{"x", 10}});
    RingRowReader reader(d.doc);
    const RowGlyphs row1 = reader.readrowglyphs(1);
    EXPECT_EQ(textOf(row1.top), "Abc");
    EXPECT_EQ(textOf(row1.bottom), "x");
    // Point sizes become millimetres at 0.2 mm per point: 15 pt gives 3 mm, 20 pt gives 4 mm.
    EXPECT_DOUBLE_EQ(row1.top[0].HeightMm, 15 * 0.2);
    EXPECT_DOUBLE_EQ(row1.top[2].HeightMm, 20 * 0.2);
    // Colours are stored with red in the low byte, so 0x0000FF is red.
    EXPECT_EQ(row1.top[0].Colour, 0x0000FFu);
    EXPECT_EQ(row1.top[0].FontName, "Arial");
    // True after row 1 because the top editor still has a second line; false after row 2 since
    // both editors are used up.
    EXPECT_TRUE(reader.hasMore());
    const RowGlyphs row2 = reader.readrowglyphs(2);
    EXPECT_EQ(textOf(row2.top), "DE");
    EXPECT_TRUE(row2.bottom.empty());
    EXPECT_FALSE(reader.hasMore());
}

TEST(ReadRowGlyphs, StyleAndCharacterSetTravelWithEachCharacter) {
    TextDesign d;
    QTextCursor cursor(d.doc.TopLines.get());
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Times New Roman")});
    f.setFontPointSize(12);
    f.setFontWeight(QFont::Bold);
    f.setFontItalic(true);
    f.setFontUnderline(true);
    f.setFontStrikeOut(true);
    // The charset is kept in the character format, and each glyph carries its own charset
    // alongside the face and style flags.
    setCharset(f, 204);
    cursor.insertText(QStringLiteral("Ж"), f);
    const GlyphCell g = RingRowReader(d.doc).readrowglyphs(1).top.at(0);
    EXPECT_EQ(g.Char, U'Ж');
    EXPECT_EQ(g.Charset, 204);
    EXPECT_TRUE(g.Bold && g.Italic && g.Underline && g.StrikeOut);
    EXPECT_EQ(g.FontName, "Times New Roman");
}

TEST(ReadRowGlyphs, AnAsteriskIsTheRowsSeparatorInItsSizeAndColour) {
    TextDesign d;
    d.doc.RingLines[2].SeparatorKind = 5;
    typeInto(*d.doc.TopLines, {{"a\nb"}, {"*", 25, 0x00FF00}});
    RingRowReader reader(d.doc);
    reader.readrowglyphs(1);
    const GlyphCell sep = reader.readrowglyphs(2).top.at(1);
    EXPECT_EQ(sep.FontName, SeparatorFontNames[5]);
    EXPECT_EQ(sep.Char, separatorChar(5));
    EXPECT_EQ(sep.Charset, 1);
    EXPECT_DOUBLE_EQ(sep.HeightMm, 5.0);
    EXPECT_EQ(sep.Colour, 0x00FF00u);
}

// With both lines empty, the row still holds a single space in Arial, 0.00001 mm high.
TEST(ReadRowGlyphs, TwoEmptyLinesGiveThePlaceholder) {
    TextDesign d;
    const RowGlyphs row = RingRowReader(d.doc).readrowglyphs(1);
    ASSERT_EQ(row.top.size(), 1u);
    EXPECT_TRUE(row.bottom.empty());
    EXPECT_EQ(row.top[0].Char, U' ');
    EXPECT_EQ(row.top[0].FontName, "Arial");
    EXPECT_DOUBLE_EQ(row.top[0].HeightMm, 0.00001);
}

// Of 1500 glyphs only kMaxRowGlyphs are kept, and the dropped rest does not spill into row 2.
TEST(ReadRowGlyphs, ALongLineKeepsItsFirstThousandGlyphsAndTheNextRowItsOwnLine) {
    TextDesign d;
    typeInto(*d.doc.TopLines, {{QString(1500, u'a') + "\nnext"}});
    RingRowReader reader(d.doc);
    const RowGlyphs row1 = reader.readrowglyphs(1);
    EXPECT_EQ(int(row1.top.size()), kMaxRowGlyphs);
    EXPECT_EQ(textOf(reader.readrowglyphs(2).top), "next");
}

// U+2028 splits rows just as a line break does.
TEST(ReadRowGlyphs, ALineSeparatorEndsALineToo) {
    TextDesign d;
    typeInto(*d.doc.TopLines, {{QStringLiteral("one\u2028two")}});
    RingRowReader reader(d.doc);
    EXPECT_EQ(textOf(reader.readrowglyphs(1).top), "one");
    EXPECT_EQ(textOf(reader.readrowglyphs(2).top), "two");
}

// Each straight quote opens or closes according to the last guillemet before it: after « it
// closes, after » or at the start it opens.
TEST(QuoteConversion, StraightQuotesOpenAndCloseInTurn) {
    EXPECT_EQ(convertQuotes(QStringLiteral("a\"b\" \"c\"")), QStringLiteral("a«b» «c»"));
    EXPECT_EQ(convertQuotes(QStringLiteral("«x\"")), QStringLiteral("«x»"));
    EXPECT_EQ(convertQuotes(QStringLiteral("»\"y")), QStringLiteral("»«y"));
    EXPECT_EQ(convertQuotes(QStringLiteral("«a» b")), QStringLiteral("«a» b"));
}

// Only the quote characters are replaced, each keeping its own size and colour.
TEST(QuoteConversion, DocumentKeepsEachCharactersFormat) {
    QTextDocument doc;
    typeInto(doc, {{"a", 15}, {"\"", 30, 0x0000FF}, {"b\"", 15}});
    EXPECT_TRUE(convertQuotes(doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a«b»"));
    QTextCursor c(&doc);
    // charFormat reads the character before position 2, the converted opening quote at 30 pt.
    c.setPosition(2);
    EXPECT_EQ(c.charFormat().fontPointSize(), 30);
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(255, 0, 0));
    // Returns false when nothing was converted.
    EXPECT_FALSE(convertQuotes(doc)); // nothing left to convert
}

// The nested call made from contentsChanged during conversion must leave the same text as one
// pass.
TEST(QuoteConversion, ReentryFromTheChangeNotificationGivesOnePassResult) {
    QTextDocument doc;
    typeInto(doc, {{"a\"b\" \"c\""}});
    int reentries = 0;
    QObject::connect(&doc, &QTextDocument::contentsChanged, [&] {
        ++reentries;
        convertQuotes(doc);
    });
    convertQuotes(doc);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("a«b» «c»"));
    EXPECT_GE(reentries, 1);
}

} // namespace
} // namespace kelvane
