// Line bands: one or two solid lines with a gap, following the contour at a depth.
#include "contour/contour_path.h"
#include "frame/band_drawing.h"

#include <algorithm>

namespace kelvane {

namespace {

// The filled ellipse of semi-axes (a, b) mm around the target's centre, added to those the
// band draws. A semi-axis at or below 0 is a band reaching past the centre: there is no
// ellipse left to draw (a box turned inside out would otherwise come back as an ellipse
// of the absolute size).
void ellipseMm(const SealDocument& doc, const BandTarget& t, double a, double b, Colour c,
               std::vector<Canvas::EllipseFill>& band) {
    const int ax = mmtop(doc, t.side, a), by = mmtop(doc, t.side, b);
    if (a <= 0 || b <= 0)
        return;
    band.push_back({t.hw - ax, t.hh - by, t.hw + ax, t.hh + by, c});
}

} // namespace

void drawEllipseLineBand(const SealDocument& doc, const BandTarget& t, const ContourBand& band) {
    // Filled ellipses from the outside in, each coloured one cleared by a white one:
    //
    //   colour (line 1) | white | gap | colour (line 2) | white ... centre
    //
    // The white ellipses clear everything inside, so this band goes down before
    // whatever lies inside it.
    const bool circle = doc.ShapeKind == kShapeCircle;
    double a = (circle ? doc.ContourRadius : doc.ContourRadiusX) - band.offset;
    double b = (circle ? doc.ContourRadius : doc.ContourRadiusY) - band.offset;
    std::vector<Canvas::EllipseFill> ellipses;
    if (band.thickness1 > 0)
        ellipseMm(doc, t, a, b, t.colour, ellipses);
    a -= band.thickness1;
    b -= band.thickness1;
    ellipseMm(doc, t, a, b, kWhite, ellipses);
    a -= band.interval;
    b -= band.interval;
    if (band.thickness2 > 0)
        ellipseMm(doc, t, a, b, t.colour, ellipses);
    a -= band.thickness2;
    b -= band.thickness2;
    ellipseMm(doc, t, a, b, kWhite, ellipses);
    t.canvas.filledEllipses(ellipses, band.blankTarget);
}

namespace {

// One filled quadrilateral per side between the outer edge `outer` and inner edge
// `inner`: inner start, inner end, outer end, outer start.
void fillSides(const SealDocument& doc, const BandTarget& t,
               const std::vector<ContourSegment>& outer, const std::vector<ContourSegment>& inner) {
    const int n = std::clamp(doc.ContourSegmentCount, 0, kMaxContourSegments);
    for (int k = 1; k <= n; ++k) {
        const ContourSegment &o = outer[k], &i = inner[k];
        poly(doc, t.canvas, {t.hw, t.hh}, {startOf(i), endOf(i), endOf(o), startOf(o)}, t.colour);
    }
}

} // namespace

void drawSegmentLineBand(const SealDocument& doc, RenderState& state, const BandTarget& t,
                         const ContourBand& band) {
    // Edges are built from the outside in, each from the previous one. The outer edge is
    // always mitred; the others only with "Uniformity", otherwise every side is moved on
    // its own and neighbouring sides overlap or leave a notch at the corner.
    auto& a = state.OffsetPathA;
    auto& b = state.OffsetPathB;
    const bool noJoin = !band.settings.Uniform;
    getline(doc, doc.ContourSegments, false, band.offset, a); // outer edge of line 1
    getline(doc, a, noJoin, band.thickness1, b);              // inner edge of line 1
    if (band.thickness1 > 0)
        fillSides(doc, t, a, b);
    getline(doc, b, noJoin, band.interval, a);   // outer edge of line 2
    getline(doc, a, noJoin, band.thickness2, b); // inner edge of line 2
    if (band.thickness2 > 0)
        fillSides(doc, t, a, b);
}

} // namespace kelvane
