#pragma once
// "Splitting to sides": a ring row laid side by side over a polygon, whole words on each
// side (the division itself is in side_division.h).
#include "ringtext/ring_line.h"

namespace kelvane {

// Lays the row of layout (its top and bottom texts with their advances) over the sides
// of the contour moved in to CurrentInset: the top text from side 1 forward, the bottom
// text from the last side backward, each side a straight path of its own.
void splitrow(RingLayout& layout, const RowStyle& style, double topAdvance, double bottomAdvance);

// Lays LineGlyphs over the sides firstSide..lastSide (1-based, of state.OffsetPathB),
// counting down when firstSide > lastSide.
void sidelayout(RingLayout& layout, const RowStyle& style, int firstSide, int lastSide);

} // namespace kelvane
