// potrace and libtiff through the bilevel module, loaded when a command first traces the
// seal or writes a TIFF.
#include "bilevel/bilevel_calls.h"
#include "modules/module_loading.h"

namespace kelvane {

bool traceOutlines(const TraceBitmap& bitmap, int speckPixels,
                   std::vector<TracedOutline>& outlines) {
    // Looked up once: the tracing calls this for every large piece of ink, on two threads.
    static const auto trace =
        reinterpret_cast<decltype(&kelvane_bilevel_outlines)>(moduleSymbol(kBilevelOutlinesEntry));
    return trace(&bitmap, speckPixels, &outlines);
}

TiffOutcome group4Tiff(const PackedRows& rows, int dpi, QByteArray& tiff) {
    static const auto write =
        reinterpret_cast<decltype(&kelvane_bilevel_group4_tiff)>(moduleSymbol(kBilevelTiffEntry));
    return write(&rows, dpi, &tiff);
}

} // namespace kelvane
