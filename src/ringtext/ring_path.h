#pragma once
// The sampled path a ring row is laid along: RenderState::PathPoints[0..PathLastIndex],
// each point a position in millimetres with the angle a glyph standing there is turned
// by, and PathLength, the path's length in millimetres.
//
// Glyph positions are path indices, so the spacing of the points is the resolution of
// the layout: an ellipse stores a point every pi * Rx * Ry / 20000 mm of arc, a polygon
// side one every 0.01 mm. A path that would hold more than RenderState::kPathPointCount
// points is sampled more coarsely, evenly along its whole length.
#include "document/render_state.h"
#include "document/seal_document.h"

#include <span>

namespace kelvane {

// The ellipse of half-axes a, b around the centre, from its lowest point clockwise on
// the screen (left, up, right, down). The contour's own half-axes contourRx, contourRy
// set the spacing of the stored points. Each point's angle runs along the chord through
// its two neighbours (the path is closed). PathLastIndex is -1 when no point was stored.
// A path sampled before with the same four values is taken from state.SampledEllipses.
void sampleEllipsePath(RenderState& state, double contourRx, double contourRy, double a, double b);

// The sides one after another as one path, points every 0.01 mm from each side's first
// end (coarser when the whole would not fit), every point of a side turned along it.
// A side shorter than two steps still gives one point.
void sampleSidesPath(RenderState& state, std::span<const ContourSegment> sides);

// One side on its own, from its first end, or from its second end when backwards (the
// bottom text walks the chain backwards), every point turned along the side's first-to-
// second direction.
void sampleSidePath(RenderState& state, const ContourSegment& side, bool backwards);

// The angle of the glyphs on a side: the direction of travel of a chain that runs
// clockwise on the screen, found from the side's inward normal.
double sideAngle(const ContourSegment& side);

// The spacing of points along sides of this total length and count so that the path
// fits RenderState::kPathPointCount points: 0.01 mm, or more for very long paths.
double sideSampleSpacing(double totalLength, int sideCount);

} // namespace kelvane
