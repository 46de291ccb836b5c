#include "raster/raster_view.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kelvane {

int pinRasterSize(int requested) {
    return std::clamp(requested, kMinRasterSize, kMaxRasterSize);
}

ScrollLayout creationScrollLayout(int side) {
    const int maximum = std::max(side - kViewSize, 0);
    return {maximum, maximum / 2};
}

int centredScrollPosition(int maximum) {
    return (maximum + kViewSize) / 2 - kViewSize / 2;
}

namespace {

// Darkness order of 32-bit pixels: the luma weights of the eye, in integers.
inline int luma(std::uint32_t argb) {
    return int((argb >> 16) & 0xFF) * 77 + int((argb >> 8) & 0xFF) * 150 + int(argb & 0xFF) * 29;
}

void renderOneToOne(const Canvas& raster, const ViewState& view, QImage& viewport) {
    const int w = std::min({kViewSize, raster.width() - view.scrollX, viewport.width()});
    const int h = std::min({kViewSize, raster.height() - view.scrollY, viewport.height()});
    if (view.scrollX < 0 || view.scrollY < 0 || w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y)
        std::memcpy(viewport.scanLine(y), raster.row(view.scrollY + y) + view.scrollX,
                    std::size_t(w) * 4);
}

// Shrinking keeps the darkest pixel of each block of the raster, so that a line of one
// raster pixel (a thin frame line, a discrepancy stroke on black) stays visible at a
// fourteenth of its size instead of dropping out or fading as averaging would make it.
void renderShrunk(const Canvas& raster, QImage& viewport) {
    const int W = raster.width(), H = raster.height();
    const int n = std::min({kViewSize, viewport.width(), viewport.height()});
    if (W <= 0 || H <= 0)
        return;
    // Column block bounds: view column v covers raster columns [x0[v], x0[v + 1]).
    std::vector<int> x0(kViewSize + 1);
    for (int v = 0; v <= kViewSize; ++v)
        x0[v] = int(std::int64_t(v) * W / kViewSize);
    std::vector<std::uint32_t> best(kViewSize);
    std::vector<int> bestLuma(kViewSize);
    for (int vy = 0; vy < n; ++vy) {
        const int y0 = int(std::int64_t(vy) * H / kViewSize);
        const int y1 = std::max(int(std::int64_t(vy + 1) * H / kViewSize), y0 + 1);
        std::fill(bestLuma.begin(), bestLuma.end(), 1 << 30);
        for (int y = y0; y < std::min(y1, H); ++y) {
            const std::uint32_t* row = raster.row(y);
            for (int vx = 0; vx < n; ++vx) {
                const int end = std::max(x0[vx + 1], x0[vx] + 1);
                for (int x = x0[vx]; x < std::min(end, W); ++x) {
                    const int l = luma(row[x]);
                    if (l < bestLuma[vx]) {
                        bestLuma[vx] = l;
                        best[vx] = row[x];
                    }
                }
            }
        }
        auto* out = reinterpret_cast<std::uint32_t*>(viewport.scanLine(vy));
        for (int vx = 0; vx < n; ++vx)
            out[vx] = best[vx] | 0xFF000000u;
    }
}

} // namespace

void renderView(const Canvas& raster, const ViewState& view, QImage& viewport) {
    if (viewport.format() != QImage::Format_RGB32 && viewport.format() != QImage::Format_ARGB32)
        viewport = viewport.convertToFormat(QImage::Format_RGB32);
    if (view.oneToOne)
        renderOneToOne(raster, view, viewport);
    else
        renderShrunk(raster, viewport);
}

QPoint viewToRaster(QPoint p, const ViewState& view, int rasterWidth, int rasterHeight) {
    if (view.oneToOne)
        return {p.x() + view.scrollX, p.y() + view.scrollY};
    return {int(std::int64_t(p.x()) * rasterWidth / kViewControlSize),
            int(std::int64_t(p.y()) * rasterHeight / kViewControlSize)};
}

} // namespace kelvane
