#pragma once
// Smooth pictures of the seal for screens, slides and web pages: the raster's inks traced
// into curves, as the production files trace them, and the curves filled at the picture's
// size with each edge pixel as dark as the share of it they cover. The raster itself, the
// created seal with its exact pixels, is left as it is.
#include <QImage>

namespace kelvane {

constexpr int kMinSmoothSize = 64;
constexpr int kMaxSmoothSize = 10000;

struct SmoothPictureRequest {
    int size = 1000;               // pixels of the square picture
    bool transparentPaper = false; // the paper left clear, the edges partly so
    double shapeSizeMm = 0;        // > 0: recorded as the picture's resolution
};

// The raster (square, any 32-bit format; white or clear paper) drawn smooth at
// request.size: a palette picture for one ink (the ink's shades, or its opacities over
// clear paper), ARGB32 with clear paper or RGB32 on white for more. Throws KelvaneError for
// a size outside kMinSmoothSize..kMaxSmoothSize.
QImage smoothSealImage(const QImage& raster, const SmoothPictureRequest& request);

} // namespace kelvane
