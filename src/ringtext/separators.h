#pragma once
// The separator signs: in the texts of a row the character "*" is replaced by the sign
// of the row's separator kind (1..17), drawn from its own face with character set 1.
#include "ringtext/glyph_cell.h"

#include <QString>
#include <array>
#include <cstdint>

namespace kelvane {

constexpr int kSeparatorKindCount = 17;

// Indexed by kind 1..17 (entry 0 unused): the face, and the sign's code in that face.
extern const std::array<const char*, kSeparatorKindCount + 1> SeparatorFontNames;
extern const std::array<std::uint8_t, kSeparatorKindCount + 1> SeparatorChars;

// Kind 1 for a kind outside 1..17.
int validSeparatorKind(int kind);

// The character a cell holds for the separator of kind: the face's code read as Unicode
// (U+0000..U+00FF for the symbol faces, which the glyph layer maps; the Windows-1252
// meaning for the text faces, so 0x95 of Arial is U+2022).
char32_t separatorChar(int kind);

// Gives cell the separator of kind: face, character and character set 1; keeps the
// cell's height, colour and style.
void makeSeparator(GlyphCell& cell, int kind);

// What is drawn for kind: the Unicode text and the face that has it (for a read-only
// field that shows the sign).
struct SeparatorLook {
    QString text;
    QString family;
};
SeparatorLook separatorLook(int kind);

} // namespace kelvane
