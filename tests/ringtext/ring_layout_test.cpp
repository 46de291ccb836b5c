// The ring layout: where glyphs stand on the path, the path itself, row heights and the
// depth they consume, and whole rows drawn on a circle and on a rectangle.
#include "contour/contour_path.h"
#include "ring_text_fixture.h"
#include "ringtext/ring_layout.h"
#include "ringtext/ring_line.h"
#include "ringtext/ring_path.h"
#include "test_helpers.h"

#include <cmath>
#include <numbers>

namespace kelvane {
namespace {

using test::kBlue;
using test::kGreen;
using test::kRed;
using test::spotOf;
using test::TextDesign;
using test::typeInto;

RunPlacement onPath(int start, int end, int last, bool edgeToEdge) {
    RunPlacement p;
    p.start = start;
    p.end = end;
    p.pathLastIndex = last;
    p.pathLength = 10.0;
    p.edgeToEdge = edgeToEdge;
    return p;
}

TEST(GlyphPathIndices, TwoGlyphsEdgeToEdgeOrCentredOnTheStart) {
    EXPECT_EQ(glyphPathIndices({2, 2}, onPath(0, 100, 100, true)), (std::vector<int>{25, 75}));
    EXPECT_EQ(glyphPathIndices({2, 2}, onPath(0, 100, 100, false)), (std::vector<int>{0, 50}));
}

TEST(GlyphPathIndices, RunsBackwardsWrapAndShift) {
    // A run from 10 down to -10 on a closed path of 100 points wraps below 0.
    EXPECT_EQ(glyphPathIndices({1, 1, 1, 1}, onPath(10, -10, 100, true)),
              (std::vector<int>{8, 2, 98, 92}));
    // An offset of 25 % moves every glyph a quarter of the path along it.
    RunPlacement p = onPath(0, 100, 100, true);
    p.offsetPercent = 25;
    EXPECT_EQ(glyphPathIndices({2, 2}, p), (std::vector<int>{50, 100})); // the last index stays
    p.offsetPercent = -25;
    EXPECT_EQ(glyphPathIndices({2, 2}, p), (std::vector<int>{0, 50}));
    // The last index itself is kept, not wrapped to 0.
    EXPECT_EQ(glyphPathIndices({2}, onPath(100, 100, 100, true)), (std::vector<int>{100}));
}

TEST(GlyphPathIndices, WithoutAutoDistributionTheRunKeepsItsNaturalLength) {
    // 100 points on 10 mm: 10 points per mm. Two 1 mm glyphs and a 1 mm gap make 3 mm =
    // 30 points around the middle of 0..100 (35..65), whatever the stretch asked for;
    // the gap widens the stretch but the glyphs share it by their advances.
    RunPlacement p = onPath(0, 100, 100, true);
    p.autoDistribution = false;
    p.spacing = 1.0;
    EXPECT_EQ(glyphPathIndices({1, 1}, p), (std::vector<int>{43, 57}));
    p.start = 100; // a backward stretch stays backward
    p.end = 0;
    EXPECT_EQ(glyphPathIndices({1, 1}, p), (std::vector<int>{57, 43}));
}

TEST(GlyphPathIndices, DegeneratePathsAndRunsStayOnThePath) {
    EXPECT_EQ(glyphPathIndices({1, 1}, onPath(0, 5, 0, true)), (std::vector<int>{0, 0}));
    EXPECT_EQ(glyphPathIndices({0, 0}, onPath(3, 9, 10, true)), (std::vector<int>{3, 3}));
    EXPECT_TRUE(glyphPathIndices({}, onPath(0, 9, 10, true)).empty());
}

TEST(RingPath, CircleStartsAtTheLowestPointAndRunsClockwise) {
    RenderState state;
    sampleEllipsePath(state, 20, 20, 20, 20);
    // A point about every pi * 20 * 20 / 20000 = 0.063 mm: the first sample at or past
    // that arc, samples being 0.002 mm apart.
    const double step = std::numbers::pi * 20 * 20 / 20000;
    const int N = state.PathLastIndex;
    EXPECT_GE(state.PathLength / N, step);
    EXPECT_LE(state.PathLength / N, step + 0.0021);
    EXPECT_NEAR(state.PathLength, 2 * std::numbers::pi * 20, 0.1);
    const auto& P = state.PathPoints;
    EXPECT_NEAR_POINT(P[0].x, P[0].y, 0.0, 20.0, 1e-9);
    EXPECT_NEAR_POINT(P[std::size_t(N / 4)].x, P[std::size_t(N / 4)].y, -20.0, 0.0, 0.1);
    EXPECT_NEAR_POINT(P[std::size_t(N / 2)].x, P[std::size_t(N / 2)].y, 0.0, -20.0, 0.1);
    // Upright and running right at the top; upside down and running left at the bottom.
    EXPECT_NEAR(std::remainder(P[std::size_t(N / 2)].angle, 2 * std::numbers::pi), 0, 0.01);
    EXPECT_NEAR(std::remainder(P[0].angle - std::numbers::pi, 2 * std::numbers::pi), 0, 0.01);
}

// The ellipse sampled one sample after another, the plain way: the fast sampler must
// give exactly these points (the drawing's glyph positions are read off them).
void sampleEllipsePlainly(RenderState& state, double rx, double ry, double a, double b) {
    const double kThetaStep = 0.0001, pi = std::numbers::pi;
    const double step = pi * rx * ry / 20000.0;
    const double cosStep = std::cos(kThetaStep), sinStep = std::sin(kThetaStep);
    double c = std::cos(pi / 2), s = std::sin(pi / 2);
    std::vector<double> xs, ys;
    double pendingX = c * a, pendingY = s * b, prevX = pendingX, prevY = pendingY, arc = 0;
    state.PathLength = 0;
    const long samples = long(std::ceil(2 * pi / kThetaStep));
    for (long k = 1; k < samples; ++k) {
        if (k % 512 == 0) {
            c = std::cos(double(k) * kThetaStep + pi / 2);
            s = std::sin(double(k) * kThetaStep + pi / 2);
        } else {
            const double turnedC = c * cosStep - s * sinStep;
            s = s * cosStep + c * sinStep;
            c = turnedC;
        }
        const double x = c * a, y = s * b, dx = x - prevX, dy = y - prevY;
        arc += std::sqrt(dx * dx + dy * dy);
        if (arc >= step) {
            state.PathLength += arc;
            arc = 0;
            xs.push_back(pendingX);
            ys.push_back(pendingY);
            pendingX = prevX;
            pendingY = prevY;
        }
        prevX = x;
        prevY = y;
    }
    state.PathLength += arc;
    const std::size_t n = std::min<std::size_t>(xs.size(), RenderState::kPathPointCount);
    for (std::size_t i = 0; i < n; ++i)
        state.PathPoints[i] = {0, xs[i], ys[i]};
    state.PathLastIndex = int(n) - 1;
    auto& P = state.PathPoints;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& before = P[(i + n - 1) % n];
        const auto& after = P[(i + 1) % n];
        P[i].angle = geta({before.x, before.y}, {after.x, after.y});
    }
}

TEST(RingPath, EllipsePointsAreThoseOfThePlainSampling) {
    // Ordinary rings, flat ovals, tiny rings with a point at nearly every sample, an inset
    // ring run inward past its centre.
    const struct {
        double rx, ry, a, b;
    } cases[] = {{20, 20, 17.5, 17.5},   {22, 15, 19.3, 12.3},     {15, 22, 14, 21},
                 {0.5, 0.5, 0.45, 0.45}, {0.01, 0.01, 0.01, 0.01}, {20, 20, -3, -3},
                 {30, 30, 28, 28},       {10, 10, 9, 9},           {25, 18, 23, 16},
                 {18, 25, 16, 23}};
    // Twice round, one state: the second round takes the paths kept from the first (more
    // paths than are kept, so some are sampled afresh).
    RenderState fast;
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            RenderState plain;
            sampleEllipsePath(fast, c.rx, c.ry, c.a, c.b);
            sampleEllipsePlainly(plain, c.rx, c.ry, c.a, c.b);
            ASSERT_EQ(fast.PathLastIndex, plain.PathLastIndex) << c.rx << " " << c.a;
            EXPECT_EQ(fast.PathLength, plain.PathLength) << c.rx << " " << c.a;
            for (int i = 0; i <= fast.PathLastIndex; ++i) {
                const auto& f = fast.PathPoints[std::size_t(i)];
                const auto& p = plain.PathPoints[std::size_t(i)];
                ASSERT_TRUE(f.x == p.x && f.y == p.y && f.angle == p.angle)
                    << c.rx << " " << c.a << " point " << i;
            }
        }
}

