#include "export/area_coverage.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

// Signed areas of a band, a row of width + 2 cells per pixel row: an edge may end on the
// band's right border, and its last share lands one cell beyond it.
class AreaCells {
public:
    AreaCells(const CoverageBand& band, std::vector<float>& cells)
        : band_(band), stride_(std::size_t(band.width) + 2), cells_(cells) {
        cells_.assign(stride_ * std::size_t(std::max(band.rows, 0)), 0.0f);
    }

    // The edge from a to b, clipped to the band's rows; points left of the band count as
    // on its left border (what they add is the same there).
    void edge(ArtPoint a, ArtPoint b) {
        if (a.y == b.y)
            return;
        const float dir = a.y < b.y ? 1.0f : -1.0f;
        if (a.y > b.y)
            std::swap(a, b);
        const double top = band_.top, bottom = double(band_.top) + band_.rows;
        if (b.y <= top || a.y >= bottom)
            return;
        const double dxdy = (b.x - a.x) / (b.y - a.y);
        double y0 = a.y, x = a.x;
        if (y0 < top) {
            x += (top - y0) * dxdy;
            y0 = top;
        }
        const double y1 = std::min(b.y, bottom);
        for (int row = int(std::floor(y0)); row < y1; ++row) {
            const double from = std::max<double>(row, y0), to = std::min<double>(row + 1, y1);
            const double xNext = x + dxdy * (to - from);
            span(row - band_.top, x, xNext, float(dir * (to - from)));
            x = xNext;
        }
    }

private:
    // A piece of edge within one pixel row going from x0 to x1 and down by d (signed):
    // each pixel it crosses gets the part of d left of the edge in it, the pixel after it
    // the rest.
    void span(int row, double xa, double xb, float d) {
        const double w = band_.width;
        const double x0 = std::clamp(std::min(xa, xb), 0.0, w);
        const double x1 = std::clamp(std::max(xa, xb), 0.0, w);
        float* c = cells_.data() + std::size_t(row) * stride_;
        const double x0floor = std::floor(x0);
        const auto i0 = std::size_t(x0floor);
        const auto i1 = std::size_t(std::ceil(x1));
        if (i1 <= i0 + 1) {
            // Within one pixel: the share right of the edge's mean x stays in it.
            const double mid = 0.5 * (x0 + x1) - x0floor;
            c[i0] += float(d * (1 - mid));
            c[i0 + 1] += float(d * mid);
            return;
        }
        // Across several pixels: the area under the edge grows as a ramp, a parabola at
        // its two ends.
        const double s = 1.0 / (x1 - x0);
        const double f0 = x0 - x0floor;
        const double a0 = 0.5 * s * (1 - f0) * (1 - f0);
        const double f1 = x1 - std::ceil(x1) + 1;
        const double am = 0.5 * s * f1 * f1;
        c[i0] += float(d * a0);
        if (i1 == i0 + 2) {
            c[i0 + 1] += float(d * (1 - a0 - am));
        } else {
            const double a1 = s * (1.5 - f0);
            c[i0 + 1] += float(d * (a1 - a0));
            for (std::size_t i = i0 + 2; i + 1 < i1; ++i)
                c[i] += float(d * s);
            const double a2 = a1 + double(i1 - i0 - 3) * s;
            c[i1 - 1] += float(d * (1 - a2 - am));
        }
        c[i1] += float(d * am);
    }

    CoverageBand band_;
    std::size_t stride_;
    std::vector<float>& cells_;
};

} // namespace

void polygonCoverage(const std::vector<std::vector<ArtPoint>>& polygons, const CoverageBand& band,
                     std::vector<float>& cover) {
    std::vector<float> cells;
    AreaCells areas(band, cells);
    for (const std::vector<ArtPoint>& p : polygons)
        for (std::size_t i = 0; i < p.size(); ++i)
            areas.edge(p[i], p[(i + 1) % p.size()]);
    const std::size_t w = std::size_t(std::max(band.width, 0)), stride = w + 2;
    cover.resize(w * std::size_t(std::max(band.rows, 0)));
    for (int row = 0; row < band.rows; ++row) {
        const float* c = cells.data() + std::size_t(row) * stride;
        float* out = cover.data() + std::size_t(row) * w;
        float sum = 0;
        for (std::size_t x = 0; x < w; ++x) {
            sum += c[x];
            out[x] = std::min(1.0f, std::abs(sum));
        }
    }
}

} // namespace kelvane
