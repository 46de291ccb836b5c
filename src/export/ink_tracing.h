#pragma once
// Tracing the seal's inks into curves (potrace), at the seal's true size.
#include "export/ink_layers.h"
#include "export/vector_art.h"

#include <QImage>

namespace kelvane {

enum class TraceDetail {
    DropSpecks, // ink areas of a pixel or two are noise of the effects, not artwork
    EverySpeck,
};

// The outlines of the mask's ink as closed curves, in pixels (pixel (x, y) is the square
// [x, x+1] x [y, y+1]), scaled by mmPerPixel.
std::vector<ArtCurve> traceMask(const InkMask& mask, double mmPerPixel,
                                TraceDetail detail = TraceDetail::DropSpecks);

struct TraceRequest {
    double shapeSizeMm = 40; // what the raster's width stands for
    InkColouring colouring = InkColouring::AsDesigned;
};

// The raster split by ink and each ink traced: the seal as curves, shapeSizeMm wide.
VectorArt traceSeal(const QImage& raster, const TraceRequest& request);

} // namespace kelvane
