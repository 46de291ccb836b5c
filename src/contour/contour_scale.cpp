// Millimetre/pixel conversion and the quadrilateral fills built on it.
#include "contour/contour_path.h"

#include "platform/rounding.h"

namespace kelvane {

int mmtop(const SealDocument& doc, int sidePx, double mm) {
    if (doc.ShapeSize <= 0)
        return 0; // no scale: nothing has a size
    // Extended precision keeps products such as 150 * 0.4 from landing a hair off .5.
    // roundi holds the result within kFarPixel, whatever size a file gives: a drawing
    // never reaches that far, and the loops that step over pixels clip to the raster.
    const long double px = (long double)sidePx * (long double)mm / (long double)doc.ShapeSize;
    return roundi(double(px));
}

double ptomm(const SealDocument& doc, int px) {
    return double(px * doc.ShapeSize) / 150.0;
}

void poly(const SealDocument& doc, Canvas& canvas, QPoint centre,
          const std::array<MmPoint, 4>& corners, Colour colour) {
    const int m = 2 * std::min(centre.x(), centre.y());
    std::array<QPoint, 4> pixels;
    for (std::size_t k = 0; k < corners.size(); ++k)
        pixels[k] = {centre.x() + mmtop(doc, m, corners[k].x),
                     centre.y() + mmtop(doc, m, corners[k].y)};
    poly2(pixels, canvas, colour);
}

void poly2(const std::array<QPoint, 4>& corners, Canvas& canvas, Colour colour) {
    canvas.polygon(corners.data(), int(corners.size()), colour, colour);
}

} // namespace kelvane
