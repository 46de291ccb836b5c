/*
 * Maps a separator kind to the face and character that draw it. Every entry point first passes the
 * kind through validSeparatorKind and then reads the face name and code from the kind tables.
 * separatorChar decides whether the code stays a raw symbol-face code or is read as Windows-1252;
 * the other two functions build on it.
 */
#include "ringtext/separators.h"

#include "platform/glyph_font.h"
#include "platform/symbol_maps.h"

namespace kelvane {

namespace {

// Windows-1252 meanings of 0x80..0x9F (0: undefined there); other bytes are Latin-1.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t windows1252(std::uint8_t b) {
    // A byte in 0x80..0x9F with a non-zero table entry takes that entry; undefined bytes there and
    // all other bytes pass through as their own code point.
    if (b >= 0x80 && b < 0xA0 && kWindows1252High[b - 0x80] != 0)
        return kWindows1252High[b - 0x80];
    return b;
}

} // namespace

char32_t separatorChar(int kind) {
    kind = validSeparatorKind(kind);
    const std::uint8_t code = SeparatorChars[kind];
    if (symbolFaceOf(QString::fromLatin1(SeparatorFontNames[kind]), kDefaultCharset) !=
        SymbolFace::None)
        return code; // the symbol face's own code, mapped when drawn
    return windows1252(code);
}

void makeSeparator(GlyphCell& cell, int kind) {
    kind = validSeparatorKind(kind);
    cell.FontName = QString::fromLatin1(SeparatorFontNames[kind]);
    cell.Char = separatorChar(kind);
    cell.Charset = kDefaultCharset;
}

SeparatorLook separatorLook(int kind) {
    kind = validSeparatorKind(kind);
    GlyphFontSpec fontSpec;
    fontSpec.face = QString::fromLatin1(SeparatorFontNames[kind]);
    fontSpec.charset = kDefaultCharset;
    const ResolvedGlyph r = resolveGlyph(fontSpec, separatorChar(kind));
    return {QString::fromUcs4(&r.unicode, 1), r.family};
}

} // namespace kelvane
