#include "platform/canvas.h"

#include "platform/large_image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <utility>

namespace kelvane {

Canvas::Canvas(int width, int height, bool highColour) : highColour_(highColour) {
    setSize(width, height);
}

void Canvas::setSize(int width, int height) {
    image_ = largeImage(width, height, format());
    image_.fill(Qt::white);
}

Canvas Canvas::unpainted(int width, int height, bool highColour) {
    Canvas c;
    c.highColour_ = highColour;
    c.image_ = largeImage(width, height, c.format());
    return c;
}

namespace {

// Every pixel of picture in the stored form of its colour: Qt's own conversion to 16 bits
// may dither, which would turn a flat colour into a pattern.
template <typename Pixel> void storePicture(const QImage& picture, Canvas::Rows<Pixel> out) {
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height; ++y) {
        const auto* s = reinterpret_cast<const std::uint32_t*>(src.constScanLine(y));
        Pixel* d = out.row(y);
        for (int x = 0; x < out.width; ++x)
            d[x] = PixelCodec<Pixel>::store(fromArgb(s[x]));
    }
}

} // namespace

void Canvas::setImage(const QImage& picture) {
    if (picture.format() == format()) {
        image_ = picture;
        return;
    }
    image_ = largeImage(picture.width(), picture.height(), format());
    visit([&](auto rows) { storePicture(picture, rows); });
}

void Canvas::setHighColour(bool on) {
    if (on == highColour_)
        return;
    const QImage old = image_;
    highColour_ = on;
    setImage(old);
}

void Canvas::fill(Colour c) {
    visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        const Pixel v = PixelCodec<Pixel>::store(c);
        for (int y = 0; y < rows.height; ++y)
            std::fill(rows.row(y), rows.row(y) + rows.width, v);
    });
}

void Canvas::fillRect(const QRect& r, Colour c) {
    const QRect area = r.intersected(rect());
    visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        const Pixel v = PixelCodec<Pixel>::store(c);
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill(rows.row(y) + area.left(), rows.row(y) + area.right() + 1, v);
    });
}

Colour Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return kInvalidColour;
    return visit([&](auto rows) {
        using Pixel = std::remove_const_t<std::remove_pointer_t<decltype(rows.bits)>>;
        return PixelCodec<Pixel>::colour(rows.row(y)[x]);
    });
}

void Canvas::setPixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        rows.row(y)[x] = PixelCodec<Pixel>::store(c);
    });
}

namespace {

// The pixels of one drawing call and the spans it fills.
template <typename Pixel> struct Surface {
    Canvas::Rows<Pixel> rows;
    // [x0, x1] on row y, clipped to the canvas.
    void span(int y, int x0, int x1, Pixel v) const {
        if (y < 0 || y >= rows.height)
            return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, rows.width - 1);
        if (x0 > x1)
            return;
        Pixel* p = rows.row(y);
        std::fill(p + x0, p + x1 + 1, v);
    }
};

} // namespace

