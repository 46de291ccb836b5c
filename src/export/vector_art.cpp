/*
 * Flattens the artwork's closed Bezier curves into polygons, names ink separations and finds the
 * box around a set of curves. flattenCurve walks each curve's segments and carries the previous
 * end point as the next segment's start. For a cubic, pieceCount picks how many equal parameter
 * steps keep the chords within the tolerance, and bezierAt evaluates the points in between. A
 * straight segment adds only its end. boxOfCurves also takes control points, so it encloses each
 * cubic, which lies inside the hull of its control points.
 */
#include "export/vector_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kelvane {

namespace {

double length(double x, double y) {
    return std::sqrt(x * x + y * y);
}

// Pieces of a cubic so that the chords stray at most tolerance: a chord over a
// parameter step h strays by at most |B''| h^2 / 8, and |B''| <= 6 times the larger
// second difference of the control points.
int pieceCount(const ArtPoint& p0, const ArtSegment& s, double tolerance) {
    const double d1 = length(p0.x - 2 * s.c1.x + s.c2.x, p0.y - 2 * s.c1.y + s.c2.y);
    const double d2 = length(s.c1.x - 2 * s.c2.x + s.end.x, s.c1.y - 2 * s.c2.y + s.end.y);
    // With a larger second difference of 3 mm and a tolerance of 0.01 mm: 0.75 * 3 / 0.01 = 225,
    // whose root gives 15 pieces; 0.75 is the 6 / 8 of the bound.
    const double n = std::ceil(std::sqrt(0.75 * std::max(d1, d2) / tolerance));
    // A straight-lined cubic has zero second differences and gets one piece, its end point alone.
    return std::clamp(int(n), 1, 1000);
}

ArtPoint bezierAt(const ArtPoint& p0, const ArtSegment& s, double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * s.c1.x + c * s.c2.x + d * s.end.x,
            a * p0.y + b * s.c1.y + c * s.c2.y + d * s.end.y};
}

} // namespace

std::vector<ArtPoint> flattenCurve(const ArtCurve& curve, double toleranceMm) {
    std::vector<ArtPoint> points{curve.start};
    ArtPoint at = curve.start;
    for (const ArtSegment& s : curve.segments) {
        if (s.curved) {
            const int n = pieceCount(at, s, toleranceMm);
            // Only the inner points i = 1 .. n-1 are added, because the segment's start is already
            // in the list and its end is pushed just below.
            for (int i = 1; i < n; ++i)
                points.push_back(bezierAt(at, s, double(i) / n));
        }
        points.push_back(s.end);
        at = s.end;
    }
    // The last segment ends back at start, so that point would repeat the first. A single-point
    // list keeps its point.
    if (points.size() > 1 && points.back().x == curve.start.x && points.back().y == curve.start.y)
        points.pop_back();
    return points;
}

QByteArray inkName(Colour colour) {
    char buf[16];
    // Each channel is written as two upper-case hex digits after the prefix.
    std::snprintf(buf, sizeof buf, "INK_%02X%02X%02X", redOf(colour), greenOf(colour),
                  blueOf(colour));
    return QByteArray(buf);
}

ArtBox boxOfCurves(const std::vector<ArtCurve>& curves) {
    bool any = false;
    ArtBox b;
    auto take = [&](const ArtPoint& p) {
        if (!any) {
            // The first point seeds the box. With no points, any stays false and the default
            // all-zero box is returned, which isEmpty reports as empty.
            b = {p.x, p.y, p.x, p.y};
            any = true;
            return;
        }
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    };
    for (const ArtCurve& c : curves) {
        take(c.start);
        for (const ArtSegment& s : c.segments) {
            if (s.curved) {
                take(s.c1);
                take(s.c2);
            }
            take(s.end);
        }
    }
    return b;
}

} // namespace kelvane
