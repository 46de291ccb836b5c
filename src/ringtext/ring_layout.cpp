// putalllines and circleit: the ring rows laid one inside the other, from the contour
// inward. Per row the running depth CurrentInset grows by
//
//   head yield | alignment's share of the row height | texts | rest of the height |
//   foot yield | underline thickness
//
// and the layout stops silently at the first step that passes InsetLimit.
#include "ringtext/ring_layout.h"

#include "contour/contour_path.h"
#include "frame/lineit.h"
#include "platform/rounding.h"
#include "ringtext/glyph_drawing.h"
#include "ringtext/ring_line.h"
#include "ringtext/ring_path.h"
#include "ringtext/ring_split.h"

#include <span>

#include <QCoreApplication>

namespace kelvane {

namespace {

bool isElliptic(std::uint8_t kind) {
    return kind == kShapeEllipse || kind == kShapeCircle;
}
bool isSegmentKind(std::uint8_t kind) {
    return kind == kShapePolyline || kind == kShapePolygon || kind == kShapeRectangle;
}

// x / y, or 0 when there is nothing to divide by (texts of no advance).
double share(double x, double y) {
    return y > 0 ? x / y : 0.0;
}

std::vector<double> advancesOf(const std::vector<GlyphCell>& glyphs, int widthPercent) {
    std::vector<double> a;
    a.reserve(glyphs.size());
    for (const GlyphCell& g : glyphs)
        a.push_back(getcharl(g, widthPercent));
    return a;
}

double sum(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x;
    return s;
}

// Ellipse and circle: the bottom text centred on the lowest point, against the path's
// direction; the top text around the highest point (index N / 2), with the path.
//
//                 N/2
//            .  T O P  .            path: from the lowest point (0) clockwise on
//          .             .          screen, left, up, right, down
//          .             .
//            .  B O T  .
//                  0
void layEllipse(RingLayout& layout, const RowStyle& style, double Wt, double Wb) {
    SealDocument& doc = layout.doc;
    RenderState& state = layout.state;
    sampleEllipsePath(state, doc.ContourRadiusX, doc.ContourRadiusY,
                      doc.ContourRadiusX - state.CurrentInset,
                      doc.ContourRadiusY - state.CurrentInset);
    if (state.PathLastIndex < 0)
        return;
    const bool both = !layout.row.top.empty() && !layout.row.bottom.empty();
    const int N = state.PathLastIndex;
    const double W = Wt + Wb;
    const double length = state.PathLength;

    layout.setLine(layout.row.bottom, layout.bottomAdvances, true);
    if (doc.AutoDistribution) {
        const int half = roundi(N * share(Wb, W) / 2);
        putline(layout, style, both, half, -half);
    } else {
        const int half = roundi(N * share(Wb, length) / 2);
        putline(layout, style, both, half, -half);
    }

    layout.setLine(layout.row.top, layout.topAdvances, false);
    if (doc.AutoDistribution) {
        const int bottomHalf = roundi(N * share(Wb, W) / 2);
        putline(layout, style, both, bottomHalf, N - bottomHalf);
    } else {
        putline(layout, style, both, roundi(N / 2.0 - N * share(Wt, length) / 2),
                roundi(N * share(Wt, length) / 2 + N / 2.0));
    }
}

// Polygon, rectangle, polyline as one continuous path: the top text from the start of
// the chain, the bottom text backwards from its end, sharing it as Wt : Wb.
void laySides(RingLayout& layout, const RowStyle& style, double Wt, double Wb) {
    SealDocument& doc = layout.doc;
    RenderState& state = layout.state;
    getline(doc, doc.ContourSegments, false, state.CurrentInset, state.OffsetPathB);
    sampleSidesPath(state, std::span<const ContourSegment>(state.OffsetPathB)
                               .subspan(1, std::size_t(doc.ContourSegmentCount)));
    const int N = state.PathLastIndex;
    const bool hasTop = !layout.row.top.empty(), hasBottom = !layout.row.bottom.empty();
    const int border = roundi(N * share(Wt, Wt + Wb));

    layout.setLine(layout.row.bottom, layout.bottomAdvances, true);
    putline(layout, style, true, N, hasTop ? border : 0);
    layout.setLine(layout.row.top, layout.topAdvances, false);
    putline(layout, style, true, 0, hasBottom ? border : N);
}

} // namespace

// One row: its inversion band, then its texts at the depth its alignment asks for.
void circleit(RingLayout& layout, const RowStyle& style) {
    SealDocument& doc = layout.doc;
    RenderState& state = layout.state;
    const std::uint8_t kind = doc.ShapeKind;
    if (doc.ContourSegmentCount == 0 && !isElliptic(kind))
        return;
    const RingLine& line = doc.RingLines[std::size_t(layout.LayoutRowIndex)];
    const double rowH = rowHeight(layout.row, doc.MinimalSpace, style.heightPercent);

    const RowGlyphs& row = layout.row;
    layout.InversionBandColour = !row.top.empty()
                                     ? row.top.front().Colour
                                     : (!row.bottom.empty() ? row.bottom.front().Colour : kBlack);
    if (style.inverted)
        lineit(doc, state, layout.target,
               {.thickness1 = rowH + line.HeadYield + line.FootYield,
                .offset = state.CurrentInset - line.HeadYield,
                .colour = layout.InversionBandColour,
                .settings = doc.PictureFrame,
                .keepInset = true,
                .kind = BandKind::Inversion,
                .row = layout.LayoutRowIndex});

    if (style.alignment == 0)
        state.CurrentInset += rowH;
    else if (style.alignment == 2)
        state.CurrentInset += rowH / 2;
    if (state.CurrentInset > state.InsetLimit)
        return;

    layout.topAdvances = advancesOf(row.top, style.widthPercent);
    layout.bottomAdvances = advancesOf(row.bottom, style.widthPercent);
    const double Wt = sum(layout.topAdvances), Wb = sum(layout.bottomAdvances);
    if (isElliptic(kind))
        layEllipse(layout, style, Wt, Wb);
    else if (isSegmentKind(kind) && doc.SplitToSides)
        splitrow(layout, style, Wt, Wb);
    else if (isSegmentKind(kind))
        laySides(layout, style, Wt, Wb);

    if (style.alignment == 1)
        state.CurrentInset += rowH;
    else if (style.alignment == 2)
        state.CurrentInset += rowH / 2;
}

void putalllines(SealDocument& doc, RenderState& state, Canvas& target) {
    RingRowReader reader(doc);
    RingLayout layout(doc, state, target);
    for (int n = 1; n <= kRingLineCount; ++n) {
        layout.LayoutRowIndex = n;
        const RingLine& line = doc.RingLines[std::size_t(n)];
        state.CurrentInset += line.HeadYield;
        if (state.CurrentInset > state.InsetLimit)
            return;
        layout.row = reader.readrowglyphs(n);
        state.ProgressDone = 0;
        state.ProgressTotal = int(layout.row.top.size() + layout.row.bottom.size());
        state.StatusPrefix =
            QCoreApplication::translate("kelvane::RingLayout", "Strings %1: ").arg(n);
        circleit(layout, RowStyle{line.Alignment, line.Inverted, line.CharWidthPercent,
                                  line.CharHeightPercent});

        state.CurrentInset += line.FootYield;
        if (state.CurrentInset > state.InsetLimit)
            return;
        if (line.UnderlineThickness > 0) {
            state.StatusPrefix =
                QCoreApplication::translate("kelvane::RingLayout", "Underlines %1: ").arg(n);
            lineit(doc, state, target,
                   {.thickness1 = line.UnderlineThickness,
                    .offset = state.CurrentInset,
                    .colour = line.UnderlineColour,
                    .pictures = line.UnderlinePictured,
                    .picture = &doc.UnderlinePictures[std::size_t(n)],
                    .settings = line.underlineBand(),
                    .kind = BandKind::Underline,
                    .row = n});
        }
        if (!reader.hasMore())
            return;
    }
}

} // namespace kelvane
