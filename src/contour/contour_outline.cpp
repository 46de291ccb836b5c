/*
 * Turns the seal's contour into one polygon of millimetre points. A circle or ellipse is sampled
 * evenly, starting from angle 0. Any other shape kind takes its segments' start points in order,
 * and adds the last segment's end only when it does not meet the first start.
 */
#include "contour/contour_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {

std::vector<MmPoint> contourOutline(const SealDocument& doc) {
    std::vector<MmPoint> points;
    if (doc.ShapeKind == kShapeCircle || doc.ShapeKind == kShapeEllipse) {
        const bool circle = doc.ShapeKind == kShapeCircle;
        const double a = circle ? doc.ContourRadius : doc.ContourRadiusX;
        const double b = circle ? doc.ContourRadius : doc.ContourRadiusY;
        // A zero, negative or NaN radius gives no outline.
        if (!(a > 0 && b > 0))
            return points;
        points.reserve(kOutlineEllipsePoints);
        for (int i = 0; i < kOutlineEllipsePoints; ++i) {
            const double t = 2 * std::numbers::pi * i / kOutlineEllipsePoints;
            points.push_back({a * std::cos(t), b * std::sin(t)});
        }
        return points;
    }
    const int n = std::clamp(doc.ContourSegmentCount, 0, kMaxContourSegments);
    for (int k = 1; k <= n; ++k)
        points.push_back(startOf(doc.ContourSegments[std::size_t(k)]));
    // An open chain closes from its last end back to its start.
    if (n > 0) {
        const MmPoint last = endOf(doc.ContourSegments[std::size_t(n)]);
        // A closed rectangle's fourth end equals its first start, so no corner is repeated; an
        // open polyline gets its final end added.
        if (last.x != points.front().x || last.y != points.front().y)
            points.push_back(last);
    }
    return points;
}

} // namespace kelvane
