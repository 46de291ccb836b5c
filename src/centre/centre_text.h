#pragma once
// The rows of text in the centre of the seal: the lines of the centre editor, each row
// centred horizontally, the block of rows centred vertically on the target's centre.
//
//          y = 0 ............................  top of the block
//   row 1  |  A B C  |   baseline at y1 = h% x height1
//                        + line spacing
//   row 2  |   D E   |   baseline at y2 = y1 + spacing + h% x height2
//
// The block is centred with its measured height h% x (heights + spacings), while the
// drawing adds the spacings unscaled: with a height percentage below 100 the block sits
// a little lower than its middle, as designs made so far expect.
#include "document/render_state.h"
#include "document/seal_document.h"
#include "platform/canvas.h"
#include "ringtext/glyph_cell.h"

#include <vector>

namespace kelvane {

void putcenlines(SealDocument& doc, RenderState& state, Canvas& target);

// One centre row: its glyphs (at most kMaxRowGlyphs; an empty line holds one space of
// negligible height) and its height, the tallest glyph's.
struct CentreRow {
    std::vector<GlyphCell> cells;
    double height = 0;
};

// The rows of the centre editor; at least one. A "*" in row n is the separator of ring
// row n's kind (kind 1 from row 51 on, where there is no ring row).
std::vector<CentreRow> buildCentreRows(const SealDocument& doc);

// Where each glyph of the rows stands, in mm from the target's centre: x of the glyph's
// centre, y of its row's baseline (the glyph's bottom edge). advances[r][i] is the
// advance of cell i of row r at the centre width percentage.
struct CentreGlyphSpot {
    double x = 0, y = 0;
};
std::vector<std::vector<CentreGlyphSpot>>
centreGlyphSpots(const std::vector<CentreRow>& rows,
                 const std::vector<std::vector<double>>& advances, const SealDocument& doc);

} // namespace kelvane
