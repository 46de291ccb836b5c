#pragma once
// The design's seal as PDF artwork for stamping: traced outlines (vector) when asked and
// available, otherwise the created raster with its paper transparent.
#include "document/seal_document.h"
#include "pdfstamp/seal_artwork.h"
#include "platform/canvas.h"

namespace kelvane {

struct StampSeal {
    SealArtwork artwork;
    // False when vector was asked for but only the raster could be given.
    bool asAsked = true;
};

// From a raster already created (the window's "Create", with its effects).
StampSeal stampSealFromRaster(const SealDocument& doc, const Canvas& raster, bool vector);

// Draws the design first at its raster size (the command line has no created raster).
// Throws KelvaneError "Set the shape!" when the design has no contour.
StampSeal stampSealFromDesign(SealDocument& doc, bool vector);

} // namespace kelvane