TEST(RingPath, SidesAreSampledEveryHundredthOfAMillimetre) {
    RenderState state;
    const ContourSegment sides[] = {{0, -10, 10, -10}, {10, -10, 10, -10.015}};
    sampleSidesPath(state, sides);
    // t = 0.01 .. 9.99 on the 10 mm side, one point on the 0.015 mm side.
    EXPECT_EQ(state.PathLastIndex + 1, 999 + 1);
    EXPECT_NEAR(state.PathLength, 10.015, 1e-12);
    EXPECT_NEAR(state.PathPoints[1].x - state.PathPoints[0].x, 0.01, 1e-9);
    EXPECT_NEAR(state.PathPoints[0].angle, -2 * std::numbers::pi, 1e-12); // along +x
}

TEST(RingPath, ALongPathIsSampledCoarselyButWhole) {
    // 600 sides of 5 mm: 3000 mm would take 300000 points at 0.01 mm.
    std::vector<ContourSegment> sides;
    for (int i = 0; i < 600; ++i)
        sides.push_back({double(i) * 5 - 1500, -50, double(i + 1) * 5 - 1500, -50});
    RenderState state;
    sampleSidesPath(state, sides);
    const int count = state.PathLastIndex + 1;
    EXPECT_LE(count, RenderState::kPathPointCount);
    EXPECT_GT(count, 90000);
    const auto& P = state.PathPoints;
    const double h = P[1].x - P[0].x;
    EXPECT_GT(h, 0.01);
    EXPECT_NEAR(P[std::size_t(count - 1)].x, 1500 - h, h * 1.01); // reaches the last side
    auto sideOf = [](double x) { return std::floor((x + 1500) / 5); };
    for (int i = 1; i < count; i += 997) {
        const auto &a = P[std::size_t(i - 1)], &b = P[std::size_t(i)];
        if (sideOf(a.x) == sideOf(b.x)) {
            EXPECT_NEAR(b.x - a.x, h, 1e-6);
        }
    }
}

