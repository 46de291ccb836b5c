#include "raster/imprint_strokes.h"

#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace kelvane {

QPoint directionTarget(Direction d, int W, int H) {
    switch (d) {
    case Direction::TopLeft:
        return {0, 0};
    case Direction::Top:
        return {W / 2, 0};
    case Direction::TopRight:
        return {W - 1, 0};
    case Direction::Left:
        return {0, H / 2};
    case Direction::Centre:
        return {W / 2, W / 2}; // the raster is square
    case Direction::Right:
        return {W - 1, H / 2};
    case Direction::BottomLeft:
        return {0, H - 1};
    case Direction::Bottom:
        return {W / 2, H - 1};
    case Direction::BottomRight:
        return {W - 1, H - 1};
    }
    return {W / 2, H / 2};
}

QPoint strokeEdgePoint(QPoint target, int W, int H, RandomSource& rng) {
    const int x = target.x(), y = target.y();
    const bool refused[4] = {y == 0, y == H - 1, x == 0, x == W - 1}; // top bottom left right
    if (refused[0] && refused[1] && refused[2] && refused[3])
        return target; // a 1 x 1 raster: no edge to start from
    int side;
    do
        side = rng.below(40) / 10;
    while (refused[side]);
    int px = 0, py = 0;
    switch (side) {
    case 0:
        px = rng.below(W);
        py = 0;
        break;
    case 1:
        px = rng.below(W);
        py = H - 1;
        break;
    case 2:
        px = 0;
        py = rng.below(H);
        break;
    default:
        px = W - 1;
        py = rng.below(H);
        break;
    }
    return {px, py};
}

QPoint StrokeStart(QPoint target, int W, int H, RandomSource& rng) {
    const int x = target.x(), y = target.y();
    const QPoint edge = strokeEdgePoint(target, W, H, rng);
    int px = edge.x(), py = edge.y();
    const int r1 = rng.below(10000);
    const int r2 = rng.below(10000);
    px += roundi(std::sqrt(double(r1)) * (x - px) / 100.0);
    py += roundi(std::sqrt(double(r2)) * (y - py) / 100.0);
    return {px, py};
}

namespace {

// The walk of Lineit2 on the canvas's own pixels. Returns whether an ink edge was passed,
// and then leaves the ink last dragged in smudge.
template <typename Pixel>
bool smudgeAlong(Canvas::Rows<Pixel> rows, QPoint from, QPoint to, int gap, Pixel& smudge) {
    constexpr Pixel kPaper = PixelCodec<Pixel>::kWhite;
    int x1 = from.x(), y1 = from.y(), x2 = to.x(), y2 = to.y();
    const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
    if (steep ? y1 > y2 : x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // Walk along the major axis; "minor" is the other one. One pointer step along the
    // major axis and one along the minor axis replace the (x, y) -> address computation.
    const std::ptrdiff_t stride = rows.stride;
    const int major = steep ? y2 - y1 : x2 - x1;
    const int minorDelta = steep ? x2 - x1 : y2 - y1;
    const int minor = std::abs(minorDelta);
    const std::ptrdiff_t majorStep = steep ? stride : 1;
    const std::ptrdiff_t minorStep = (steep ? 1 : stride) * (minorDelta < 0 ? -1 : 1);
    Pixel* p = rows.row(y1) + x1;

    bool took = false;
    Pixel previous = kPaper;
    int remaining = 0;
    int error = 2 * minor - major;
    for (int i = 0; i <= major; ++i) {
        const Pixel c = *p;
        if (c == kPaper && previous != kPaper) {
            // Just passed an ink edge: drag that ink on.
            smudge = previous;
            took = true;
            remaining = gap;
        }
        if (remaining > 0) {
            *p = smudge;
            --remaining;
        }
        previous = c;
        if (i == major)
            break; // no step past the last pixel
        if (error < 0) {
            error += 2 * minor;
        } else {
            error += 2 * (minor - major);
            p += minorStep;
        }
        p += majorStep;
    }
    return took;
}

} // namespace

void Lineit2(Canvas& raster, QPoint a, QPoint b, int gap, Colour& smudgeColour) {
    const int W = raster.width(), H = raster.height();
    if (W <= 0 || H <= 0)
        return;
    const QPoint from(std::clamp(a.x(), 0, W - 1), std::clamp(a.y(), 0, H - 1));
    const QPoint to(std::clamp(b.x(), 0, W - 1), std::clamp(b.y(), 0, H - 1));
    raster.visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        // Ink is written only once the walk has taken it from the raster, so the colour
        // carried in stays as it was until then.
        Pixel smudge = PixelCodec<Pixel>::store(smudgeColour);
        smudgeColour = smudgeAlong(rows, from, to, gap, smudge) ? PixelCodec<Pixel>::colour(smudge)
                                                                : smudgeColour & 0xFFFFFFu;
    });
}

void discrepancyStroke(Canvas& raster, QPoint a, QPoint b) {
    const int W = raster.width(), H = raster.height();
    raster.visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        int x = a.x(), y = a.y();
        const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
        const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
        int err = dx + dy;
        while (!(x == b.x() && y == b.y())) {
            if (unsigned(x) < unsigned(W) && unsigned(y) < unsigned(H))
                rows.row(y)[x] = PixelCodec<Pixel>::kWhite;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    });
}

std::pair<QPoint, QPoint> autoCorrectionTargets(int W, int H, RandomSource& rng) {
    int b, a;
    do {
        b = rng.below(3);
        a = rng.below(3);
    } while (b == 1 && a == 1);
    return {{b * W / 2, a * H / 2}, {(2 - b) * W / 2, (2 - a) * H / 2}};
}

} // namespace kelvane
