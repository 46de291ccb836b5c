#pragma once
// PDF content and PostScript spell a path alike: m, l, c and h (the EPS prolog names its
// operators so), and both name colours by the same separations, so both writers build
// their pages through this.
#include "export/vector_art.h"

#include <QByteArray>

namespace kelvane {

// Appends the closed curves (millimetres) as one path: m, l, c, h.
void appendCurvePath(QByteArray& d, const std::vector<ArtCurve>& curves);

// Appends each line as a subpath of its own: m, l.
void appendLinePath(QByteArray& d, const std::vector<ArtLine>& lines);

struct FillOperators {
    const char* colour; // after "r g b": "rg" in PDF, "setrgbcolor\nnewpath" in PostScript
    const char* fill;   // even-odd fill: "f*" in PDF, "eofill" in PostScript
};

// Appends the ink's RGB colour and its closed curves filled even-odd, so that holes stay
// holes on any background. An ink without curves appends nothing.
void appendFilledInk(QByteArray& d, const InkShape& ink, const FillOperators& ops);

// Appends red, green and blue of colour as fractions, each followed by a space.
void appendRgb(QByteArray& d, Colour colour);

// The ink's colour as cyan, magenta, yellow and black fractions, for the CMYK
// alternative of its separation.
struct Cmyk {
    double c = 0, m = 0, y = 0, k = 0;
};
Cmyk cmykOf(Colour colour);
void appendCmyk(QByteArray& d, const Cmyk& cmyk);

// The cut line's stand-in colour where the spot colour is not used: full magenta, as
// cutting software shows it.
constexpr Cmyk kCutContourCmyk{0, 1, 0, 0};
// The registration colour: every separation at full strength.
constexpr Cmyk kRegistrationCmyk{1, 1, 1, 1};
// The name of the registration separation in PDF and PostScript.
constexpr const char* kRegistrationName = "All";

} // namespace kelvane
