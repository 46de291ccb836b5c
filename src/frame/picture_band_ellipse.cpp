// Picture band along an ellipse or a circle.
#include "contour/contour_path.h"
#include "frame/band_drawing.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvane {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Steps of the walk that places the columns: 0.01 mm each up to an ellipse of 42 m.
constexpr double kMaxAngleSteps = 1 << 22;

// Length in mm of the ellipse (a cos θ, b sin θ), summed over chords 0.01 radian apart.
double perimeter(double a, double b) {
    double sum = 0, px = a, py = 0;
    for (int i = 0;; ++i) {
        const double th = 0.01 * i;
        if (!(th < kTwoPi + 0.01))
            break;
        const double x = a * std::cos(th), y = b * std::sin(th);
        sum += std::hypot(x - px, y - py);
        px = x;
        py = y;
    }
    return sum;
}

// Angles of the band's columns, one per stepPx target pixels of arc, into
// PathPoints[0..count], the last one the closing sample at angle 0. Returns count.
//
// PathPoints holds 100001 entries and the columns need count + 1 of them (the wrap-around
// neighbour), so an edge longer than that many pixels is sampled every stepPx > 1 pixels:
// the columns get wider but the whole band is drawn.
int sampleAngles(const SealDocument& doc, RenderState& state, int side, double a, double b,
                 double p) {
    auto& pts = state.PathPoints;
    const int maxSamples = RenderState::kPathPointCount - 3; // + closing + wrap neighbour
    const double edgePx = double(side) * p / doc.ShapeSize;
    const double stepPx = std::max(1.0, std::ceil(edgePx / (maxSamples * 0.99)));
    // About 0.01 mm of arc; an ellipse of light-years is walked in at most kMaxAngleSteps.
    const double delta = std::max(kTwoPi / p / 100.0, kTwoPi / kMaxAngleSteps);
    pts[0].angle = 0;
    int count = 0;
    double s = 0, px = a, py = 0;
    for (std::int64_t i = 0;; ++i) {
        const double th = delta * double(i);
        if (!(th < kTwoPi + delta) || count >= maxSamples)
            break;
        const double x = a * std::cos(th), y = b * std::sin(th);
        s += std::hypot(x - px, y - py);
        px = x;
        py = y;
        if (side * s / doc.ShapeSize >= stepPx) {
            s = 0;
            pts[++count].angle = th;
        }
    }
    pts[++count].angle = 0; // closing sample
    pts[count + 1].angle = pts[1].angle;
    state.PathLastIndex = count;
    return count;
}

} // namespace

void drawEllipsePictureBand(SealDocument& doc, RenderState& state, const BandTarget& t,
                            const PictureMask& picture, const ContourBand& band) {
    // The outer edge is a smaller ellipse (not a parallel curve); rows are stacked one
    // pixel apart along the inward normal of every column's two corners:
    //
    //      Q(k)  ______  Q(k+1)      row 0: outer edge, the picture's top line
    //           |______|             row 1
    //           |______|  ...        normals turn the chord through each corner's
    //              ↓ centre          neighbours by a right angle
    const double a = doc.ContourRadiusX - band.offset, b = doc.ContourRadiusY - band.offset;
    const double p = perimeter(a, b);
    if (!(p > 0) || doc.ShapeSize <= 0)
        return;
    const int count = sampleAngles(doc, state, t.side, a, b, p);
    const auto& pts = state.PathPoints;
    auto angle = [&](int i) { return pts[i < 0 ? count - 1 : i].angle; };

    const int ax = mmtop(doc, t.side, a), ay = mmtop(doc, t.side, b);
    const int ph = mmtop(doc, t.side, band.thickness1);
    ProgressMeter progress(state, std::int64_t(count) * ph);
    if (ph <= 0)
        return;
    // Inward normal at column corner i: the chord through its neighbours, turned.
    auto normal = [&](int i) {
        const double t0 = angle(i - 1), t1 = angle(i + 1);
        return std::numbers::pi / 2 -
               geta({ax * std::cos(t0), ay * std::sin(t0)}, {ax * std::cos(t1), ay * std::sin(t1)});
    };
    const int w = picture.width(), h = picture.height();
    const std::int64_t reps = band.settings.Count;
    double phiK = normal(0);
    for (int k = 0; k < count; ++k) {
        const double phiK1 = normal(k + 1);
        const int sx = pictureColumn(k, count, w, reps);
        const double thK = angle(k), thK1 = angle(k + 1);
        const double qkx = t.hw + ax * std::cos(thK), qky = t.hh + ay * std::sin(thK);
        const double qk1x = t.hw + ax * std::cos(thK1), qk1y = t.hh + ay * std::sin(thK1);
        const double nkx = std::cos(phiK), nky = std::sin(phiK);
        const double nk1x = std::cos(phiK1), nk1y = std::sin(phiK1);
        // Only the rows that can reach the raster are stepped: a band of 10^12 mm has
        // 2^28 of them.
        const double columnWidth = std::hypot(qk1x - qkx, qk1y - qky);
        const auto rows = nearRuns({qkx, qky, nkx, nky}, {qk1x, qk1y, nk1x, nk1y}, ph,
                                   columnWidth + 3, t.canvas.width(), t.canvas.height());
        std::int64_t stepped = 0;
        for (const auto& [firstRow, lastRow] : rows) {
            stepped += lastRow - firstRow;
            // The row's corners: a on column k's edge, b on column k + 1's; 0 outer, 1 inner.
            const double r0 = double(firstRow);
            QPoint a0(roundi(qkx + r0 * nkx), roundi(qky + r0 * nky));
            QPoint b0(roundi(qk1x + r0 * nk1x), roundi(qk1y + r0 * nk1y));
            for (int r = int(firstRow); r < int(lastRow); ++r) {
                progress.step();
                const QPoint a1(roundi(qkx + (r + 1) * nkx), roundi(qky + (r + 1) * nky));
                const QPoint b1(roundi(qk1x + (r + 1) * nk1x), roundi(qk1y + (r + 1) * nk1y));
                const int sy = int(std::int64_t(h) * r / ph);
                if (picture.ink(sx, sy))
                    poly2({a0, a1, b1, b0}, t.canvas, t.colour);
                a0 = a1;
                b0 = b1;
            }
        }
        progress.skip(ph - stepped);
        phiK = phiK1;
    }
}

} // namespace kelvane
