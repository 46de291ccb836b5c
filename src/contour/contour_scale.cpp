// Millimetre/pixel conversion and the quadrilateral fills built on it.
#include "contour/contour_path.h"

#include "platform/rounding.h"

namespace kelvane {

int mmtop(const SealDocument& doc, int sidePx, double mm) {
    if (doc.ShapeSize <= 0)
        return 0; // no scale: nothing has a size
    // Extended precision keeps products such as 150 * 0.4 from landing a hair off .5.
    const long double px = (long double)sidePx * (long double)mm / (long double)doc.ShapeSize;
    return roundi(double(px));
}

double ptomm(const SealDocument& doc, int px) {
    return double(px * doc.ShapeSize) / 150.0;
}

void poly(const SealDocument& doc, Canvas& canvas, int cx, int cy, double x1, double y1, double x2,
          double y2, double x3, double y3, double x4, double y4, Colour colour) {
    const int m = 2 * std::min(cx, cy);
    auto px = [&](double v, int centre) { return centre + mmtop(doc, m, v); };
    poly2(px(x1, cx), px(y1, cy), px(x2, cx), px(y2, cy), px(x3, cx), px(y3, cy), px(x4, cx),
          px(y4, cy), canvas, colour);
}

void poly2(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, Canvas& canvas,
           Colour colour) {
    const QPoint corners[4] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
    canvas.polygon(corners, 4, colour, colour);
}

} // namespace kelvane
