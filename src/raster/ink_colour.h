#pragma once
// The ink colour from the three track bars "R:", "G:", "B:".
#include "platform/colour.h"

#include <QString>

namespace kelvane {

// InkColour = B * 65536 + G * 256 + R.
constexpr Colour inkColourFromBars(int r, int g, int b) {
    return rgb(r, g, b);
}

// The status text after a bar moved: "R: 255, G: 0, B: 0".
inline QString inkColourText(int r, int g, int b) {
    return QStringLiteral("R: %1, G: %2, B: %3").arg(r).arg(g).arg(b);
}

} // namespace kelvane
