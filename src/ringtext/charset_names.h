#pragma once
// The items of the "Encoding" boxes and the Windows character-set code each stands for.
// The last item, "Other", stands for any code not in the table and applies nothing.
#include <QString>
#include <array>

namespace kelvane {

constexpr int kCharsetNameCount = 20;
constexpr int kOtherCharsetIndex = 19;

extern const std::array<const char*, kCharsetNameCount> CharsetNames;
// The item at index as the interface shows it, in the interface's language.
QString charsetDisplayName(int index);

// -1 for "Other".
extern const std::array<int, kCharsetNameCount> CharsetCodes;

// The item that shows code: the first of items 0..18 with that code, else "Other".
int charsetIndexOf(int code);

} // namespace kelvane
