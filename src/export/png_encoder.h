#pragma once
// A palette PNG from palette rows, compressed with libdeflate: the same image a general
// PNG writer makes of a palette picture, in a fraction of its time.
#include "export/palette_rows.h"

#include <QByteArray>

namespace kelvane {

struct PngSettings {
    int dotsPerMetre = 0;          // > 0: recorded as the picture's resolution
    bool transparentPaper = false; // white pixels fully transparent
    bool fastest = false;          // the fastest compression (a batch's thousands of files)
};

QByteArray encodePalettePng(const PaletteRows& rows, const PngSettings& settings);

} // namespace kelvane
