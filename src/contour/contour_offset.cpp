// Perpendicular offsets, line intersections, the mitred offset chain and drawing angles.
#include "contour/contour_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kelvane {

MmPoint getp(double x1, double y1, double x2, double y2, double d) {
    const double dx = x2 - x1, dy = y2 - y1;
    double len = std::sqrt(dx * dx + dy * dy);
    if (len == 0)
        len = 1; // both candidates collapse onto (x1, y1)
    // The two points |d| away on either side of the segment's start:
    //
    //        A
    //        |            (which one is "inside" is decided by the distance from the
    //   (x1,y1)-------->   origin, not by the direction of travel)
    //        |
    //        B
    const MmPoint a{x1 - d * dy / len, y1 + d * dx / len};
    const MmPoint b{x1 + d * dy / len, y1 - d * dx / len};
    const double qa = a.x * a.x + a.y * a.y, qb = b.x * b.x + b.y * b.y;
    if (d > 0)
        return qa < qb ? a : b; // nearer; a tie gives B
    return qa > qb ? a : b;     // farther; a tie gives B
}

void getp(double x1, double y1, double x2, double y2, double d, double& x, double& y) {
    const MmPoint p = getp(x1, y1, x2, y2, d);
    x = p.x;
    y = p.y;
}

MmPoint getsec(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
               double by2) {
    // Each line as c*y - s*x = k; the solution is found for x' = -x.
    const double cA = ax2 - ax1, sA = ay2 - ay1, kA = ay1 * cA - ax1 * sA;
    const double cB = bx2 - bx1, sB = by2 - by1, kB = by1 * cB - bx1 * sB;
    double xn, y;
    if (std::abs(cA) > 0.000001) {
        xn = (kB - cB * kA / cA) / (sB - sA * cB / cA);
        y = (kA - sA * xn) / cA;
    } else { // line A is vertical
        y = (kB - sB * kA / sA) / (cB - cA * sB / sA);
        xn = (kA - cA * y) / sA;
    }
    return {-xn, y};
}

void getsec(double ax1, double ay1, double ax2, double ay2, double bx1, double by1, double bx2,
            double by2, double& x, double& y) {
    const MmPoint p = getsec(ax1, ay1, ax2, ay2, bx1, by1, bx2, by2);
    x = p.x;
    y = p.y;
}

namespace {

// True when the lines through (a1, a2) and (b1, b2) have no single crossing: parallel
// (two pieces on one straight line, or a piece turning straight back) or degenerate
// (a point instead of a line). The tolerance is relative, an angle below 1e-9 radian.
bool noSingleCrossing(MmPoint a1, MmPoint a2, MmPoint b1, MmPoint b2) {
    const double ax = a2.x - a1.x, ay = a2.y - a1.y, bx = b2.x - b1.x, by = b2.y - b1.y;
    const double cross = ax * by - ay * bx;
    return std::abs(cross) <= 1e-9 * std::hypot(ax, ay) * std::hypot(bx, by);
}

} // namespace

void getline(const SealDocument& doc, std::span<const ContourSegment> source, bool noJoin, double d,
             std::span<ContourSegment> dest) {
    const int room = int(std::min(source.size(), dest.size())) - 2;
    const int n = std::clamp(doc.ContourSegmentCount, 0, std::max(room, 0));
    if (room < 0)
        return;
    // Own copy, wrapped around: entry 0 is the last piece, entry n + 1 the first.
    std::vector<ContourSegment> c(source.begin(), source.begin() + n + 2);
    c[0] = c[n];
    c[n + 1] = c[1];
    for (int k = 0; k <= n; ++k) {
        const ContourSegment& s = c[k];
        const ContourSegment& t = c[k + 1];
        const MmPoint a1 = getp(s.X1, s.Y1, s.X2, s.Y2, d), a2 = getp(s.X2, s.Y2, s.X1, s.Y1, d);
        const MmPoint b1 = getp(t.X1, t.Y1, t.X2, t.Y2, d), b2 = getp(t.X2, t.Y2, t.X1, t.Y1, d);
        const bool touch = std::abs(s.X2 - t.X1) + std::abs(s.Y2 - t.Y1) < 0.0001;
        MmPoint end = a2, start = b1;
        if (touch && !noJoin) {
            // Mitred joint; on one straight line the moved end A2 is the joint.
            const MmPoint p = noSingleCrossing(a1, a2, b1, b2)
                                  ? a2
                                  : getsec(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y);
            end = start = p;
        }
        dest[k].X2 = end.x;
        dest[k].Y2 = end.y;
        dest[k + 1].X1 = start.x;
        dest[k + 1].Y1 = start.y;
    }
}

double geta(double x1, double y1, double x2, double y2) {
    const double a = x1 - x2, b = y1 - y2;
    double t = std::abs(a) < 0.000001 ? std::numbers::pi / 2 : std::atan(std::abs(b / a));
    if (std::abs(b) < 0.000001)
        t = 0;
    if (a < 0)
        t = std::numbers::pi - t;
    if (b < 0)
        t = 2 * std::numbers::pi - t;
    return -t - std::numbers::pi;
}

} // namespace kelvane
