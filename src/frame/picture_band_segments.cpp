// Picture band along a contour made of segments (polyline, polygon, rectangle).
#include "contour/contour_path.h"
#include "frame/band_drawing.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kelvane {

namespace {

struct PixelPoint {
    int x = 0, y = 0;
    operator QPoint() const { return {x, y}; }
};

PixelPoint toPixels(const SealDocument& doc, const BandTarget& t, MmPoint p) {
    return {t.hw + mmtop(doc, t.side, p.x), t.hh + mmtop(doc, t.side, p.y)};
}

// p + (q - p)*i div n per coordinate: integer steps along an edge.
PixelPoint lerp(PixelPoint p, PixelPoint q, int i, int n) {
    return {p.x + int(std::int64_t(q.x - p.x) * i / n), p.y + int(std::int64_t(q.y - p.y) * i / n)};
}

// One side of the band: cols columns along it, ph rows across it.
//
//   O1 ---- Oa ---- Ob ------------- O2    outer edge: the picture's top
//    |  ... | cell  |                 |     rows r = ph-1 .. 0
//   I1 ---- Ia ---- Ib ------------- I2    inner edge: row 0, the picture's bottom line
//
// Column c spans Ia..Ib on the inner edge and Oa..Ob on the outer one; its rows split
// the way from the inner to the outer edge into ph equal integer steps.
struct Side {
    PixelPoint i1, i2, o1, o2;
    int cols = 0;
    std::int64_t reps = 0;
};

// Row r's corner between the inner end i and the outer end o of a column edge:
// i + (o - i)*r div ph; in 32 bits when the products fit (a 64-bit division per corner is
// a visible share of a band's cost).
PixelPoint rowCorner(PixelPoint i, PixelPoint o, int r, int ph, bool narrow) {
    if (narrow)
        return {i.x + (o.x - i.x) * r / ph, i.y + (o.y - i.y) * r / ph};
    return lerp(i, o, r, ph);
}

MovingPoint movingAlong(PixelPoint from, PixelPoint to, double steps) {
    return {double(from.x), double(from.y), (double(to.x) - from.x) / steps,
            (double(to.y) - from.y) / steps};
}

void drawSide(const Side& s, int ph, const BandTarget& t, const PictureMask& picture,
              ProgressMeter& progress) {
    const int w = picture.width(), h = picture.height();
    const int cw = t.canvas.width(), ch = t.canvas.height();
    // Only the columns, and in them the rows, that can reach the raster are stepped.
    const double columnWidth = std::max(std::hypot(s.i2.x - s.i1.x, s.i2.y - s.i1.y),
                                        std::hypot(s.o2.x - s.o1.x, s.o2.y - s.o1.y)) /
                               s.cols;
    std::int64_t stepped = 0;
    const auto columns = nearRuns(movingAlong(s.i1, s.i2, s.cols), movingAlong(s.o1, s.o2, s.cols),
                                  s.cols, columnWidth + 2, cw, ch);
    for (const auto& [firstColumn, lastColumn] : columns)
        for (int c = int(firstColumn); c < int(lastColumn); ++c) {
            const int sx = pictureColumn(c, s.cols, w, s.reps);
            const PixelPoint ia = lerp(s.i1, s.i2, c, s.cols), ib = lerp(s.i1, s.i2, c + 1, s.cols);
            const PixelPoint oa = lerp(s.o1, s.o2, c, s.cols), ob = lerp(s.o1, s.o2, c + 1, s.cols);
            const std::int64_t widest = std::max({std::abs(oa.x - ia.x), std::abs(oa.y - ia.y),
                                                  std::abs(ob.x - ib.x), std::abs(ob.y - ib.y)});
            const bool narrow = widest * ph < INT32_MAX;
            const auto rows = nearRuns(movingAlong(ia, oa, ph), movingAlong(ib, ob, ph), ph,
                                       double(widest) / ph + 2, cw, ch);
            for (const auto& [firstRow, lastRow] : rows) {
                // The row's corners on the inner side.
                PixelPoint a0 = rowCorner(ia, oa, int(firstRow), ph, narrow);
                PixelPoint b0 = rowCorner(ib, ob, int(firstRow), ph, narrow);
                stepped += lastRow - firstRow;
                for (int r = int(firstRow); r < int(lastRow); ++r) {
                    progress.step();
                    const PixelPoint a1 = rowCorner(ia, oa, r + 1, ph, narrow);
                    const PixelPoint b1 = rowCorner(ib, ob, r + 1, ph, narrow);
                    const int sy = int(std::int64_t(h) * (ph - r - 1) / ph);
                    if (picture.ink(sx, sy))
                        poly2({a0, b0, b1, a1}, t.canvas, t.colour);
                    a0 = a1;
                    b0 = b1;
                }
            }
        }
    progress.skip(std::int64_t(s.cols) * ph - stepped);
}

} // namespace

void drawSegmentPictureBand(SealDocument& doc, RenderState& state, const BandTarget& t,
                            const PictureMask& picture, const ContourBand& band) {
    auto& inner = state.OffsetPathA;
    auto& outer = state.OffsetPathB;
    // The inner edge is always mitred; the outer edge is built back outward from it, with
    // mitred corners under "Uniformity", otherwise as a rectangle per side.
    const double thickness = band.thickness1;
    getline(doc, doc.ContourSegments, false, band.offset + thickness, inner);
    getline(doc, inner, !band.settings.Uniform, -thickness, outer);

    const int ph = mmtop(doc, t.side, thickness);
    const int n = std::clamp(doc.ContourSegmentCount, 0, kMaxContourSegments);
    double total = 0;
    for (int k = 1; k <= n; ++k)
        total += segmentLength(outer[k]);
    ProgressMeter progress(state, std::int64_t(mmtop(doc, t.side, 1.5 * total)) * ph);
    if (!(total > 0) || ph <= 0)
        return;

    for (int k = 1; k <= n; ++k) {
        const ContourSegment &o = outer[k], &i = inner[k];
        const double len = segmentLength(o);
        Side s;
        s.cols = mmtop(doc, t.side, 1.5 * len); // 1.5 columns per pixel of outer edge
        if (s.cols <= 0)
            continue;
        s.i1 = toPixels(doc, t, startOf(i));
        s.i2 = toPixels(doc, t, endOf(i));
        s.o1 = toPixels(doc, t, startOf(o));
        s.o2 = toPixels(doc, t, endOf(o));
        const int count = band.settings.Count;
        s.reps = band.settings.EachSide ? count : roundi(len / total * count);
        drawSide(s, ph, t, picture, progress);
    }
}

} // namespace kelvane
