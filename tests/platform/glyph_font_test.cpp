// The font layer: cell height and advance, symbol-face mapping, aliased turned output.
#include "platform/glyph_font.h"
#include "platform/symbol_maps.h"
#include "test_helpers.h"

#include <QImage>
#include <QRawFont>

namespace kelvane {
namespace {

GlyphFontSpec face(const char* name, std::uint8_t charset = 1) {
    GlyphFontSpec f;
    f.face = QString::fromLatin1(name);
    f.charset = charset;
    return f;
}

// Bounding box of the pixels of image that are not white.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                box |= QRect(x, y, 1, 1);
    return box;
}

QImage whiteImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(GlyphFont, CellHeightIsWinAscentPlusDescentOfTheMeasuringSize) {
    // Liberation Sans (Arial's metric twin): usWinAscent 1854 + usWinDescent 434 over an
    // em of 2048 units.
    const TextExtent e = measureText(face("Arial"), QStringLiteral("0"));
    EXPECT_NEAR(e.height, kMeasuringPixelSize * (1854 + 434) / 2048.0, 0.5);
    // The digits of Arial are 1139 units wide.
    EXPECT_NEAR(e.width, kMeasuringPixelSize * 1139 / 2048.0, 0.5);
}

TEST(GlyphFont, TextExtentAddsTheAdvances) {
    const GlyphFontSpec f = face("Arial");
    const double one = measureText(f, QStringLiteral("W")).width;
    EXPECT_NEAR(measureText(f, QStringLiteral("WWW")).width, 3 * one, 1e-6);
    EXPECT_DOUBLE_EQ(measureText(f, QString()).width, 0.0);
}

TEST(GlyphFont, BoldIsWiderThanRegular) {
    GlyphFontSpec bold = face("Arial");
    bold.bold = true;
    EXPECT_GT(measureText(bold, QStringLiteral("m")).width,
              measureText(face("Arial"), QStringLiteral("m")).width);
}

TEST(GlyphFont, SymbolFaceReadsItsOwnCodes) {
    // "a" in Symbol is alpha; "*" the asterisk operator.
    EXPECT_EQ(resolveGlyph(face("Symbol"), U'a').unicode, U'\u03B1');
    EXPECT_EQ(resolveGlyph(face("Symbol"), U'*').unicode, U'\u2217');
    // Character set 2 in a text face reads the same way; a text face alone does not.
    EXPECT_EQ(resolveGlyph(face("Arial", 2), U'a').unicode, U'\u03B1');
    EXPECT_EQ(resolveGlyph(face("Arial"), U'a').unicode, U'a');
    // Characters outside the 8-bit range are themselves, in any face.
    EXPECT_EQ(resolveGlyph(face("Wingdings"), U'\u2605').unicode, U'\u2605');
    // The private-use twins of the codes.
    EXPECT_EQ(symbolCodeOf(U'\uF0AB'), 0xAB);
    EXPECT_EQ(symbolCodeOf(U'\u0410'), -1);
}

TEST(GlyphFont, SymbolTablesKnowTheSeparatorCodes) {
    struct Case {
        SymbolFace face;
        int code;
        char32_t unicode;
    };
    const Case cases[] = {
        {SymbolFace::Symbol, 0x2A, U'\u2217'},    {SymbolFace::Wingdings, 0xAB, U'\u2605'},
        {SymbolFace::Webdings, 0x6E, U'\u26AB'},  {SymbolFace::Wingdings, 0x4E, U'\u2620'},
        {SymbolFace::Wingdings, 0x59, U'\u2721'}, {SymbolFace::Wingdings, 0xA9, U'\U0001F7C2'},
        {SymbolFace::Wingdings, 0xAA, U'\u2726'}, {SymbolFace::Wingdings, 0xAC, U'\u2736'},
        {SymbolFace::Wingdings, 0xAD, U'\u2734'}, {SymbolFace::Wingdings, 0xAE, U'\u2739'},
        {SymbolFace::Wingdings, 0xB2, U'\u27E1'}, {SymbolFace::Wingdings, 0xB5, U'\u272A'},
        {SymbolFace::Wingdings, 0xB6, U'\u2730'}, {SymbolFace::Webdings, 0x3D, U'\u23FA'},
        {SymbolFace::Symbol, 0x20, U' '},         {SymbolFace::Symbol, 0x80, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(symbolToUnicode(c.face, std::uint8_t(c.code)), c.unicode)
            << "code 0x" << std::hex << c.code;
    EXPECT_EQ(symbolFaceOf(QStringLiteral("wingdings"), 1), SymbolFace::Wingdings);
    EXPECT_EQ(symbolFaceOf(QStringLiteral("WEBDINGS"), 0), SymbolFace::Webdings);
    EXPECT_EQ(symbolFaceOf(QStringLiteral("Arial"), 204), SymbolFace::None);
}

TEST(GlyphFont, DrawsAliasedInOneColourWithTheCellTopLeftOnThePoint) {
    QImage image = whiteImage(200, 200);
    drawGlyphText(image, 50, 40, QStringLiteral("H"), face("Arial"), 100, 60, -1, 0x0000FF);
    const QRect box = inkBox(image);
    ASSERT_FALSE(box.isEmpty());
    // Aliased: every painted pixel has exactly the colour (red, 0x00BBGGRR = 0xFF).
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            ASSERT_TRUE(p == 0xFFFFFF || p == 0xFF0000) << x << "," << y;
        }
    // "H" of Liberation Sans: cap height 1409 of a cell of 2288 units below an ascent of
    // 1854; the glyph spans about 60 px of advance.
    EXPECT_NEAR(box.top(), 40 + 100.0 * (1854 - 1409) / 2288, 2);
    EXPECT_NEAR(box.bottom() + 1, 40 + 100.0 * 1854 / 2288, 2);
    EXPECT_GE(box.left(), 50);
    EXPECT_LE(box.right(), 50 + 60);
}

TEST(GlyphFont, AdvanceStretchesHorizontallyOnly) {
    QImage narrow = whiteImage(300, 200), wide = whiteImage(300, 200);
    drawGlyphText(narrow, 10, 10, QStringLiteral("O"), face("Arial"), 100, 40, 0, 0);
    drawGlyphText(wide, 10, 10, QStringLiteral("O"), face("Arial"), 100, 160, 0, 0);
    const QRect a = inkBox(narrow), b = inkBox(wide);
    EXPECT_NEAR(b.width(), 4 * a.width(), 6);
    EXPECT_NEAR(b.height(), a.height(), 1);
}

TEST(GlyphFont, EscapementTurnsCounterClockwiseAboutTheCorner) {
    // At 90 degrees the baseline runs up the screen from the corner and the cell's top
    // edge is its left side, so the glyph lies above the corner and to its right:
    //
    //        +---+  <- the text runs upward
    //        | L |
    //        +---+
    //        ^ corner (100, 200)
    QImage image = whiteImage(300, 300);
    drawGlyphText(image, 100, 200, QStringLiteral("L"), face("Arial"), 100, 60, 900, 0);
    const QRect box = inkBox(image);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE(box.bottom(), 200);
    EXPECT_GE(box.left(), 100);
    EXPECT_LE(box.right(), 100 + 100);
    EXPECT_GE(box.top(), 200 - 60 - 1);
}

TEST(GlyphFont, CyrillicInArialDrawsRealGlyphs) {
    const QString text = QStringLiteral("ПЕЧАТЬ");
    for (char32_t ch : text.toUcs4()) {
        const ResolvedGlyph r = resolveGlyph(face("Arial", 204), ch);
        EXPECT_NE(r.glyphIndex, 0u);
        EXPECT_EQ(r.unicode, ch);
        EXPECT_EQ(r.family, QStringLiteral("Liberation Sans"));
    }
    QImage image = whiteImage(600, 150);
    drawGlyphText(image, 10, 10, text, face("Arial", 204), 100, 0, 0, 0);
    EXPECT_GT(inkBox(image).width(), 300);
}

TEST(GlyphFont, MissingFaceIsSubstitutedSilently) {
    const TextExtent e = measureText(face("No Such Face At All"), QStringLiteral("x"));
    EXPECT_GT(e.width, 0);
    EXPECT_GT(e.height, 0);
}

} // namespace
} // namespace kelvane
