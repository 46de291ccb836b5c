#pragma once
// Laying one run of glyphs along the sampled path (putline), and the working state the
// ring layout shares between its steps while it lays one drawing's rows.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"
#include "ringtext/glyph_cell.h"
#include "ringtext/ring_rows.h"

#include <vector>

namespace kelvane {

// How the glyphs of one row are set: the row's alignment (0 bottom, 1 top, 2 centre, as
// putchar's mode), inversion and stretch.
struct RowStyle {
    int alignment = 0;
    bool inverted = false;
    int widthPercent = 100;
    int heightPercent = 100;
};

// The state of one pass of the ring layout over the rows.
struct RingLayout {
    RingLayout(SealDocument& d, RenderState& s, Canvas& t) : doc(d), state(s), target(t) {}

    SealDocument& doc;
    RenderState& state;
    Canvas& target;

    int LayoutRowIndex = 1;
    RowGlyphs row;                                   // the row being laid
    std::vector<double> topAdvances, bottomAdvances; // getcharl at the row's width
    // The run putline lays, with its advances: a whole text or the share of one side.
    std::vector<GlyphCell> LineGlyphs;
    std::vector<double> LineAdvances;
    bool BottomTextPass = false; // bottom text: glyphs turned by pi
    // For the layout record: the index in its whole text of LineGlyphs' first glyph, and
    // the side a split row's share stands on (0: not split).
    int LineFirstIndex = 0;
    int LineSide = 0;
    Colour InversionBandColour = 0;

    void setLine(const std::vector<GlyphCell>& glyphs, const std::vector<double>& advances,
                 bool bottom) {
        LineGlyphs = glyphs;
        LineAdvances = advances;
        BottomTextPass = bottom;
        LineFirstIndex = 0;
        LineSide = 0;
    }
};

// Where on the path each glyph of a run stands, as path indices:
//   - glyph centres spread over start..end in proportion to their cumulative advances;
//   - edgeToEdge: the first glyph's leading edge on start and the last one's trailing
//     edge on end; otherwise the first glyph's centre on start, so that a run around a
//     closed path leaves half a glyph on either side of the seam;
//   - without automatic distribution (spacing = the gap between glyphs) the stretch is
//     replaced by the run's natural length around the stretch's middle;
//   - offsetPercent shifts every glyph by that share of the path, wrapping around it.
struct RunPlacement {
    bool autoDistribution = true;
    double spacing = 0; // mm between glyphs without automatic distribution
    bool edgeToEdge = true;
    int start = 0, end = 0;
    int pathLastIndex = 0;
    double pathLength = 0;
    int offsetPercent = 0;
};
std::vector<int> glyphPathIndices(const std::vector<double>& advances, const RunPlacement& p);

// Lays LineGlyphs along the path from index start to index end (either may be larger;
// indices outside the path wrap) and counts them in the progress.
void putline(RingLayout& layout, const RowStyle& style, bool edgeToEdge, int start, int end);

// Lays the row of layout (its glyphs already read) at CurrentInset: the inversion band,
// then the texts by the contour's kind, moving CurrentInset by the row height as the
// alignment asks (bottom: before the texts; top: after; centre: half before, half after).
void circleit(RingLayout& layout, const RowStyle& style);

// The height of a row's text band: the tallest glyph (the smallest with minimalSpace),
// top glyphs first, then bottom glyphs, times heightPercent / 100.
double rowHeight(const RowGlyphs& row, bool minimalSpace, int heightPercent);

} // namespace kelvane
