/*
 * Decides whether a face and charset select a symbol table, and maps a character to the 8-bit code
 * it stands for in such a face.
 */
#include "platform/symbol_maps.h"

namespace kelvane {

SymbolFace symbolFaceOf(const QString& face, std::uint8_t charset) {
    if (face.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0)
        return SymbolFace::Wingdings;
    if (face.compare(QLatin1String("Webdings"), Qt::CaseInsensitive) == 0)
        return SymbolFace::Webdings;
    // Names are checked first, so Wingdings or Webdings with charset 2 stay themselves.
    if (face.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0 || charset == 2)
        return SymbolFace::Symbol;
    return SymbolFace::None;
}

int symbolCodeOf(char32_t ch) {
    if (ch >= 0x20 && ch <= 0xFF)
        return int(ch);
    // U+F041 gives 65, the same code as U+0041.
    if (ch >= 0xF020 && ch <= 0xF0FF)
        return int(ch - 0xF000);
    return -1;
}

char32_t symbolToUnicode(SymbolFace face, std::uint8_t code) {
    (void)face;
    (void)code;
    return 0; // tables follow
}

} // namespace kelvane