namespace {

struct ClipBox {
    double left, top, right, bottom;
};
// Cuts the segment a-b to box (Liang-Barsky); false when no part of it lies in the box.
bool clipSegment(const ClipBox& box, double& ax, double& ay, double& bx, double& by) {
    double t0 = 0, t1 = 1;
    const double dx = bx - ax, dy = by - ay;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {ax - box.left, box.right - ax, ay - box.top, box.bottom - ay};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    if (t0 > t1)
        return false;
    const double x0 = ax + t0 * dx, y0 = ay + t0 * dy;
    bx = ax + t1 * dx;
    by = ay + t1 * dy;
    ax = x0;
    ay = y0;
    return true;
}

template <typename Pixel>
void lineOn(const Surface<Pixel>& s, QPoint a, QPoint b, Pixel v, int penWidth) {
    penWidth = std::clamp(penWidth, 1, 2 * (s.rows.width + s.rows.height) + 1);
    const int half = penWidth / 2;
    const int extra = penWidth - 1 - half;
    // A line that reaches far beyond the raster is first cut to a box around it, so that
    // the steps below are bounded by the raster's size whatever the end points. Lines that
    // stay in the box are stepped from their own ends, pixel for pixel as always; the cut
    // ends lie well outside the raster, where a rounding shift changes no pixel.
    const std::int64_t margin = std::int64_t(std::max(s.rows.width, s.rows.height)) + penWidth + 2;
    const auto near = [&](QPoint p) {
        return p.x() >= -margin && p.x() <= s.rows.width + margin && p.y() >= -margin &&
               p.y() <= s.rows.height + margin;
    };
    std::int64_t x = a.x(), y = a.y(), ex = b.x(), ey = b.y();
    if (!near(a) || !near(b)) {
        double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
        const double m = double(margin);
        if (!clipSegment({-m, -m, s.rows.width + m, s.rows.height + m}, ax, ay, bx, by))
            return;
        x = std::llround(ax);
        y = std::llround(ay);
        ex = std::llround(bx);
        ey = std::llround(by);
    }
    // Bresenham from a toward b, stopping before b.
    const std::int64_t dx = std::abs(ex - x), dy = -std::abs(ey - y);
    const int sx = x < ex ? 1 : -1, sy = y < ey ? 1 : -1;
    std::int64_t err = dx + dy;
    while (!(x == ex && y == ey)) {
        const int top = int(std::max<std::int64_t>(y - half, 0));
        const int bottom = int(std::min<std::int64_t>(y + extra, s.rows.height - 1));
        for (int yy = top; yy <= bottom; ++yy)
            s.span(yy, int(x - half), int(x + extra), v);
        const std::int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

template <typename Pixel>
void polygonOn(const Surface<Pixel>& surf, const QPoint* points, int count, Colour pen,
               Colour brush, int penWidth) {
    if (count < 2)
        return;
    // Interior: alternate rule, a pixel is inside when its centre is.
    int top = points[0].y(), bottom = points[0].y();
    for (int i = 1; i < count; ++i) {
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, surf.rows.height - 1);
    const Pixel fillValue = PixelCodec<Pixel>::store(brush);
    // Crossings of one row; the small polygons of picture bands (hundreds of thousands
    // per drawing) use the fixed buffer and never allocate.
    constexpr int kSmall = 16;
    double small[kSmall];
    std::vector<double> large;
    double* xs = small;
    if (count > kSmall) {
        large.resize(count);
        xs = large.data();
    }
    for (int y = top; y <= bottom; ++y) {
        const double sy = y + 0.5;
        int found = 0;
        for (int i = 0; i < count; ++i) {
            const QPoint p = points[i], q = points[i + 1 == count ? 0 : i + 1];
            if ((p.y() <= sy) == (q.y() <= sy))
                continue;
            const double x =
                p.x() + (sy - p.y()) * (double(q.x()) - p.x()) / (double(q.y()) - p.y());
            // Crossings beyond the raster only need to stay beyond it.
            xs[found++] = std::clamp(x, -2.0, surf.rows.width + 2.0);
        }
        std::sort(xs, xs + found);
        for (int i = 0; i + 1 < found; i += 2) {
            // pixel centres x + 0.5 in [xs[i], xs[i+1])
            const int x0 = int(std::ceil(xs[i] - 0.5));
            const int x1 = int(std::ceil(xs[i + 1] - 0.5)) - 1;
            surf.span(y, x0, x1, fillValue);
        }
    }
    if (penWidth <= 0)
        return;
    const Pixel penValue = PixelCodec<Pixel>::store(pen);
    // Each edge leaves out its end point, which is the next edge's start; only a corner
    // whose edge has no length is not drawn by its own edge.
    for (int i = 0; i < count; ++i) {
        const QPoint p = points[i], q = points[i + 1 == count ? 0 : i + 1];
        lineOn(surf, p, p == q ? p + QPoint(1, 0) : q, penValue, penWidth);
    }
}

} // namespace

void Canvas::line(QPoint a, QPoint b, Colour pen, int penWidth) {
    visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        lineOn(Surface<Pixel>{rows}, a, b, PixelCodec<Pixel>::store(pen), penWidth);
    });
}

void Canvas::polygon(const QPoint* points, int count, Colour pen, Colour brush, int penWidth) {
    visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        polygonOn(Surface<Pixel>{rows}, points, count, pen, brush, penWidth);
    });
}

