#include "export/art_page.h"

#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

// A mitre longer than this many offsets becomes a bevel.
constexpr double kMitreLimit = 4.0;
// Points closer than this are one point: the offset of a zero-length edge has no
// direction.
constexpr double kSamePointMm = 1e-9;
// Crop marks start this far from the trim box (outside the bleed) and run this long.
constexpr double kCropMarkGapMm = kBleedMm;
constexpr double kCropMarkLengthMm = 5.0;
// The registration target: a ring and a cross over it, in the middle of the mark band.
constexpr double kTargetRadiusMm = 1.5;
constexpr double kTargetArmMm = 2.5;
// The share of a quarter circle's radius that puts a cubic's control points on it.
constexpr double kQuarterArcHandle = 0.5522847498;

template <typename F> void movePoints(std::vector<ArtCurve>& curves, F f) {
    for (ArtCurve& c : curves) {
        c.start = f(c.start);
        for (ArtSegment& s : c.segments) {
            s.c1 = f(s.c1);
            s.c2 = f(s.c2);
            s.end = f(s.end);
        }
    }
}

template <typename F> void moveArt(VectorArt& art, std::vector<ArtPoint>& outline, F f) {
    for (InkShape& ink : art.inks) {
        movePoints(ink.curves, f);
        for (ArtFill& fill : ink.fills)
            movePoints(fill.curves, f);
    }
    movePoints(art.cutLine, f);
    for (ArtPoint& p : outline)
        p = f(p);
}

// Twice the signed area (shoelace): positive when the points run counter-clockwise in
// the x-right, y-up sense.
double doubleArea(const std::vector<ArtPoint>& p) {
    double a = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += p[j].x * p[i].y - p[i].x * p[j].y;
    return a;
}

std::vector<ArtPoint> withoutRepeats(const std::vector<ArtPoint>& polygon) {
    std::vector<ArtPoint> p;
    for (const ArtPoint& q : polygon)
        if (p.empty() || std::hypot(q.x - p.back().x, q.y - p.back().y) > kSamePointMm)
            p.push_back(q);
    while (p.size() > 1 &&
           std::hypot(p.front().x - p.back().x, p.front().y - p.back().y) <= kSamePointMm)
        p.pop_back();
    return p;
}

ArtCurve circleCurve(ArtPoint c, double r) {
    const double k = r * kQuarterArcHandle;
    ArtCurve curve;
    curve.start = {c.x + r, c.y};
    curve.segments = {
        {true, {c.x + r, c.y + k}, {c.x + k, c.y + r}, {c.x, c.y + r}},
        {true, {c.x - k, c.y + r}, {c.x - r, c.y + k}, {c.x - r, c.y}},
        {true, {c.x - r, c.y - k}, {c.x - k, c.y - r}, {c.x, c.y - r}},
        {true, {c.x + k, c.y - r}, {c.x + r, c.y - k}, {c.x + r, c.y}},
    };
    return curve;
}

void addTarget(PrinterMarks& m, ArtPoint c) {
    m.circles.push_back(circleCurve(c, kTargetRadiusMm));
    m.lines.push_back({{c.x - kTargetArmMm, c.y}, {c.x + kTargetArmMm, c.y}});
    m.lines.push_back({{c.x, c.y - kTargetArmMm}, {c.x, c.y + kTargetArmMm}});
}

// Crop marks on the trim box's four corners, each an extension of an edge that stops
// short of the bleed; a registration target above and below the box.
PrinterMarks marksAround(const ArtBox& trim) {
    PrinterMarks m;
    m.trimBox = trim;
    m.bleedBox = {trim.left - kBleedMm, trim.top - kBleedMm, trim.right + kBleedMm,
                  trim.bottom + kBleedMm};
    const double near = kCropMarkGapMm, far = kCropMarkGapMm + kCropMarkLengthMm;
    for (double x : {trim.left, trim.right}) {
        const double out = x == trim.left ? -1 : 1;
        for (double y : {trim.top, trim.bottom}) {
            const double down = y == trim.top ? -1 : 1;
            m.lines.push_back({{x + out * near, y}, {x + out * far, y}});
            m.lines.push_back({{x, y + down * near}, {x, y + down * far}});
        }
    }
    const double midX = (trim.left + trim.right) / 2, band = (near + far) / 2;
    addTarget(m, {midX, trim.top - band});
    addTarget(m, {midX, trim.bottom + band});
    return m;
}

} // namespace

