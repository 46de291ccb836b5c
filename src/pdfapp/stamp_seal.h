#pragma once
// The design's seal as PDF artwork for stamping: traced into outlines in its inks (the
// default: sharp at any zoom, no picture in the document), or the created raster with its
// effects and its paper transparent.
#include "document/seal_document.h"
#include "pdfstamp/seal_artwork.h"
#include "platform/canvas.h"

#include <QImage>
#include <cstdint>

namespace kelvane {

// Largest side of a seal's picture for showing it on the page: a page on screen shows
// 40 mm in a few hundred pixels.
constexpr int kStampPreviewPixels = 800;

struct StampSeal {
    SealArtwork artwork;
    // What the artwork looks like, paper transparent, for showing it on the page.
    QImage preview;
};

// The design drawn afresh at the largest drawing size and traced, each ink in its colour.
StampSeal tracedStampSeal(SealDocument& doc);

// A raster already created (the window's "Create", with its effects) at the design's size.
StampSeal rasterStampSeal(const SealDocument& doc, const Canvas& raster);

// Ink pressed as a rubber stamp presses it is a picture's effect: it asks for a raster
// fine enough to show its grain.
constexpr double kPressedInkMinDpi = 600;

struct StampSealRequest {
    bool vector = true;     // traced outlines; false: the design drawn at its raster size
    int inkEffect = 0;      // pressed ink level (0: none); implies a raster of kPressedInkMinDpi
    std::uint32_t seed = 0; // of the pressed ink's noise
};

// For the command line, which has no created raster: traced, or the design drawn at its
// raster size. Throws KelvaneError "Set the shape!" when the design has no contour.
SealArtwork stampSealFromDesign(SealDocument& doc, const StampSealRequest& request);
// Traced (vector) or the design drawn at its raster size, without pressed ink.
inline SealArtwork stampSealFromDesign(SealDocument& doc, bool vector) {
    return stampSealFromDesign(doc, StampSealRequest{vector, 0, 0});
}

} // namespace kelvane
