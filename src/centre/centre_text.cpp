/*
 * Lays out the centre editor's text. buildCentreRows turns each editor line into glyph cells, and
 * putcenlines measures their advances. centreGlyphSpots turns heights and advances into millimetre
 * spots around the centre, and each glyph is drawn there, anchored at its bottom centre.
 */
#include "centre/centre_text.h"

#include "contour/contour_path.h"
#include "ringtext/glyph_drawing.h"
#include "ringtext/ring_rows.h"

namespace kelvane {

std::vector<CentreRow> buildCentreRows(const SealDocument& doc) {
    EditorText text(doc.CentreLines.get());
    std::vector<CentreRow> rows;
    // A do-while, so an empty editor still yields one row.
    do {
        const int n = int(rows.size()) + 1;
        const int kind = n <= kRingLineCount ? doc.RingLines[std::size_t(n)].SeparatorKind : 1;
        CentreRow row;
        // Starts below zero so that the first glyph's height replaces it.
        row.height = -1.0;
        for (const StyledChar& c : text.readLine(kMaxRowGlyphs)) {
            row.cells.push_back(glyphOf(c.ch, text.style(c.style), doc.CentreMmPerPoint, kind));
            row.height = std::max(row.height, row.cells.back().HeightMm);
        }
        if (row.cells.empty()) {
            row.cells.push_back(placeholderGlyph());
            row.height = row.cells.back().HeightMm;
        }
        rows.push_back(std::move(row));
    } while (text.hasMore());
    return rows;
}

std::vector<std::vector<CentreGlyphSpot>>
centreGlyphSpots(const std::vector<CentreRow>& rows,
                 const std::vector<std::vector<double>>& advances, const SealDocument& doc) {
    const double heightScale = doc.CentreCharHeightPercent / 100.0;
    const double charSpacing = doc.CentreCharSpacing, lineSpacing = doc.CentreLineSpacing;

    // For example, heights 4 and 3 mm, spacing 1 and percent 50 give total = (4+1+3+1-1) x 50/100
    // = 4. Row 1 then sits at y = 2 - 2 = 0, and row 2 at 2 + 1 + 1.5 - 2 = 2.5.
    double total = 0;
    for (const CentreRow& row : rows)
        total += row.height + lineSpacing;
    total -= lineSpacing;
    total = doc.CentreCharHeightPercent * total / 100;

    std::vector<std::vector<CentreGlyphSpot>> spots;
    double y = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        y += heightScale * rows[r].height;
        // Starting at -charSpacing drops the spacing after the last glyph. Advances 2 and 3 with
        // spacing 0.5 give width 5.5 and centres at -1.75 and 1.25.
        double width = -charSpacing;
        for (double a : advances[r])
            width += a + charSpacing;
        std::vector<CentreGlyphSpot> rowSpots;
        double x = 0;
        for (double a : advances[r]) {
            x += a / 2;
            rowSpots.push_back({x - width / 2, y - total / 2});
            x += a / 2 + charSpacing;
        }
        spots.push_back(std::move(rowSpots));
        y += lineSpacing;
    }
    return spots;
}

void putcenlines(SealDocument& doc, RenderState& state, Canvas& target) {
    const std::vector<CentreRow> rows = buildCentreRows(doc);
    std::vector<std::vector<double>> advances;
    for (const CentreRow& row : rows) {
        std::vector<double> a;
        for (const GlyphCell& g : row.cells)
            a.push_back(getcharl(g, doc.CentreCharWidthPercent));
        advances.push_back(std::move(a));
    }
    const auto spots = centreGlyphSpots(rows, advances, doc);

    GlyphPose pose;
    pose.mode = kAnchorBottomCentre;
    pose.widthPercent = doc.CentreCharWidthPercent;
    pose.heightPercent = doc.CentreCharHeightPercent;
    pose.targetSize = state.TargetSize;
    // The record notes the inset the centre text was laid out inside.
    if (state.Record) {
        state.Record->centreInsetMm = state.CurrentInset;
        state.Record->centreDrawn = true;
    }
    GlyphTag tag;
    tag.part = TextPart::Centre;
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t i = 0; i < rows[r].cells.size(); ++i) {
            // Spots are in mm from the centre: they are converted to pixels, then shifted onto the
            // target's centre.
            pose.x = mmtop(doc, state.TargetSize, spots[r][i].x) + state.TargetCentreX;
            pose.y = mmtop(doc, state.TargetSize, spots[r][i].y) + state.TargetCentreY;
            // Rows are tagged from 1, glyphs within a row from 0.
            tag.row = int(r) + 1;
            tag.index = int(i);
            putchar(rows[r].cells[i], pose, doc, state, target, tag);
        }
}

} // namespace kelvane
