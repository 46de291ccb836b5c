/*
 * Flattens a glyph outline into points and builds their convex hull. It tests whether two hulls
 * meet by looking for an edge of either hull that separates them, and measures the gap between
 * hulls that are apart. It also counts the ink two paths share, or that a path shares with the
 * dark pixels of a picture, by filling both into black-and-white masks of a common area. Masks
 * over very large areas are drawn coarser. InkShape keeps a pointer to the path it was built from,
 * so that path must outlive the shape.
 */
#include "layout/ink_geometry.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kelvane {

namespace {

// Positive when o→a→b turns counter-clockwise in y-up terms, zero when the three points lie on one
// line.
double cross(const QPointF& o, const QPointF& a, const QPointF& b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// Andrew's monotone chain.
std::vector<QPointF> convexHull(std::vector<QPointF> p) {
    // Fewer than three points come back unsorted and unchanged; hullsMeet then falls back on
    // bounding rectangles.
    if (p.size() < 3)
        return p;
    std::sort(p.begin(), p.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    // Room for both chains. Popping while the cross product is not positive drops collinear
    // points, so the hull keeps only corners.
    std::vector<QPointF> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // Upper chain, walking back from the last point. t = k + 1 stops it from popping into the
    // finished lower chain.
    for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0)
            --k;
        h[k++] = p[i - 1];
    }
    // The last point repeats the first one. Three collinear points A, B, C end as [A, C], a hull
    // of two points.
    h.resize(k - 1);
    return h;
}

// Whether some edge of a's hull has all of b on its outer side.
bool separatedByEdgeOf(const std::vector<QPointF>& a, const std::vector<QPointF>& b) {
    // On a counter-clockwise hull the inside lies where the cross product is positive. A point
    // with a cross product of zero lies on the edge line, so hulls that only touch still count as
    // meeting.
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF& p = a[i];
        const QPointF& q = a[(i + 1) % n];
        bool allOutside = true;
        for (const QPointF& r : b)
            if (cross(p, q, r) >= 0) {
                allOutside = false;
                break;
            }
        if (allOutside)
            return true;
    }
    return false;
}

// Masks are cut to this many pixels: a letter of a hostile design may be metres high, and
// the overlap of two such letters is counted as well on a coarser grid.
constexpr double kMaxMaskPixels = 4e6;

// How much finer than the record a mask of area may be drawn: 1, or less for huge areas.
double maskScale(const QRect& area) {
    // For example, an area of 4000×4000 = 16e6 pixels gives a scale of sqrt(0.25) = 0.5, so the
    // mask is 2000×2000.
    const double pixels = double(area.width()) * double(area.height());
    return pixels > kMaxMaskPixels ? std::sqrt(kMaxMaskPixels / pixels) : 1.0;
}

// ink filled into a mask of area (record pixels) drawn at scale; null when it cannot be.
QImage maskOf(const QPainterPath& ink, const QRect& area, double scale) {
    // At least 1×1, even when the scale shrinks a thin side to zero.
    const QSize size(std::max(1, int(area.width() * scale)),
                     std::max(1, int(area.height() * scale)));
    QImage mask(size, QImage::Format_Grayscale8);
    // QImage is null when its memory cannot be allocated.
    if (mask.isNull())
        return mask;
    mask.fill(0);
    QPainter p(&mask);
    // Without antialiasing each pixel is either 0 or white, so a pixel counts in the AND test only
    // when both inks fill it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Points are first moved so that the area's top-left is the origin, then scaled into the mask.
    p.scale(scale, scale);
    p.translate(-area.topLeft());
    p.drawPath(ink);
    return mask;
}

} // namespace

// Bounds are taken as given, not computed. The points gather the flattened polygons of every
// subpath.
InkShape inkShapeOf(const QPainterPath& ink, const QRectF& bounds) {
    InkShape s;
    s.ink = &ink;
    s.bounds = bounds;
    for (const QPolygonF& poly : ink.toSubpathPolygons())
        s.points.insert(s.points.end(), poly.begin(), poly.end());
    s.hull = convexHull(s.points);
    return s;
}

