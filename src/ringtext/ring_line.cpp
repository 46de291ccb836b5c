/*
 * Places one run of glyphs on the sampled path and measures a row's band. glyphPathIndices turns a
 * run's advances into path indices. putline uses those indices to read position and angle from
 * PathPoints and hands each glyph to putchar, counting progress and noting the run when a record
 * is attached. rowHeight gives the height the ring layout moves the inset by.
 */
#include "ringtext/ring_line.h"

#include "contour/contour_path.h"
#include "platform/rounding.h"
#include "ringtext/glyph_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kelvane {

std::vector<int> glyphPathIndices(const std::vector<double>& advances, const RunPlacement& p) {
    std::vector<int> indices;
    const int n = int(advances.size());
    if (n == 0)
        return indices;
    // Automatic distribution spreads glyphs over the given stretch, so the gap is ignored.
    // Otherwise advances 3, 4, 5 with spacing 1 give a natural length of 14.
    const double gap = p.autoDistribution ? 0.0 : p.spacing;
    double advanceSum = 0;
    for (double a : advances)
        advanceSum += a;
    const double natural = advanceSum + (n - 1) * gap;

    int start = p.start, end = p.end;
    if (!p.autoDistribution) {
        const int d = end - start;
        const double sign = d > 0 ? 1.0 : -1.0;
        const double mid = start + d / 2.0;
        // The natural length is turned into path indices through pathLastIndex / pathLength,
        // halved, and given the stretch's sign so a backward stretch stays backward. For example,
        // last index 1000, a 200 mm path and 14 mm give half 35, so a stretch centred on 500
        // becomes 465..535.
        const double half =
            p.pathLength > 0 ? p.pathLastIndex * natural / p.pathLength / 2 * sign : 0.0;
        start = roundi(mid - half);
        end = roundi(mid + half);
    }
    const int span = end - start;
    // Glyphs without advance (cells of height 0) all stand on start.
    const double scale = advanceSum > 0 ? span / advanceSum : 0.0;
    const std::int64_t last = p.pathLastIndex;
    // This is computed in 64 bits so the product cannot overflow int; 25 percent of 1000 gives
    // 250.
    const std::int64_t shift = std::int64_t(p.offsetPercent) * last / 100;

    // Starting half a glyph back puts the first centre, advances[0] / 2 + pos, exactly on start.
    double pos = p.edgeToEdge ? 0.0 : -advances[0] / 2;
    for (int i = 0; i < n; ++i) {
        std::int64_t t =
            roundHalfEven((advances[std::size_t(i)] / 2 + pos) * scale) + start + shift;
        // The index last itself is kept; any other value wraps to a non-negative remainder, so -5
        // with last 1000 gives 995.
        if (t != last)
            t = last > 0 ? ((t % last) + last) % last : 0; // a one-point path has only 0
        indices.push_back(int(t));
        pos += advances[std::size_t(i)];
    }
    return indices;
}

namespace {

// Notes the run putline is about to lay: its length against the stretch of path it gets.
void recordRun(const RingLayout& layout, const RunPlacement& p, LayoutRecord& record) {
    PlacedRun run;
    run.part = layout.BottomTextPass ? TextPart::RingBottom : TextPart::RingTop;
    run.row = layout.LayoutRowIndex;
    run.first = layout.LineFirstIndex;
    run.count = int(layout.LineGlyphs.size());
    run.side = layout.LineSide;
    for (double a : layout.LineAdvances)
        run.textMm += a;
    if (!p.autoDistribution) {
        run.textMm += (run.count - 1) * p.spacing;
        run.pathMm = p.pathLength;
    } else if (p.pathLastIndex > 0) {
        // The index stretch is converted back to millimetres; a one-point path sets no pathMm
        // here.
        run.pathMm = std::abs(p.end - p.start) * p.pathLength / p.pathLastIndex;
    }
    record.runs.push_back(run);
}

} // namespace

void putline(RingLayout& layout, const RowStyle& style, bool edgeToEdge, int start, int end) {
    if (layout.LineGlyphs.empty() || layout.state.PathLastIndex < 0)
        return;
    SealDocument& doc = layout.doc;
    RenderState& state = layout.state;
    RunPlacement p;
    p.autoDistribution = doc.AutoDistribution;
    p.spacing = doc.RingCharSpacing;
    p.edgeToEdge = edgeToEdge;
    p.start = start;
    p.end = end;
    p.pathLastIndex = state.PathLastIndex;
    p.pathLength = state.PathLength;
    p.offsetPercent = doc.RingLines[std::size_t(layout.LayoutRowIndex)].OffsetPercent;
    const std::vector<int> at = glyphPathIndices(layout.LineAdvances, p);
    if (state.Record)
        recordRun(layout, p, *state.Record);
    GlyphTag tag;
    tag.part = layout.BottomTextPass ? TextPart::RingBottom : TextPart::RingTop;
    tag.row = layout.LayoutRowIndex;
    tag.side = layout.LineSide;

    GlyphPose pose;
    pose.mode = style.alignment;
    pose.widthPercent = style.widthPercent;
    pose.heightPercent = style.heightPercent;
    pose.turned = layout.BottomTextPass;
    pose.white = style.inverted;
    pose.targetSize = state.TargetSize;
    for (std::size_t i = 0; i < layout.LineGlyphs.size(); ++i) {
        ++state.ProgressDone;
        state.showProgress();
        const RenderState::PathPoint& point = state.PathPoints[std::size_t(at[i])];
        pose.angle = point.angle;
        pose.x = mmtop(doc, state.TargetSize, point.x) + state.TargetCentreX;
        pose.y = mmtop(doc, state.TargetSize, point.y) + state.TargetCentreY;
        tag.index = layout.LineFirstIndex + int(i);
        putchar(layout.LineGlyphs[i], pose, doc, state, layout.target, tag);
    }
}

double rowHeight(const RowGlyphs& row, bool minimalSpace, int heightPercent) {
    bool any = false;
    double h = 0;
    for (const auto* text : {&row.top, &row.bottom})
        for (const GlyphCell& g : *text) {
            // The first glyph sets h whatever its height; later glyphs replace it only when
            // taller, or shorter with minimalSpace; with no glyphs h stays 0.
            if (!any || (minimalSpace ? g.HeightMm < h : g.HeightMm > h))
                h = g.HeightMm;
            any = true;
        }
    return h * heightPercent / 100;
}

} // namespace kelvane
