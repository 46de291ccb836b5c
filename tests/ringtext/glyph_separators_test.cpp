// Every separator sign is drawn as its real symbol, from a face that has it.
#include "platform/glyph_font.h"
#include "ringtext/glyph_drawing.h"
#include "ringtext/separators.h"
#include "test_helpers.h"

#include <QFont>
#include <QRawFont>

namespace kelvane {
namespace {

// The sign each kind shows.
const char32_t kExpected[kSeparatorKindCount + 1] = {
    0,         U'\u2217', U'\u2605', U'*',          U'*',      U'\u2022',
    U'\u26AB', U'\u2620', U'\u2721', U'\U0001F7C2', U'\u2726', U'\u2736',
    U'\u2734', U'\u2739', U'\u27E1', U'\u272A',     U'\u2730', U'\u23FA'};

TEST(Separators, TablesHoldTheFacesAndCodes) {
    EXPECT_STREQ(SeparatorFontNames[1], "Symbol");
    EXPECT_STREQ(SeparatorFontNames[7], "wingdings");
    EXPECT_STREQ(SeparatorFontNames[17], "Webdings");
    EXPECT_EQ(SeparatorChars[2], 0xAB);
    EXPECT_EQ(SeparatorChars[5], 0x95);
    EXPECT_EQ(SeparatorChars[17], 0x3D);
}

TEST(Separators, CellTakesFaceCharacterAndDefaultCharset) {
    GlyphCell cell;
    cell.FontName = QStringLiteral("Arial");
    cell.Charset = 204;
    cell.Char = U'*';
    cell.HeightMm = 3;
    cell.Bold = true;
    makeSeparator(cell, 5);
    EXPECT_EQ(cell.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(cell.Char, U'\u2022'); // 0x95 of Windows-1252
    EXPECT_EQ(cell.Charset, 1);
    EXPECT_TRUE(cell.Bold);
    EXPECT_DOUBLE_EQ(cell.HeightMm, 3);
    makeSeparator(cell, 99); // out of range: kind 1
    EXPECT_EQ(cell.FontName, QStringLiteral("Symbol"));
    EXPECT_EQ(cell.Char, U'*');
}

TEST(Separators, EveryKindDrawsItsRealSymbolWithInk) {
    for (int kind = 1; kind <= kSeparatorKindCount; ++kind) {
        SCOPED_TRACE(kind);
        GlyphCell cell;
        cell.HeightMm = 8;
        makeSeparator(cell, kind);
        const GlyphFontSpec fontSpec = fontSpecOf(cell);
        const ResolvedGlyph r = resolveGlyph(fontSpec, cell.Char);
        EXPECT_EQ(r.unicode, kExpected[kind]);
        ASSERT_NE(r.glyphIndex, 0u);
        // The face named as the drawing face really has the character.
        QFont font(r.family);
        font.setPixelSize(64);
        const QRawFont raw = QRawFont::fromFont(font);
        EXPECT_TRUE(raw.supportsCharacter(uint(r.unicode)) ||
                    raw.supportsCharacter(uint(0xF000 + SeparatorChars[kind])))
            << r.family.toStdString();

        // The advance is the drawn glyph's: positive and not the box of a missing glyph.
        EXPECT_GT(getcharl(cell, 100), 0.5);

        Canvas canvas(120, 120);
        canvas.fill(kWhite);
        SealDocument doc;
        RenderState state;
        GlyphPose pose;
        pose.mode = kAnchorCentre;
        pose.x = pose.y = 60;
        pose.targetSize = 400;
        putchar(cell, pose, doc, state, canvas);
        EXPECT_GT(test::countPixels(canvas, kBlack), 20);
        // The look shown in the "Separator" field is the same sign.
        EXPECT_EQ(separatorLook(kind).text, QString::fromUcs4(&kExpected[kind], 1));
    }
}

} // namespace
} // namespace kelvane
