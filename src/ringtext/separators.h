#pragma once
// The separator signs: in the texts of a row the character "*" is replaced by the sign
// of the row's separator kind (1..17), drawn from its own face with character set 1.
#include "document/separator_kinds.h"
#include "ringtext/glyph_cell.h"

#include <QString>

namespace kelvane {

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
