#pragma once
// PDF content and PostScript spell a filled path alike: m, l, c and h (the EPS prolog
// names its operators so), so both writers append their inks through this.
#include "export/vector_art.h"

#include <QByteArray>

namespace kelvane {

struct FillOperators {
    const char* colour; // after "r g b": "rg" in PDF, "setrgbcolor\nnewpath" in PostScript
    const char* fill;   // even-odd fill: "f*" in PDF, "eofill" in PostScript
};

// Appends the ink's colour and its closed curves (millimetres) filled even-odd, so that
// holes stay holes on any background. An ink without curves appends nothing.
void appendFilledInk(QByteArray& d, const InkShape& ink, const FillOperators& ops);

} // namespace kelvane
