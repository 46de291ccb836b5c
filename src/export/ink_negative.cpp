/*
 * Makes a seal's negative: polygonSpans intersects each pixel row's centre line with the outline's
 * edges and pairs the sorted crossings, even-odd, into spans of pixels. negativeInside starts from
 * an all-white picture and paints ink only where a pixel inside a span is paper in the source, so
 * ink inside the outline and everything outside end up white.
 */
#include "export/ink_negative.h"

#include "export/ink_layers.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

std::vector<std::vector<PixelSpan>> polygonSpans(const std::vector<ArtPoint>& p, int width,
                                                 int height) {
    std::vector<std::vector<PixelSpan>> rows(std::size_t(std::max(height, 0)));
    const std::size_t n = p.size();
    // Fewer than three points enclose nothing, so every row stays empty.
    if (n < 3)
        return rows;
    std::vector<double> crossings;
    for (int y = 0; y < height; ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        // j trails i, so the last point joins the first and the polygon closes.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const ArtPoint &a = p[j], &b = p[i];
            // Half-open in y, so a vertex on the row counts once.
            if ((a.y <= cy) != (b.y <= cy))
                crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // Pixels whose centre x + 0.5 lies in [x0, x1).
            const int from = std::clamp(int(std::ceil(crossings[k] - 0.5)), 0, width);
            const int to = std::clamp(int(std::ceil(crossings[k + 1] - 0.5)), 0, width);
            if (to > from)
                rows[std::size_t(y)].push_back({from, to});
        }
    }
    return rows;
}

QImage negativeInside(const QImage& raster, const std::vector<ArtPoint>& outlinePx, Colour ink) {
    // The conversion lets every source pixel be read as a 32-bit ARGB word.
    const QImage src = raster.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_ARGB32);
    out.fill(0xFFFFFFFFu);
    const std::uint32_t inkArgb = toArgb(ink);
    const auto spans = polygonSpans(outlinePx, src.width(), src.height());
    for (int y = 0; y < src.height(); ++y) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(src.constScanLine(y));
        auto* d = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (const PixelSpan& span : spans[std::size_t(y)])
            for (int x = span.from; x < span.to; ++x)
                if (isPaperPixel(s[x]))
                    d[x] = inkArgb;
    }
    return out;
}

} // namespace kelvane