// A render state for a square target of size pixels, depth after a 0.4 mm frame.
RenderState stateFor(const Canvas& c) {
    RenderState s;
    s.TargetSize = c.width();
    s.TargetCentreX = c.width() / 2;
    s.TargetCentreY = c.height() / 2;
    s.CurrentInset = 0.4;
    s.InsetLimit = 19.0;
    return s;
}

TEST(RowHeight, TallestGlyphOrSmallestWithMinimalSpace) {
    GlyphCell small, large;
    small.HeightMm = 3;
    large.HeightMm = 5;
    const RowGlyphs row{{small}, {large}};
    EXPECT_DOUBLE_EQ(rowHeight(row, false, 100), 5);
    EXPECT_DOUBLE_EQ(rowHeight(row, true, 100), 3);
    EXPECT_DOUBLE_EQ(rowHeight(row, false, 50), 2.5);
}

TEST(PutAllLines, DepthGrowsByHeadRowFootAndUnderline) {
    for (bool minimal : {false, true}) {
        TextDesign d;
        // 15 pt and 25 pt at 0.2 mm per point: glyphs of 3 mm and 5 mm.
        typeInto(*d.doc.TopLines, {{"a", 15}, {"b", 25}});
        d.doc.MinimalSpace = minimal;
        d.doc.RingLines[1].UnderlineThickness = 0.5;
        Canvas canvas(200, 200);
        RenderState state = stateFor(canvas);
        putalllines(d.doc, state, canvas);
        EXPECT_NEAR(state.CurrentInset, 0.4 + 0.2 + (minimal ? 3 : 5) + 0.1 + 0.5, 1e-9);
    }
}

TEST(PutAllLines, EmptyEditorsStillLayRowOneWithItsPlaceholder) {
    TextDesign d;
    Canvas canvas(200, 200);
    RenderState state = stateFor(canvas);
    putalllines(d.doc, state, canvas);
    EXPECT_NEAR(state.CurrentInset, 0.4 + 0.2 + 0.00001 + 0.1, 1e-9);
}

