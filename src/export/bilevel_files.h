#pragma once
// One-bit pictures for engravers and photopolymer makers: ink black, paper white, with
// the resolution that gives the seal its true size.
#include "export/ink_layers.h"

#include <QByteArray>

namespace kelvane {

// The resolutions offered for one-bit files.
constexpr int kBilevelResolutions[] = {600, 1200, 2400};

// Pixels across a seal of sizeMm at dpi (a 40 mm seal at 1200 dpi: 1890).
int pixelsForSize(double sizeMm, int dpi);

// TIFF, one strip, CCITT Group 4, black ink on white, resolution tags in dots per inch.
// Throws FileError when libtiff fails.
QByteArray tiffG4Document(const InkMask& mask, int dpi);

// PNG with one bit per pixel and its resolution in a pHYs chunk.
QByteArray bilevelPngDocument(const InkMask& mask, int dpi);

} // namespace kelvane
