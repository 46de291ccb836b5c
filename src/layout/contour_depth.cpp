#include "layout/contour_depth.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

ContourDepth::ContourDepth(const SealDocument& doc) {
    if (doc.ShapeKind == kShapeEllipse || doc.ShapeKind == kShapeCircle) {
        kind_ = Kind::Ellipse;
        rx_ = doc.ContourRadiusX;
        ry_ = doc.ContourRadiusY;
        extent_ = QRectF(-rx_, -ry_, 2 * rx_, 2 * ry_);
        return;
    }
    int n = std::clamp(doc.ContourSegmentCount, 0, kMaxContourSegments);
    if (doc.PolylineTrailingSegment)
        --n;
    if (n < 1)
        return;
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    double area2 = 0;
    for (int i = 1; i <= n; ++i) {
        const ContourSegment& s = doc.ContourSegments[std::size_t(i)];
        minX = std::min({minX, s.X1, s.X2});
        maxX = std::max({maxX, s.X1, s.X2});
        minY = std::min({minY, s.Y1, s.Y2});
        maxY = std::max({maxY, s.Y1, s.Y2});
        area2 += s.X1 * s.Y2 - s.X2 * s.Y1;
    }
    extent_ = QRectF(minX, minY, maxX - minX, maxY - minY);
    if (doc.ShapeKind != kShapePolygon && doc.ShapeKind != kShapeRectangle)
        return;
    // The inward normal turns the side's direction a quarter toward the inside, which
    // lies left or right of the walk by the chain's orientation.
    const double turn = area2 >= 0 ? 1.0 : -1.0;
    for (int i = 1; i <= n; ++i) {
        const ContourSegment& s = doc.ContourSegments[std::size_t(i)];
        const double dx = s.X2 - s.X1, dy = s.Y2 - s.Y1, len = std::hypot(dx, dy);
        if (len <= 0)
            continue;
        Side side;
        side.nx = -dy / len * turn;
        side.ny = dx / len * turn;
        side.c = -(side.nx * s.X1 + side.ny * s.Y1);
        sides_.push_back(side);
    }
    if (!sides_.empty())
        kind_ = Kind::Polygon;
}

double ContourDepth::depthOf(QPointF p) const {
    if (kind_ == Kind::Polygon) {
        double d = 1e300;
        for (const Side& s : sides_)
            d = std::min(d, s.nx * p.x() + s.ny * p.y() + s.c);
        return d;
    }
    if (kind_ != Kind::Ellipse)
        return 0;
    const double x = std::abs(p.x()), y = std::abs(p.y());
    if (rx_ == ry_)
        return rx_ - std::hypot(x, y);
    // The d with x^2 / (rx - d)^2 + y^2 / (ry - d)^2 = 1, found by halving: the left
    // side grows with d on (-inf, min(rx, ry)).
    double lo = -std::hypot(x, y) - std::max(rx_, ry_), hi = std::min(rx_, ry_);
    for (int i = 0; i < 40; ++i) {
        const double d = (lo + hi) / 2;
        const double a = rx_ - d, b = ry_ - d;
        if (x * x / (a * a) + y * y / (b * b) > 1)
            hi = d;
        else
            lo = d;
    }
    return (lo + hi) / 2;
}

} // namespace kelvane
