#pragma once
// What the rest of the program calls for potrace and libtiff. Programs that link
// everything (tests, benchmarks, tools) call the bilevel library directly
// (bilevel_calls.cpp); the kelvane program defines these in modules/bilevel_module.cpp,
// loading libkelvane-bilevel.so on first use, so that the commands that neither trace
// nor write TIFF never map potrace, libtiff and the image libraries behind it.
#include "bilevel/group4_tiff.h"
#include "bilevel/potrace_outlines.h"

namespace kelvane {

// potraceOutlines. In the program, throws KelvaneError when the module cannot be loaded.
bool traceOutlines(const TraceBitmap& bitmap, int speckPixels,
                   std::vector<TracedOutline>& outlines);

// writeGroup4Tiff. In the program, throws KelvaneError when the module cannot be loaded.
TiffOutcome group4Tiff(const PackedRows& rows, int dpi, QByteArray& tiff);

} // namespace kelvane
