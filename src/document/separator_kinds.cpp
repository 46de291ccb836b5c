/*
 * Two parallel tables indexed by kind 1..17, entry 0 unused, give each kind's face and sign code;
 * validSeparatorKind maps any other kind to 1, keeping lookups in bounds.
 */
#include "document/separator_kinds.h"

namespace kelvane {

const std::array<const char*, kSeparatorKindCount + 1> SeparatorFontNames = {
    "",          "Symbol",    "Wingdings", "Arial",     "Times New Roman", "Arial",
    "Webdings",  "wingdings", "wingdings", "wingdings", "wingdings",       "wingdings",
    "wingdings", "wingdings", "wingdings", "wingdings", "wingdings",       "Webdings"};

const std::array<std::uint8_t, kSeparatorKindCount + 1> SeparatorChars = {
    0x00, 0x2A, 0xAB, 0x2A, 0x2A, 0x95, 0x6E, 0x4E, 0x59,
    0xA9, 0xAA, 0xAC, 0xAD, 0xAE, 0xB2, 0xB5, 0xB6, 0x3D};

int validSeparatorKind(int kind) {
    return kind >= 1 && kind <= kSeparatorKindCount ? kind : 1;
}

} // namespace kelvane
