#pragma once
// One character of a text row with every attribute it is drawn with. Ring rows and
// centre rows are arrays of up to kMaxRowGlyphs of these.
//
// The character is Unicode. The character-set byte is kept beside it because a symbol
// face (character set 2, or one of the faces "Symbol", "Wingdings", "Webdings") reads a
// character U+0020..U+00FF (or its private-use twin U+F020..U+F0FF) as its own 8-bit
// code: "a" in Symbol is drawn as alpha. Every other character is drawn as itself.
#include "platform/colour.h"
#include "platform/text_charset.h" // kDefaultCharset, kSymbolCharset

#include <QString>
#include <cstdint>

namespace kelvane {

constexpr int kMaxFontNameLength = 40; // longer face names are cut
constexpr int kMaxRowGlyphs = 1000;    // glyphs kept of one row; the rest is not drawn

struct GlyphCell {
    QString FontName; // face name, at most kMaxFontNameLength chars
    std::uint8_t Charset = std::uint8_t(kDefaultCharset); // Windows character-set code
    char32_t Char = U' ';
    bool Underline = false;
    bool StrikeOut = false;
    bool Bold = false;
    bool Italic = false;
    double HeightMm = 0.0;      // height of the glyph cell
    kelvane::Colour Colour = 0; // 0 and 0x80000000 mean the seal's ink colour

    // The face name cut to kMaxFontNameLength characters, as cells store it.
    static QString cutFontName(const QString& name) { return name.left(kMaxFontNameLength); }
    QString text() const { return QString::fromUcs4(&Char, 1); }
};

} // namespace kelvane
