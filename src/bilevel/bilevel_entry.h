#pragma once
// The bilevel library's entries for a program that loads it as a module
// (libkelvane-bilevel.so): potrace and libtiff without the program itself linking them.
#include "bilevel/group4_tiff.h"
#include "bilevel/potrace_outlines.h"

extern "C" {
// potraceOutlines.
bool kelvane_bilevel_outlines(const kelvane::TraceBitmap* bitmap, int speckPixels,
                              std::vector<kelvane::TracedOutline>* outlines);
// writeGroup4Tiff.
kelvane::TiffOutcome kelvane_bilevel_group4_tiff(const kelvane::PackedRows* rows, int dpi,
                                                 QByteArray* tiff);
}