bool hullsMeet(const InkShape& a, const InkShape& b) {
    // A hull of fewer than three corners, from a line or an empty outline, has no area to separate
    // by edges.
    if (a.hull.size() < 3 || b.hull.size() < 3)
        return a.bounds.intersects(b.bounds);
    // Two convex polygons are apart exactly when an edge of one has the whole other polygon on its
    // outer side.
    return !separatedByEdgeOf(a.hull, b.hull) && !separatedByEdgeOf(b.hull, a.hull);
}

namespace {

// t is the projection of p onto ab, clamped to the segment. A segment of zero length gives the
// distance to a.
double pointSegmentDistance(const QPointF& p, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

double vertexToEdges(const std::vector<QPointF>& from, const std::vector<QPointF>& to) {
    double best = 1e300;
    for (const QPointF& p : from)
        for (std::size_t i = 0; i < to.size(); ++i)
            best = std::min(best, pointSegmentDistance(p, to[i], to[(i + 1) % to.size()]));
    return best;
}

} // namespace

// The nearest points of two convex polygons that are apart always include a vertex of one and a
// point on an edge of the other, so both directions are checked.
double hullDistance(const InkShape& a, const InkShape& b) {
    if (a.hull.empty() || b.hull.empty() || hullsMeet(a, b))
        return 0;
    return std::min(vertexToEdges(a.hull, b.hull), vertexToEdges(b.hull, a.hull));
}

int commonInkPixels(const QPainterPath& a, const QPainterPath& b, const QRectF& where) {
    // toAlignedRect rounds outward to whole record pixels.
    const QRect area = where.toAlignedRect();
    if (area.isEmpty())
        return 0;
    const double scale = maskScale(area);
    const QImage ma = maskOf(a, area, scale), mb = maskOf(b, area, scale);
    if (ma.isNull() || mb.isNull())
        return 0;
    // Counted in mask pixels, then divided by scale² to get record pixels. For example, 1000 mask
    // pixels at scale 0.5 give 4000. The result is capped so it fits an int.
    std::int64_t count = 0;
    for (int y = 0; y < ma.height(); ++y) {
        const uchar* ra = ma.constScanLine(y);
        const uchar* rb = mb.constScanLine(y);
        for (int x = 0; x < ma.width(); ++x)
            count += (ra[x] & rb[x]) != 0;
    }
    return int(std::min<double>(count / (scale * scale), 1e9));
}

int inkOnPicture(const QPainterPath& ink, const QRectF& inkBounds, const QImage& picture,
                 const QRect& box) {
    // Only ink inside box can land on the picture.
    const QRect area = inkBounds.toAlignedRect() & box;
    if (area.isEmpty() || picture.isNull() || box.width() <= 0 || box.height() <= 0)
        return 0;
    const double scale = maskScale(area);
    const QImage mask = maskOf(ink, area, scale);
    if (mask.isNull())
        return 0;
    std::int64_t count = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        // A mask row maps back to a record row by dividing by scale, then proportionally into
        // picture rows. For example, with a box 200 high, a picture 100 high and ty − box.top() =
        // 50, sy is 25.
        const std::int64_t ty = area.top() + std::int64_t(y / scale);
        const int sy = int((ty - box.top()) * picture.height() / box.height());
        for (int x = 0; x < mask.width(); ++x) {
            if (!row[x])
                continue;
            const std::int64_t tx = area.left() + std::int64_t(x / scale);
            const int sx = int((tx - box.left()) * picture.width() / box.width());
            // The clamp holds rounding at the box edges inside the picture. A gray level below 128
            // counts as picture ink.
            if (qGray(picture.pixel(std::clamp(sx, 0, picture.width() - 1),
                                    std::clamp(sy, 0, picture.height() - 1))) < 128)
                ++count;
        }
    }
    return int(std::min<double>(count / (scale * scale), 1e9));
}

} // namespace kelvane
