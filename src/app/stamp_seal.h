#pragma once
// The design's seal as PDF artwork for stamping: traced into outlines in its inks (the
// default: sharp at any zoom, no picture in the document), or the created raster with its
// effects and its paper transparent.
#include "document/seal_document.h"
#include "pdfstamp/seal_artwork.h"
#include "platform/canvas.h"

#include <QImage>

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

// For the command line, which has no created raster: traced, or the design drawn at its
// raster size. Throws KelvaneError "Set the shape!" when the design has no contour.
SealArtwork stampSealFromDesign(SealDocument& doc, bool vector);

} // namespace kelvane