ArtBox boxOfPoints(const std::vector<ArtPoint>& points) {
    if (points.empty())
        return {};
    ArtBox b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const ArtPoint& p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.top = std::min(b.top, p.y);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

ArtBox unitedBox(const ArtBox& a, const ArtBox& b) {
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

ArtBox trimBoxOf(const ArtBox& sealBox, double squareMm, const PageLayout& layout) {
    if (layout.fit == PageFit::Square || sealBox.isEmpty())
        return {0, 0, squareMm, squareMm};
    ArtBox b = sealBox;
    b.left -= layout.marginMm;
    b.top -= layout.marginMm;
    b.right += layout.marginMm;
    b.bottom += layout.marginMm;
    return b;
}

void layOutPage(VectorArt& art, const std::vector<ArtPoint>& outlineOnSquare, const ArtBox& sealBox,
                const PageLayout& layout) {
    std::vector<ArtPoint> outline = outlineOnSquare;
    ArtBox trim = trimBoxOf(sealBox, art.widthMm, layout);
    // A die is the imprint turned over about the seal's own middle, so that the page
    // holds it in the same place.
    if (layout.mirror) {
        const double axis =
            layout.fit == PageFit::Outline ? (trim.left + trim.right) / 2 : art.widthMm / 2;
        moveArt(art, outline, [axis](ArtPoint p) { return ArtPoint{2 * axis - p.x, p.y}; });
        trim = {2 * axis - trim.right, trim.top, 2 * axis - trim.left, trim.bottom};
    }
    if (layout.cutLineMm && outline.size() >= 3)
        art.cutLine.push_back(polygonCurve(offsetPolygon(outline, *layout.cutLineMm)));

    double dx = 0, dy = 0;
    if (layout.fit == PageFit::Sheet) {
        dx = layout.sheetCentreMm.x - art.widthMm / 2;
        dy = layout.sheetCentreMm.y - art.heightMm / 2;
        art.widthMm = layout.sheetWidthMm;
        art.heightMm = layout.sheetHeightMm;
    } else {
        const double band = layout.marks ? kMarksBandMm : 0;
        dx = band - trim.left;
        dy = band - trim.top;
        art.widthMm = trim.width() + 2 * band;
        art.heightMm = trim.height() + 2 * band;
    }
    moveArt(art, outline, [dx, dy](ArtPoint p) { return ArtPoint{p.x + dx, p.y + dy}; });
    if (layout.marks)
        art.marks = marksAround({trim.left + dx, trim.top + dy, trim.right + dx, trim.bottom + dy});
}

std::vector<ArtPoint> offsetPolygon(const std::vector<ArtPoint>& polygon, double d) {
    const std::vector<ArtPoint> p = withoutRepeats(polygon);
    const std::size_t n = p.size();
    if (n < 3 || d == 0)
        return p;
    // Outward normals: (dy, -dx) of each edge for counter-clockwise points.
    const double turn = doubleArea(p) > 0 ? 1 : -1;
    std::vector<ArtPoint> normal(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ArtPoint& a = p[i];
        const ArtPoint& b = p[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        normal[i] = {turn * (b.y - a.y) / len, -turn * (b.x - a.x) / len};
    }
    std::vector<ArtPoint> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const ArtPoint& n1 = normal[(i + n - 1) % n];
        const ArtPoint& n2 = normal[i];
        const double cosine = n1.x * n2.x + n1.y * n2.y;
        // The mitre point lies d from both moved edges: d (n1 + n2) / (1 + n1.n2).
        const double reach = std::sqrt(std::max(0.0, 2 / (1 + cosine)));
        if (1 + cosine > 1e-12 && reach <= kMitreLimit) {
            const double s = d / (1 + cosine);
            out.push_back({p[i].x + s * (n1.x + n2.x), p[i].y + s * (n1.y + n2.y)});
        } else {
            out.push_back({p[i].x + d * n1.x, p[i].y + d * n1.y});
            out.push_back({p[i].x + d * n2.x, p[i].y + d * n2.y});
        }
    }
    return out;
}

ArtCurve polygonCurve(const std::vector<ArtPoint>& polygon) {
    ArtCurve c;
    if (polygon.empty())
        return c;
    c.start = polygon.front();
    for (std::size_t i = 1; i < polygon.size(); ++i)
        c.segments.push_back({false, {}, {}, polygon[i]});
    c.segments.push_back({false, {}, {}, polygon.front()});
    return c;
}

} // namespace kelvane
