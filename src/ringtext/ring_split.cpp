#include "ringtext/ring_split.h"

#include "contour/contour_path.h"
#include "ringtext/ring_path.h"
#include "ringtext/side_division.h"

#include <cstdlib>

namespace kelvane {

void splitrow(RingLayout& layout, const RowStyle& style, double topAdvance, double bottomAdvance) {
    SealDocument& doc = layout.doc;
    RenderState& state = layout.state;
    getline(doc, doc.ContourSegments, false, state.CurrentInset, state.OffsetPathB);
    const int N = doc.ContourSegmentCount;
    std::vector<double> lengths;
    for (int i = 1; i <= N; ++i)
        lengths.push_back(segmentLength(state.OffsetPathB[std::size_t(i)]));
    const bool hasTop = !layout.row.top.empty(), hasBottom = !layout.row.bottom.empty();
    int k = topTextLastSide(lengths, topAdvance, bottomAdvance, hasTop, hasBottom);

    layout.setLine(layout.row.top, layout.topAdvances, false);
    if (hasTop && k >= 1) // with one side and two texts the top text gets no side
        sidelayout(layout, style, 1, k);

    layout.setLine(layout.row.bottom, layout.bottomAdvances, true);
    if (!hasTop)
        k = 0;
    if (hasBottom && k + 1 <= N)
        sidelayout(layout, style, N, k + 1);
}

void sidelayout(RingLayout& layout, const RowStyle& style, int firstSide, int lastSide) {
    RenderState& state = layout.state;
    // putline overwrites LineGlyphs with each side's share; keep the whole text.
    const std::vector<GlyphCell> glyphs = layout.LineGlyphs;
    const std::vector<double> advances = layout.LineAdvances;
    const int dir = firstSide <= lastSide ? 1 : -1;
    const int K = std::abs(lastSide - firstSide) + 1;
    std::vector<int> sides;
    std::vector<double> lengths;
    for (int j = 0; j < K; ++j) {
        sides.push_back(firstSide + j * dir);
        lengths.push_back(segmentLength(state.OffsetPathB[std::size_t(sides.back())]));
    }

    std::vector<bool> isSpace;
    for (const GlyphCell& g : glyphs)
        isSpace.push_back(g.Char == U' ');
    const std::vector<TextUnit> units = cutUnits(isSpace);
    std::vector<double> unitAdvances;
    for (const TextUnit& u : units)
        unitAdvances.push_back(unitAdvance(advances, u));
    const SideDivision division = bestDivision(unitAdvances, lengths);

    int firstUnit = 0;
    for (std::size_t j = 0; j < division.lastUnit.size(); ++j) {
        const int lastUnit = division.lastUnit[j];
        // From the first glyph of the side's first unit to the last glyph of its last
        // unit: breaks between units of one side are kept, the break at a corner is not.
        const int from = units[std::size_t(firstUnit)].first;
        const int to = units[std::size_t(lastUnit)].last;
        firstUnit = lastUnit + 1;
        if (to < from)
            continue; // an empty unit alone: the side stays empty
        layout.LineGlyphs.assign(glyphs.begin() + from, glyphs.begin() + to + 1);
        layout.LineAdvances.assign(advances.begin() + from, advances.begin() + to + 1);
        sampleSidePath(state, state.OffsetPathB[std::size_t(sides[j])], layout.BottomTextPass);
        layout.LineFirstIndex = from;
        layout.LineSide = sides[j];
        putline(layout, style, true, 0, state.PathLastIndex);
    }
    layout.LineGlyphs = glyphs;
    layout.LineAdvances = advances;
    layout.LineFirstIndex = 0;
    layout.LineSide = 0;
}

} // namespace kelvane
