#pragma once
// The symbol faces give their 8-bit codes meanings of their own. These tables turn a
// code of Symbol, Wingdings or Webdings into the Unicode character it shows, so that the
// glyph can be drawn from any face that has that character.
#include <QString>
#include <cstdint>

namespace kelvane {

enum class SymbolFace { None, Symbol, Wingdings, Webdings };

// The symbol table a face name and character set select: the three faces by name (any
// letter case), and any other face with character set 2 reads as Symbol.
SymbolFace symbolFaceOf(const QString& face, std::uint8_t charset);

// The 8-bit code a character stands for in a symbol face: U+0020..U+00FF and the
// private-use twins U+F020..U+F0FF; -1 for any other character.
int symbolCodeOf(char32_t ch);

// Unicode character of code in face; 0 when the table has none.
char32_t symbolToUnicode(SymbolFace face, std::uint8_t code);

} // namespace kelvane
