// Perpendicular offsets, line intersections, the mitred offset chain and drawing angles.
#include "contour/contour_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kelvane {

MmPoint getp(MmPoint from, MmPoint to, double d) {
    const double x1 = from.x, y1 = from.y;
    const double dx = to.x - x1, dy = to.y - y1;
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

MmPoint getsec(const MmLine& a, const MmLine& b) {
    // Each line as c*y - s*x = k; the solution is found for x' = -x.
    const double cA = a.to.x - a.from.x, sA = a.to.y - a.from.y;
    const double kA = a.from.y * cA - a.from.x * sA;
    const double cB = b.to.x - b.from.x, sB = b.to.y - b.from.y;
    const double kB = b.from.y * cB - b.from.x * sB;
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

namespace {

// True when lines a and b have no single crossing: parallel (two pieces on one straight
// line, or a piece turning straight back) or degenerate (a point instead of a line). The
// tolerance is relative, an angle below 1e-9 radian.
bool noSingleCrossing(const MmLine& a, const MmLine& b) {
    const double ax = a.to.x - a.from.x, ay = a.to.y - a.from.y;
    const double bx = b.to.x - b.from.x, by = b.to.y - b.from.y;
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
        // Both pieces moved by d: a is s moved, b is t moved.
        const MmLine a{getp(startOf(s), endOf(s), d), getp(endOf(s), startOf(s), d)};
        const MmLine b{getp(startOf(t), endOf(t), d), getp(endOf(t), startOf(t), d)};
        const bool touch = std::abs(s.X2 - t.X1) + std::abs(s.Y2 - t.Y1) < 0.0001;
        MmPoint end = a.to, start = b.from;
        if (touch && !noJoin) {
            // Mitred joint; on one straight line the moved end A2 is the joint.
            const MmPoint p = noSingleCrossing(a, b) ? a.to : getsec(a, b);
            end = start = p;
        }
        dest[k].X2 = end.x;
        dest[k].Y2 = end.y;
        dest[k + 1].X1 = start.x;
        dest[k + 1].Y1 = start.y;
    }
}

double geta(MmPoint from, MmPoint to) {
    const double a = from.x - to.x, b = from.y - to.y;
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
