// The direct calls, for the programs that link the bilevel library itself. The kelvane
// program has its own definitions (modules/bilevel_module.cpp) as objects, so the linker
// never takes this file, nor potrace and libtiff, into it.
#include "bilevel/bilevel_calls.h"

namespace kelvane {

bool traceOutlines(const TraceBitmap& bitmap, int speckPixels,
                   std::vector<TracedOutline>& outlines) {
    return potraceOutlines(bitmap, speckPixels, outlines);
}

TiffOutcome group4Tiff(const PackedRows& rows, int dpi, QByteArray& tiff) {
    return writeGroup4Tiff(rows, dpi, tiff);
}

} // namespace kelvane
