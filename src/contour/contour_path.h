#pragma once
// Contour geometry: millimetre/pixel conversion, offsets, mitred inward contours,
// drawing angles, the inner radius and quadrilateral fills.
//
// Coordinates are millimetres with the origin at the seal's centre, x to the right and
// y downwards. "Inward" always means "toward the origin", decided segment by segment, so
// a chain may run either way round.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"

#include <QPoint>
#include <array>
#include <span>

namespace kelvane {

// A point in millimetres.
struct MmPoint {
    double x = 0, y = 0;
};

// The straight line through two points in millimetres.
struct MmLine {
    MmPoint from, to;
};

inline MmPoint startOf(const ContourSegment& s) {
    return {s.X1, s.Y1};
}
inline MmPoint endOf(const ContourSegment& s) {
    return {s.X2, s.Y2};
}

// Pixels for mm millimetres when sidePx pixels stand for ShapeSize millimetres, rounded
// with halves to even. No centre offset is added.
int mmtop(const SealDocument& doc, int sidePx, double mm);
// Millimetres for px shape-panel pixels (150 pixels = ShapeSize mm), px relative to the
// panel's centre.
double ptomm(const SealDocument& doc, int px);

// The point |d| away from `from`, perpendicular to the segment from `from` to `to`:
// toward the origin when d > 0, away from it when d <= 0. A zero-length segment gives
// `from` back.
MmPoint getp(MmPoint from, MmPoint to, double d);

// Intersection of lines a and b. The lines must not be parallel.
MmPoint getsec(const MmLine& a, const MmLine& b);

// dest[1..ContourSegmentCount] = the closed chain source[1..n] moved by d (positive:
// inward) with mitred joints; noJoin leaves every piece on its own. source is copied
// first, so source and dest may be the same array. Both need room for n + 2 entries.
//
//        A1 -------- A2   P           S moved by d ends at P, T moved by d starts at P
//   S ==============\  /              where the two moved lines cross. Pieces that do
//                    \/ <- mitre      not touch, or touch on one straight line (no
//                    /\    corner P)  crossing), keep their own moved ends A2 / B1.
//                  T  B1
void getline(const SealDocument& doc, std::span<const ContourSegment> source, bool noJoin, double d,
             std::span<ContourSegment> dest);

// The counter-clockwise turn (radians, -3pi..-pi) that makes text run from `from`
// toward `to`: -2pi to the right, -pi to the left, -5pi/2 downwards.
double geta(MmPoint from, MmPoint to);

// ContourInnerRadius := the distance from the centre to the nearest contour point.
void getradius(SealDocument& doc);

// Fills the quadrilateral given in millimetres on a target whose centre pixel is centre,
// where 2*min(centre.x, centre.y) pixels stand for ShapeSize mm; outline and fill in
// colour.
void poly(const SealDocument& doc, Canvas& canvas, QPoint centre,
          const std::array<MmPoint, 4>& corners, Colour colour);
// Fills the quadrilateral given in pixels; outline and fill in colour.
void poly2(const std::array<QPoint, 4>& corners, Canvas& canvas, Colour colour);

// ContourSegments := the regular PolygonCorners-gon of circumradius ContourRadius, vertex 0
// at the top, vertices numbered clockwise on the screen; segment 1 runs from vertex
// startVertex to startVertex + 1.
void BuildPolygon(SealDocument& doc, int startVertex);
// ContourSegments := the rectangle of half-sizes ContourRadiusX, ContourRadiusY, clockwise
// from the top-left corner: top, right, bottom, left edge.
void BuildRectangle(SealDocument& doc);

// Length of a segment in mm.
double segmentLength(const ContourSegment& s);

} // namespace kelvane
