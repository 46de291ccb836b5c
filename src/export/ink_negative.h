#pragma once
// The negative of a seal for engraving the relief the other way: inside the outline the
// paper becomes ink and the ink paper; outside it stays paper.
#include "export/vector_art.h"

#include <QImage>
#include <vector>

namespace kelvane {

// For each row of a height-pixel raster, the spans [from, to) of pixels whose centres lie
// inside the closed polygon (in pixels), even-odd.
struct PixelSpan {
    int from = 0, to = 0;
};
std::vector<std::vector<PixelSpan>> polygonSpans(const std::vector<ArtPoint>& polygonPx, int width,
                                                 int height);

// raster's negative inside outlinePx (a closed polygon in pixels), in colour ink on
// white: an ARGB32 picture of raster's size.
QImage negativeInside(const QImage& raster, const std::vector<ArtPoint>& outlinePx, Colour ink);

} // namespace kelvane
