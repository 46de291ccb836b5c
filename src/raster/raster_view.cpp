#include "raster/raster_view.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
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

// The 32-bit colour of a canvas pixel of either kind.
template <typename Pixel> std::uint32_t argbOf(Pixel p) {
    return PixelCodec<std::remove_const_t<Pixel>>::argb(p);
}

void renderOneToOne(const Canvas& raster, const ViewState& view, QImage& viewport) {
    const int w = std::min({kViewSize, raster.width() - view.scrollX, viewport.width()});
    const int h = std::min({kViewSize, raster.height() - view.scrollY, viewport.height()});
    if (view.scrollX < 0 || view.scrollY < 0 || w <= 0 || h <= 0)
        return;
    raster.visit([&](auto rows) {
        for (int y = 0; y < h; ++y) {
            const auto* src = rows.row(view.scrollY + y) + view.scrollX;
            auto* out = reinterpret_cast<std::uint32_t*>(viewport.scanLine(y));
            for (int x = 0; x < w; ++x)
                out[x] = argbOf(src[x]);
        }
    });
}

// Shrinking averages each block of the raster (area sampling): a thin dark line shows as
// grey, and a thin white line on black (after "Negative") stays visible, where keeping
// the darkest pixel of each block made white texts and smeared strokes vanish.
void renderShrunk(const Canvas& raster, QImage& viewport) {
    const int W = raster.width(), H = raster.height();
    const int n = std::min({kViewSize, viewport.width(), viewport.height()});
    if (W <= 0 || H <= 0 || n <= 0)
        return;
    // View column v covers raster columns [x0[v], x1[v]); rows likewise. A raster smaller
    // than the view repeats its pixels.
    std::vector<int> x0(kViewSize), x1(kViewSize);
    for (int v = 0; v < kViewSize; ++v) {
        x0[v] = std::min(int(std::int64_t(v) * W / kViewSize), W - 1);
        x1[v] = std::clamp(int(std::int64_t(v + 1) * W / kViewSize), x0[v] + 1, W);
    }
    // Each view row's block of raster rows is first added up column by column (one pass
    // over a row, which the compiler does in vector registers), then each view column
    // adds its columns' sums: the same whole-number totals as adding pixel by pixel.
    const auto columns = std::size_t(x1[std::size_t(n - 1)]);
    std::vector<std::uint32_t> red(columns), green(columns), blue(columns);
    for (int vy = 0; vy < n; ++vy) {
        const int y0 = std::min(int(std::int64_t(vy) * H / kViewSize), H - 1);
        const int y1 = std::clamp(int(std::int64_t(vy + 1) * H / kViewSize), y0 + 1, H);
        std::fill(red.begin(), red.end(), 0);
        std::fill(green.begin(), green.end(), 0);
        std::fill(blue.begin(), blue.end(), 0);
        raster.visit([&](auto rows) {
            for (int y = y0; y < y1; ++y) {
                const auto* row = rows.row(y);
                for (std::size_t x = 0; x < columns; ++x) {
                    const std::uint32_t v = argbOf(row[x]);
                    red[x] += (v >> 16) & 0xFF;
                    green[x] += (v >> 8) & 0xFF;
                    blue[x] += v & 0xFF;
                }
            }
        });
        auto* out = reinterpret_cast<std::uint32_t*>(viewport.scanLine(vy));
        for (int vx = 0; vx < n; ++vx) {
            const auto first = std::size_t(x0[std::size_t(vx)]);
            const auto last = std::size_t(x1[std::size_t(vx)]);
            std::uint64_t r = 0, g = 0, b = 0;
            for (std::size_t x = first; x < last; ++x) {
                r += red[x];
                g += green[x];
                b += blue[x];
            }
            const std::uint64_t area = std::uint64_t(last - first) * std::uint64_t(y1 - y0);
            const auto mean = [area](std::uint64_t total) {
                return std::uint32_t((total + area / 2) / area); // rounded to nearest
            };
            out[vx] = 0xFF000000u | mean(r) << 16 | mean(g) << 8 | mean(b);
        }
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
