// The inner radius: how far the nearest contour point lies from the centre.
#include "contour/contour_path.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

double segmentLength(const ContourSegment& s) {
    return std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
}

namespace {

// Smallest squared distance from the origin over samples every 0.01 mm along the chain,
// the first 0.01 mm after each segment's start; -1 when no segment has a length.
double nearestSampleSquared(const SealDocument& doc) {
    double m = -1;
    const int n = std::clamp(doc.ContourSegmentCount, 0, kMaxContourSegments);
    for (int k = 1; k <= n; ++k) {
        const ContourSegment& s = doc.ContourSegments[k];
        const double len = segmentLength(s);
        if (!(len > 0))
            continue;
        double t = 0;
        do {
            t += 0.01;
            const double x = s.X1 + (s.X2 - s.X1) * t / len;
            const double y = s.Y1 + (s.Y2 - s.Y1) * t / len;
            const double q = x * x + y * y;
            if (m == -1 || q < m)
                m = q;
        } while (t + 0.01 < len);
    }
    return m;
}

} // namespace

void getradius(SealDocument& doc) {
    switch (doc.ShapeKind) {
    case kShapeEllipse:
        doc.ContourInnerRadius = std::min(doc.ContourRadiusX, doc.ContourRadiusY);
        break;
    case kShapeCircle:
        doc.ContourInnerRadius = doc.ContourRadius;
        break;
    case kShapePolyline:
    case kShapePolygon:
    case kShapeRectangle: {
        const double m = nearestSampleSquared(doc);
        // A chain without any length has no nearest point; 0 keeps the centre empty
        // instead of carrying a NaN into the centre pictures.
        doc.ContourInnerRadius = m < 0 ? 0.0 : std::sqrt(m);
        break;
    }
    default:
        break; // no contour while a parameter file is read
    }
}

} // namespace kelvane
