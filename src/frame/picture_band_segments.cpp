// Picture band along a contour made of segments (polyline, polygon, rectangle).
#include "contour/contour_path.h"
#include "frame/band_drawing.h"
#include "platform/rounding.h"

#include <algorithm>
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

void drawSide(const Side& s, int ph, const BandTarget& t, const PictureMask& picture,
              ProgressMeter& progress) {
    const int w = picture.width(), h = picture.height();
    for (int c = 0; c < s.cols; ++c) {
        const int sx = pictureColumn(c, s.cols, w, s.reps);
        const PixelPoint ia = lerp(s.i1, s.i2, c, s.cols), ib = lerp(s.i1, s.i2, c + 1, s.cols);
        const PixelPoint oa = lerp(s.o1, s.o2, c, s.cols), ob = lerp(s.o1, s.o2, c + 1, s.cols);
        // Row r's corners are Ia + (Oa - Ia)*r div ph and Ib + (Ob - Ib)*r div ph; in 32
        // bits when the products fit (a 64-bit division per corner is a visible share of
        // a band's cost).
        const int dax = oa.x - ia.x, day = oa.y - ia.y, dbx = ob.x - ib.x, dby = ob.y - ib.y;
        const std::int64_t widest =
            std::max({std::abs(dax), std::abs(day), std::abs(dbx), std::abs(dby)});
        const bool narrow = widest * ph < INT32_MAX;
        PixelPoint a0 = ia, b0 = ib; // the row's corners on the inner side
        for (int r = 0; r < ph; ++r) {
            progress.step();
            PixelPoint a1, b1;
            if (narrow) {
                a1 = {ia.x + dax * (r + 1) / ph, ia.y + day * (r + 1) / ph};
                b1 = {ib.x + dbx * (r + 1) / ph, ib.y + dby * (r + 1) / ph};
            } else {
                a1 = lerp(ia, oa, r + 1, ph);
                b1 = lerp(ib, ob, r + 1, ph);
            }
            const int sy = int(std::int64_t(h) * (ph - r - 1) / ph);
            if (picture.ink(sx, sy))
                poly2({a0, b0, b1, a1}, t.canvas, t.colour);
            a0 = a1;
            b0 = b1;
        }
    }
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