namespace {
// ceil(v), held to within 2^30 of the raster: an ellipse of any size gives spans an int
// can carry. Without std::ceil on a long double, which switches the x87 rounding mode
// twice a call and made the spans of a frame's ellipses a tenth of a batch seal's time:
// the nearest double is truncated, and the integer then moved onto the exact ceiling.
int ceilNear(long double v) {
    constexpr long double kFar = 1 << 30;
    v = std::clamp(v, -kFar, kFar);
    auto n = static_cast<long long>(static_cast<double>(v));
    while (static_cast<long double>(n) < v)
        ++n;
    while (static_cast<long double>(n - 1) >= v)
        --n;
    return int(n);
}

// Inside test of the ellipse inscribed in [l, r) x [t, b), at pixel centres, in doubled
// integer coordinates so that there is no rounding.
struct EllipseSpan {
    long long l2, r2, t2, b2; // doubled box
    bool rowSpan(int y, int& x0, int& x1) const {
        const long long a = r2 - l2, b = b2 - t2; // doubled axes (diameters)
        if (a <= 0 || b <= 0)
            return false;
        const long long dy = 2LL * (2 * y + 1) - (t2 + b2);
        // (dx/a)^2 + (dy/b)^2 <= 1  with dx, dy measured in the same doubled units
        const long double rem =
            (long double)a * a * (1.0L - (long double)dy * dy / ((long double)b * b));
        if (rem < 0)
            return false;
        const long double half = std::sqrt(rem); // max |dx|
        const long double c = (long double)(l2 + r2);
        // 2*(2x+1) - c in [-half, half]  ->  x in [(c - half)/4 - 0.5, (c + half)/4 - 0.5]
        // Held near the raster: an ellipse of any size gives spans an int can carry.
        x0 = ceilNear((c - half) / 4.0L - 0.5L);
        x1 = -ceilNear(-((c + half) / 4.0L - 0.5L)); // floor
        return x0 <= x1;
    }
};

// The spans of an ellipse's rows y0..y1, each found once for a row and its mirror image
// about the centre: (2y+1) and its mirror give the same dy, so the same span.
struct RowSpans {
    std::vector<int> x0, x1; // x0 > x1: no span on that row
    RowSpans(const EllipseSpan& e, int y0, int y1) {
        const int n = std::max(0, y1 - y0 + 1);
        x0.assign(std::size_t(n), 1);
        x1.assign(std::size_t(n), 0);
        const long long mirror = (e.t2 + e.b2) / 2 - 1; // y + y' of mirrored rows
        for (int i = 0; i < n; ++i) {
            const long long twin = mirror - (y0 + i) - y0;
            if (twin >= 0 && twin < i) {
                x0[std::size_t(i)] = x0[std::size_t(twin)];
                x1[std::size_t(i)] = x1[std::size_t(twin)];
            } else if (!e.rowSpan(y0 + i, x0[std::size_t(i)], x1[std::size_t(i)])) {
                x0[std::size_t(i)] = 1;
                x1[std::size_t(i)] = 0;
            }
        }
    }
};

} // namespace

namespace {

struct PreparedEllipse {
    int y0;
    RowSpans rows;
    Colour colour;
};

// Paints the spans of one row, leaving out what a blank canvas already holds: every pixel
// outside the spans painted on the row so far is still the blank colour.
template <typename Pixel> class RowPainter {
public:
    RowPainter(const Surface<Pixel>& s, std::optional<Pixel> blank) : s_(s), blank_(blank) {}

    void startRow(int y) {
        y_ = y;
        painted_.clear();
    }
    // Pixels [x0, x1] become v.
    void paint(int x0, int x1, Pixel v) {
        if (x0 > x1)
            return;
        if (!blank_) {
            s_.span(y_, x0, x1, v);
            return;
        }
        if (v != *blank_) {
            s_.span(y_, x0, x1, v);
            painted_.push_back({x0, x1});
            return;
        }
        for (const auto& [p0, p1] : painted_) // only those need the blank colour back
            s_.span(y_, std::max(x0, p0), std::min(x1, p1), v);
    }

private:
    const Surface<Pixel>& s_;
    std::optional<Pixel> blank_;
    int y_ = 0;
    std::vector<std::pair<int, int>> painted_;
};

template <typename Pixel>
void filledEllipsesOn(const Surface<Pixel>& s, const std::vector<PreparedEllipse>& all, int top,
                      int bottom, std::optional<Colour> blank) {
    std::vector<Pixel> values;
    for (const PreparedEllipse& p : all)
        values.push_back(PixelCodec<Pixel>::store(p.colour));
    RowPainter<Pixel> painter(s, blank ? std::optional<Pixel>(PixelCodec<Pixel>::store(*blank))
                                       : std::nullopt);
    for (int y = top; y <= bottom; ++y) {
        painter.startRow(y);
        // The row's span of each ellipse, empty where it has none.
        auto spanOf = [&](const PreparedEllipse& p, int& x0, int& x1) {
            const int i = y - p.y0;
            if (i < 0 || i >= int(p.rows.x0.size()))
                return false;
            x0 = p.rows.x0[std::size_t(i)];
            x1 = p.rows.x1[std::size_t(i)];
            return x0 <= x1;
        };
        for (std::size_t k = 0; k < all.size(); ++k) {
            int x0, x1;
            if (!spanOf(all[k], x0, x1))
                continue;
            // The next ellipse on this row paints over its span: when that lies inside
            // this one's, only the parts beside it are this ellipse's to paint.
            int n0 = 0, n1 = -1;
            for (std::size_t j = k + 1; j < all.size(); ++j)
                if (spanOf(all[j], n0, n1))
                    break;
            if (n0 <= n1 && n0 >= x0 && n1 <= x1) {
                painter.paint(x0, n0 - 1, values[k]);
                painter.paint(n1 + 1, x1, values[k]);
            } else {
                painter.paint(x0, x1, values[k]);
            }
        }
    }
}

} // namespace

