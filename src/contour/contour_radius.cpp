// The inner radius: how far the nearest contour point lies from the centre.
#include "contour/contour_path.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

double segmentLength(const ContourSegment& s) {
    return std::hypot(s.X2 - s.X1, s.Y2 - s.Y1);
}

namespace {

constexpr double kSampleStep = 0.01; // mm between the samples the radius was made from

// Smallest squared distance from the origin over the points every 0.01 mm along the
// chain, the first 0.01 mm after each segment's start and the last one short of its end
// (at least one per segment); -1 when no segment has a length.
//
// The squared distance along a segment is a parabola in the distance t from its start,
// so the nearest sample is one of the two around the foot of the perpendicular from the
// origin: two evaluations per segment instead of one per 0.01 mm, which a segment of
// 1e300 mm would never finish.
double nearestSampleSquared(const SealDocument& doc) {
    double m = -1;
    const int n = std::clamp(doc.ContourSegmentCount, 0, kMaxContourSegments);
    for (int k = 1; k <= n; ++k) {
        const ContourSegment& s = doc.ContourSegments[k];
        const double len = segmentLength(s);
        if (!(len > 0) || !std::isfinite(len))
            continue;
        const double ux = (s.X2 - s.X1) / len, uy = (s.Y2 - s.Y1) / len;
        // Samples k * 0.01 for k = 1 .. last: the loop went on while t + 0.01 < len.
        const double last = std::max(1.0, std::ceil(len / kSampleStep - 1.0));
        const double foot = -(s.X1 * ux + s.Y1 * uy) / kSampleStep; // in samples
        const double below = std::clamp(std::floor(foot), 1.0, last);
        for (const double i : {below, std::min(below + 1, last)}) {
            const double t = i * kSampleStep;
            const double x = s.X1 + (s.X2 - s.X1) * t / len;
            const double y = s.Y1 + (s.Y2 - s.Y1) * t / len;
            const double q = x * x + y * y;
            if (m == -1 || q < m)
                m = q;
        }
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
