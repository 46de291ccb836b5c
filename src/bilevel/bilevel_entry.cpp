/*
 * C-linkage entries for loading the module by symbol name: each dereferences its pointer arguments
 * and forwards them to potraceOutlines or writeGroup4Tiff.
 */
#include "bilevel/bilevel_entry.h"

extern "C" bool kelvane_bilevel_outlines(const kelvane::TraceBitmap* bitmap, int speckPixels,
                                         std::vector<kelvane::TracedOutline>* outlines) {
    return kelvane::potraceOutlines(*bitmap, speckPixels, *outlines);
}

extern "C" kelvane::TiffOutcome kelvane_bilevel_group4_tiff(const kelvane::PackedRows* rows,
                                                            int dpi, QByteArray* tiff) {
    return kelvane::writeGroup4Tiff(*rows, dpi, *tiff);
}