void Canvas::filledEllipses(const std::vector<EllipseFill>& ellipses, std::optional<Colour> blank) {
    std::vector<PreparedEllipse> all;
    int top = height(), bottom = -1;
    for (EllipseFill e : ellipses) {
        if (e.right < e.left)
            std::swap(e.left, e.right);
        if (e.bottom < e.top)
            std::swap(e.top, e.bottom);
        const EllipseSpan span{2LL * e.left, 2LL * e.right, 2LL * e.top, 2LL * e.bottom};
        const int y0 = std::max(e.top, 0);
        const int y1 = int(std::min<long long>(e.bottom - 1LL, height() - 1));
        all.push_back({y0, RowSpans(span, y0, y1), e.colour});
        if (y0 <= y1) {
            top = std::min(top, y0);
            bottom = std::max(bottom, y1);
        }
    }
    visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        filledEllipsesOn(Surface<Pixel>{rows}, all, top, bottom, blank);
    });
}

void Canvas::ellipse(int left, int top, int right, int bottom, Colour pen, Colour brush,
                     int penWidth) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const EllipseSpan outer{2LL * left, 2LL * right, 2LL * top, 2LL * bottom};
    const int w = std::max(penWidth, 0);
    const EllipseSpan inner{2LL * left + 2LL * w, 2LL * right - 2LL * w, 2LL * top + 2LL * w,
                            2LL * bottom - 2LL * w};
    const int y0 = std::max(top, 0);
    const int y1 = int(std::min<long long>(bottom - 1LL, height() - 1));
    const RowSpans outerRows(outer, y0, y1), innerRows(inner, y0, w > 0 ? y1 : y0 - 1);
    visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        const Surface<Pixel> s{rows};
        const Pixel penValue = PixelCodec<Pixel>::store(pen);
        const Pixel fillValue = PixelCodec<Pixel>::store(brush);
        for (int y = y0; y <= y1; ++y) {
            const std::size_t i = std::size_t(y - y0);
            const int ox0 = outerRows.x0[i], ox1 = outerRows.x1[i];
            if (ox0 > ox1)
                continue;
            if (w > 0 && innerRows.x0[i] <= innerRows.x1[i]) {
                const int ix0 = innerRows.x0[i], ix1 = innerRows.x1[i];
                s.span(y, ox0, ix0 - 1, penValue);
                s.span(y, ix0, ix1, fillValue);
                s.span(y, ix1 + 1, ox1, penValue);
            } else {
                s.span(y, ox0, ox1, w > 0 ? penValue : fillValue);
            }
        }
    });
}