TEST(PutAllLines, RowsStopAtTheLastLineAndAtTheDepthLimit) {
    TextDesign d;
    typeInto(*d.doc.TopLines, {{"A\nB\n"}});
    Canvas canvas(200, 200);
    RenderState state = stateFor(canvas);
    putalllines(d.doc, state, canvas);
    // Two rows of 3 mm (the trailing line break adds none).
    EXPECT_NEAR(state.CurrentInset, 0.4 + 0.2 + 3 + 0.1 + 3 + 0.1, 1e-9);

    state = stateFor(canvas);
    // Row 2 starts at 3.7 mm, within the limit; its text band would pass it, so its text
    // is not drawn, and its foot yield then passes the limit and ends the layout.
    state.InsetLimit = 4.0;
    putalllines(d.doc, state, canvas);
    EXPECT_NEAR(state.CurrentInset, 0.4 + 0.2 + 3 + 0.1 + 3 + 0.1, 1e-9);
}

TEST(PutAllLines, TopTextAcrossTheTopBottomTextAcrossTheBottomBothLeftToRight) {
    TextDesign d;
    typeInto(*d.doc.TopLines, {{"W", 20, kRed}, {"WWWW", 20, kGreen}, {"W", 20, kBlue}});
    typeInto(*d.doc.BottomLines, {{"W", 20, kRed}, {"WWWW", 20, kGreen}, {"W", 20, kBlue}});
    Canvas canvas(400, 400);
    RenderState state = stateFor(canvas);
    putalllines(d.doc, state, canvas);
    // Each colour appears twice: once above the centre, once below. Look at halves.
    Canvas upper = canvas, lower = canvas;
    upper.fillRect(QRect(0, 200, 400, 200), kWhite);
    lower.fillRect(QRect(0, 0, 400, 200), kWhite);
    const auto topFirst = spotOf(upper, kRed), topLast = spotOf(upper, kBlue);
    const auto botFirst = spotOf(lower, kRed), botLast = spotOf(lower, kBlue);
    const auto topMiddle = spotOf(upper, kGreen), botMiddle = spotOf(lower, kGreen);
    ASSERT_TRUE(topFirst.found && topLast.found && botFirst.found && botLast.found);
    EXPECT_LT(topFirst.x, topLast.x);
    EXPECT_LT(botFirst.x, botLast.x);
    EXPECT_LT(topMiddle.y, -100); // near the top of a 19 mm circle on 400 px (190 px)
    EXPECT_GT(botMiddle.y, 100);
    EXPECT_NEAR(topMiddle.x, 0, 20); // centred on the highest and the lowest point
    EXPECT_NEAR(botMiddle.x, 0, 20);
}

TEST(PutAllLines, SplittingToSidesKeepsEachWordOnASideOfItsOwn) {
    TextDesign d;
    d.doc.ShapeKind = kShapeRectangle;
    d.doc.ContourRadiusX = 18;
    d.doc.ContourRadiusY = 12;
    BuildRectangle(d.doc);
    d.doc.SplitToSides = true;
    // Three words and no bottom text on four sides: one word per side, clockwise from
    // the top-left corner (top, right, bottom), the left side empty.
    typeInto(*d.doc.TopLines,
             {{"WWW", 20, kRed}, {" ", 20}, {"WWW", 20, kGreen}, {" ", 20}, {"WWW", 20, kBlue}});
    Canvas canvas(400, 400);
    RenderState state = stateFor(canvas);
    state.InsetLimit = 12;
    putalllines(d.doc, state, canvas);
    const auto top = spotOf(canvas, kRed), right = spotOf(canvas, kGreen),
               bottom = spotOf(canvas, kBlue);
    ASSERT_TRUE(top.found && right.found && bottom.found);
    // 10 px per mm: the sides lie 120 px above and below, 180 px right of the centre.
    EXPECT_LT(top.y, -90);
    EXPECT_NEAR(top.x, 0, 10);
    EXPECT_GT(right.x, 150);
    EXPECT_NEAR(right.y, 0, 10);
    EXPECT_GT(bottom.y, 90);
    EXPECT_NEAR(bottom.x, 0, 10);
}

} // namespace
} // namespace kelvane
