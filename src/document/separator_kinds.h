#pragma once
// The separator kinds a row may use: the sign of each kind, as its face and the sign's code
// in that face. The parameter file stores a row's sign as that code; the drawing takes the
// face from here too.
#include <array>
#include <cstdint>

namespace kelvane {

constexpr int kSeparatorKindCount = 17;

// Indexed by kind 1..17 (entry 0 unused): the face, and the sign's code in that face.
extern const std::array<const char*, kSeparatorKindCount + 1> SeparatorFontNames;
extern const std::array<std::uint8_t, kSeparatorKindCount + 1> SeparatorChars;

// Kind 1 for a kind outside 1..17.
int validSeparatorKind(int kind);

} // namespace kelvane