namespace {

// The source's row sy as 32-bit pixels, with the colours it reads back as.
struct SourceRows {
    QImage image; // Format_RGB16 (a 5-6-5 canvas) or 32-bit
    const std::uint32_t* row32(int sy) const {
        return reinterpret_cast<const std::uint32_t*>(image.constScanLine(sy));
    }
    const std::uint16_t* row565(int sy) const {
        return reinterpret_cast<const std::uint16_t*>(image.constScanLine(sy));
    }
    bool is565() const { return image.format() == QImage::Format_RGB16; }
    // The 32-bit value of pixel sx of row sy, black beyond the source's edge.
    std::uint32_t argb(int sx, int sy) const {
        if (sy < 0 || sy >= image.height() || sx < 0 || sx >= image.width())
            return 0xFF000000u; // outside reads as black, as a blit from beyond a bitmap
        return is565() ? argbOf565(row565(sy)[sx]) : (row32(sy)[sx] | 0xFF000000u);
    }
};

inline std::uint32_t combine(RasterOp op, std::uint32_t d, std::uint32_t s) {
    switch (op) {
    case RasterOp::And:
        return d & s;
    case RasterOp::Or:
        return d | s;
    default:
        return s;
    }
}

} // namespace

// The bitwise operations work on the colours' bits, and cutting a colour to its top bits
// commutes with them: AND and OR of two 5-6-5 words is the 5-6-5 word of the 32-bit
// result, so each target pixel is read as its 32-bit colour, combined, and stored.
void Canvas::copyRect(const QRect& dst, const QImage& source, const QRect& srcRect, RasterOp op) {
    if (dst.width() <= 0 || dst.height() <= 0 || srcRect.width() <= 0 || srcRect.height() <= 0 ||
        source.isNull())
        return;
    const bool keep = source.format() == QImage::Format_RGB32 ||
                      source.format() == QImage::Format_ARGB32 ||
                      source.format() == QImage::Format_RGB16;
    const SourceRows src{keep ? source : source.convertToFormat(QImage::Format_RGB32)};
    const bool same = dst.size() == srcRect.size();
    // Only the rows and columns that land on the canvas are visited, however large dst.
    const int dy0 = std::max(0, -dst.top()), dy1 = std::min(dst.height(), height() - dst.top());
    const int dx0 = std::max(0, -dst.left()), dx1 = std::min(dst.width(), width() - dst.left());
    visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        using Codec = PixelCodec<Pixel>;
        for (int dy = dy0; dy < dy1; ++dy) {
            const int y = dst.top() + dy;
            const int sy =
                srcRect.top() + (same ? dy : int((long long)dy * srcRect.height() / dst.height()));
            Pixel* d = rows.row(y);
            for (int dx = dx0; dx < dx1; ++dx) {
                const int x = dst.left() + dx;
                const int sx = srcRect.left() +
                               (same ? dx : int((long long)dx * srcRect.width() / dst.width()));
                const std::uint32_t v = combine(op, Codec::argb(d[x]), src.argb(sx, sy));
                d[x] = Codec::store(fromArgb(v));
            }
        }
    });
}

namespace {

// Scanline fill: each stack entry seeds one run; a run is filled whole, then the rows
// above and below are scanned once for new seeds. Cost: every pixel is read a bounded
// number of times, so the whole canvas fills in O(width x height).
template <typename Pixel> void floodFillOn(Canvas::Rows<Pixel> rows, int x, int y, Pixel value) {
    const Pixel target = rows.row(y)[x];
    if (target == value)
        return;
    std::vector<QPoint> stack;
    stack.push_back({x, y});
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        Pixel* r = rows.row(p.y());
        if (r[p.x()] != target)
            continue;
        int x0 = p.x(), x1 = p.x();
        while (x0 > 0 && r[x0 - 1] == target)
            --x0;
        while (x1 < rows.width - 1 && r[x1 + 1] == target)
            ++x1;
        std::fill(r + x0, r + x1 + 1, value);
        for (int ny : {p.y() - 1, p.y() + 1}) {
            if (ny < 0 || ny >= rows.height)
                continue;
            const Pixel* n = rows.row(ny);
            bool inRun = false;
            for (int i = x0; i <= x1; ++i) {
                const bool match = n[i] == target;
                if (match && !inRun)
                    stack.push_back({i, ny});
                inRun = match;
            }
        }
    }
}

} // namespace

void Canvas::floodFill(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return;
    visit([&](auto rows) {
        using Pixel = std::remove_pointer_t<decltype(rows.bits)>;
        floodFillOn(rows, x, y, PixelCodec<Pixel>::store(c));
    });
}

} // namespace kelvane
