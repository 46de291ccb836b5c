/*
 * Tests the contour geometry: millimetre-to-pixel scaling, shifting a chain of segments inward or
 * outward with mitred joins, text angles along a segment, the inner radius of each shape kind, the
 * polygon and rectangle chain builders, and filling a polygon given in millimetres. Segment chains
 * are read from index 1 up to ContourSegmentCount, and output buffers are given 1001 entries.
 * Coordinates are in millimetres around the seal centre, with y growing down the screen. A
 * positive offset moves segments toward the centre and a negative one moves them away.
 */
#include "contour/contour_path.h"
#include "test_helpers.h"

#include <numbers>

namespace kelvane {
namespace {

constexpr double kPi = std::numbers::pi;

struct MmtopCase {
    int shapeSize, side;
    double mm;
    int px;
};

// The scale is side / ShapeSize pixels per millimetre, and exact halves round to the even pixel.
// For example 19 x 150/40 = 71.25 gives 71, 0.625 x 4 = 2.5 gives 2, and 0.875 x 4 = 3.5 gives 4.
TEST(ContourScale, MmtopRoundsHalvesToEven) {
    const MmtopCase cases[] = {
        {40, 150, 19.0, 71},    // 71.25
        {40, 150, 18.6, 70},    // 69.75
        {40, 160, 0.625, 2},    // exactly 2.5
        {40, 160, 0.875, 4},    // exactly 3.5
        {40, 160, -0.625, -2},  // exactly -2.5
        {40, 150, 2.0 / 15, 0}, // 0.5 pixel
        {40, 150, 0.4, 2},      // 1.5 pixels
        {40, 2800, 1.5, 105},
    };
    for (const MmtopCase& c : cases) {
        SealDocument doc;
        doc.ShapeSize = c.shapeSize;
        EXPECT_EQ(mmtop(doc, c.side, c.mm), c.px) << c.side << " px, " << c.mm << " mm";
    }
}

// The default ShapeSize of 40 gives -75 x 40/150 = -20 mm. A round trip through mmtop on a 150 px
// panel can be off by at most half a pixel, which is 0.5 x 40/150 mm.
TEST(ContourScale, PtommIsPanelPixelsTimesShapeSizeOver150) {
    SealDocument doc;
    EXPECT_DOUBLE_EQ(ptomm(doc, -75), -20.0);
    EXPECT_DOUBLE_EQ(ptomm(doc, 0), 0.0);
    EXPECT_DOUBLE_EQ(ptomm(doc, 71), 71 * 40 / 150.0);
    // mm -> px -> mm lands within half a pixel
    for (double mm : {-19.0, -3.3, 0.1, 7.77, 19.9})
        EXPECT_NEAR(ptomm(doc, mmtop(doc, 150, mm)), mm, 0.5 * 40 / 150.0);
}

// getp moves the start point d millimetres perpendicular to the segment. A positive d takes the
// side nearer the centre, whichever way the segment runs, and a zero-length segment returns its
// start unchanged.
TEST(ContourOffset, GetpPicksTheSideByDistanceFromTheCentre) {
    struct Case {
        MmPoint from, to;
        double d;
        MmPoint expected;
    };
    const Case cases[] = {
        {{0, -10}, {10, -10}, 1, {0, -9}},   // horizontal segment above the centre
        {{0, -10}, {10, -10}, -1, {0, -11}}, // outward
        {{10, -10}, {0, -10}, 1, {10, -9}},  // either direction of travel
        {{3, 4}, {3, 4}, 2, {3, 4}},         // zero length: the start point
        // A segment through the centre: both candidates equally far, B wins either way.
        {{-5, 0}, {5, 0}, 1, {-5, -1}},
        {{-5, 0}, {5, 0}, -1, {-5, 1}},
    };
    for (const Case& c : cases) {
        const MmPoint p = getp(c.from, c.to, c.d);
        EXPECT_NEAR_POINT(p.x, p.y, c.expected.x, c.expected.y, 1e-12);
    }
}

// getsec intersects the two infinite lines through each point pair, and a vertical line may come
// in either argument.
TEST(ContourOffset, GetsecIntersectsSlopedAndVerticalLines) {
    MmPoint p = getsec({{0, 0}, {2, 2}}, {{0, 4}, {4, 0}});
    EXPECT_NEAR_POINT(p.x, p.y, 2.0, 2.0, 1e-12);
    p = getsec({{3, -5}, {3, 5}}, {{-1, 1}, {1, 1}}); // A vertical
    EXPECT_NEAR_POINT(p.x, p.y, 3.0, 1.0, 1e-12);
    p = getsec({{-1, 1}, {1, 1}}, {{3, -5}, {3, 5}}); // B vertical
    EXPECT_NEAR_POINT(p.x, p.y, 3.0, 1.0, 1e-12);
}

// Closed square of half-size h, clockwise on the screen from the top-left corner.
void makeSquare(SealDocument& doc, double h) {
    doc.ShapeKind = kShapeRectangle;
    doc.ContourRadiusX = doc.ContourRadiusY = h;
    BuildRectangle(doc);
}

void expectSegment(const ContourSegment& s, double x1, double y1, double x2, double y2,
                   double tol = 1e-9) {
    EXPECT_NEAR_POINT(s.X1, s.Y1, x1, y1, tol);
    EXPECT_NEAR_POINT(s.X2, s.Y2, x2, y2, tol);
}

TEST(ContourOffset, GetlineMitresTheSquare) {
    SealDocument doc;
    makeSquare(doc, 10);
    // getline writes entries 1 to ContourSegmentCount of out.
    std::vector<ContourSegment> out(1001);
    // An offset of 0 must reproduce the source chain.
    getline(doc, doc.ContourSegments, false, 0, out);
    for (int k = 1; k <= 4; ++k)
        expectSegment(out[k], doc.ContourSegments[k].X1, doc.ContourSegments[k].Y1,
                      doc.ContourSegments[k].X2, doc.ContourSegments[k].Y2);

    // Each side moves 1 mm inward and neighbours are cut at their intersection, so the corners
    // move from (+-10, +-10) to (+-9, +-9).
    getline(doc, doc.ContourSegments, false, 1, out);
    expectSegment(out[1], -9, -9, 9, -9);
    expectSegment(out[2], 9, -9, 9, 9);
    expectSegment(out[3], 9, 9, -9, 9);
    expectSegment(out[4], -9, 9, -9, -9);

    // Back out by -1 returns to the start: the corners are mitred both times.
    std::vector<ContourSegment> back(1001);
    getline(doc, out, false, -1, back);
    for (int k = 1; k <= 4; ++k)
        expectSegment(back[k], doc.ContourSegments[k].X1, doc.ContourSegments[k].Y1,
                      doc.ContourSegments[k].X2, doc.ContourSegments[k].Y2);
}

// With joins switched off, each side is only shifted, so its ends are neither trimmed nor
// extended.
TEST(ContourOffset, GetlineWithoutJoinsMovesEverySideOnItsOwn) {
    SealDocument doc;
    makeSquare(doc, 10);
    std::vector<ContourSegment> out(1001);
    getline(doc, doc.ContourSegments, true, 1, out);
    expectSegment(out[1], -10, -9, 10, -9); // still 20 mm long
    expectSegment(out[2], 9, -10, 9, 10);
    expectSegment(out[3], 10, 9, -10, 9);
    expectSegment(out[4], -9, 10, -9, -10);
}

// Passing the source as the destination must give the same result as writing to a separate buffer.
TEST(ContourOffset, GetlineMayWriteIntoItsOwnSource) {
    SealDocument doc;
    makeSquare(doc, 10);
    getline(doc, doc.ContourSegments, false, 2, doc.ContourSegments);
    expectSegment(doc.ContourSegments[1], -8, -8, 8, -8);
    expectSegment(doc.ContourSegments[4], -8, 8, -8, -8);
}

// Two touching pieces on one line have no intersection, so they are joined at their shared end
// moved inward, (0,-9). The finite check makes sure no division by zero leaks through.
TEST(ContourOffset, GetlineJoinsPiecesOnOneStraightLineAtTheMovedEnd) {
    // Top edge split in two touching pieces on one line: no mitre exists there.
    SealDocument doc;
    doc.ShapeKind = kShapePolyline;
    doc.ContourSegmentCount = 5;
    doc.ContourSegments[1] = {-10, -10, 0, -10};
    doc.ContourSegments[2] = {0, -10, 10, -10};
    doc.ContourSegments[3] = {10, -10, 10, 10};
    doc.ContourSegments[4] = {10, 10, -10, 10};
    doc.ContourSegments[5] = {-10, 10, -10, -10};
    std::vector<ContourSegment> out(1001);
    getline(doc, doc.ContourSegments, false, 1, out);
    expectSegment(out[1], -9, -9, 0, -9);
    expectSegment(out[2], 0, -9, 9, -9);
    expectSegment(out[3], 9, -9, 9, 9);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(std::isfinite(out[k].X1 + out[k].Y1 + out[k].X2 + out[k].Y2)) << k;
}

// At a gap between segments, segment 1 keeps its own shifted end and segment 2 starts at its own
// getp point. No mitre is made.
TEST(ContourOffset, GetlineLeavesAnOpenJointOpen) {
    SealDocument doc;
    doc.ShapeKind = kShapePolyline;
    doc.ContourSegmentCount = 2;
    doc.ContourSegments[1] = {-10, -10, 10, -10};
    doc.ContourSegments[2] = {10, -5, -10, 10}; // does not start where 1 ends
    std::vector<ContourSegment> out(1001);
    getline(doc, doc.ContourSegments, false, 1, out);
    EXPECT_NEAR_POINT(out[1].X2, out[1].Y2, 10.0, -9.0, 1e-12); // A2
    const MmPoint b1 = getp({10, -5}, {-10, 10}, 1);
    EXPECT_NEAR_POINT(out[2].X1, out[2].Y1, b1.x, b1.y, 1e-12); // B1
}

// The four axis directions give -2pi (right), -pi (left), -2.5pi (down) and -1.5pi (up). The
// diagonal down and right lies a quarter pi beyond -2pi.
TEST(ContourAngles, GetaForTheFourDirections) {
    EXPECT_DOUBLE_EQ(geta({0, 0}, {1, 0}), -2 * kPi);   // right: upright text
    EXPECT_DOUBLE_EQ(geta({0, 0}, {-1, 0}), -kPi);      // left: upside down
    EXPECT_DOUBLE_EQ(geta({0, 0}, {0, 1}), -2.5 * kPi); // down the screen
    EXPECT_DOUBLE_EQ(geta({0, 0}, {0, -1}), -1.5 * kPi);
    EXPECT_NEAR(geta({0, 0}, {1, 1}), -2 * kPi - kPi / 4, 1e-12);
}

// Expected radii: the smaller half-axis of an ellipse, the radius of a circle, the nearer side of
// a rectangle, and the apothem of a hexagon, 20 x cos(pi/6), about 17.32. The sampled kinds get a
// 0.01 tolerance.
TEST(ContourRadius, GetradiusPerKind) {
    SealDocument doc;
    doc.ShapeKind = kShapeEllipse;
    doc.ContourRadiusX = 20;
    doc.ContourRadiusY = 12;
    getradius(doc);
    EXPECT_DOUBLE_EQ(doc.ContourInnerRadius, 12.0);

    doc.ShapeKind = kShapeCircle;
    doc.ContourRadius = 17;
    getradius(doc);
    EXPECT_DOUBLE_EQ(doc.ContourInnerRadius, 17.0);

    doc.ShapeKind = kShapeRectangle;
    doc.ContourRadiusX = 15;
    doc.ContourRadiusY = 10;
    BuildRectangle(doc);
    getradius(doc);
    EXPECT_NEAR(doc.ContourInnerRadius, 10.0, 0.01);

    doc.ShapeKind = kShapePolygon;
    doc.PolygonCorners = 6;
    doc.ContourRadius = 20;
    BuildPolygon(doc, 0);
    getradius(doc);
    EXPECT_NEAR(doc.ContourInnerRadius, 20 * std::cos(kPi / 6), 0.01);
}

// Without the skip, the point 0.5 mm from the centre would set the radius instead of the edge 8 mm
// below it.
TEST(ContourRadius, ZeroLengthSegmentsGiveNoSample) {
    SealDocument doc;
    doc.ShapeKind = kShapePolyline;
    doc.ContourSegmentCount = 2;
    doc.ContourSegments[1] = {0.5, 0, 0.5, 0}; // a point near the centre: ignored
    doc.ContourSegments[2] = {-5, 8, 5, 8};
    getradius(doc);
    EXPECT_NEAR(doc.ContourInnerRadius, 8.0, 1e-9);
}

// h is the half-width of the triangle's base, about 8.66. The second argument of BuildPolygon
// picks the starting vertex: 0 starts at the top.
TEST(ContourBuilders, PolygonChainStartsWhereAsked) {
    SealDocument doc;
    doc.PolygonCorners = 3;
    doc.ContourRadius = 10;
    const double h = 10 * std::sqrt(3.0) / 2;

    BuildPolygon(doc, 0); // from the top vertex, clockwise on the screen
    EXPECT_EQ(doc.ContourSegmentCount, 3);
    expectSegment(doc.ContourSegments[1], 0, -10, h, 5);
    expectSegment(doc.ContourSegments[3], -h, 5, 0, -10);

    BuildPolygon(doc, -1); // from the lower-left vertex; the chain ends with the bottom edge
    expectSegment(doc.ContourSegments[1], -h, 5, 0, -10);
    expectSegment(doc.ContourSegments[2], 0, -10, h, 5);
    expectSegment(doc.ContourSegments[3], h, 5, -h, 5);

    doc.PolygonCorners = 6;
    BuildPolygon(doc, -3); // even N: from the bottom vertex
    EXPECT_NEAR_POINT(doc.ContourSegments[1].X1, doc.ContourSegments[1].Y1, 0.0, 10.0, 1e-9);
    EXPECT_EQ(doc.ContourSegmentCount, 6);
}

// A tolerance of 0 requires the rectangle corners to come out exact.
TEST(ContourBuilders, RectangleRunsClockwiseFromTopLeft) {
    SealDocument doc;
    doc.ContourRadiusX = 15;
    doc.ContourRadiusY = 10;
    BuildRectangle(doc);
    EXPECT_EQ(doc.ContourSegmentCount, 4);
    expectSegment(doc.ContourSegments[1], -15, -10, 15, -10, 0);
    expectSegment(doc.ContourSegments[2], 15, -10, 15, 10, 0);
    expectSegment(doc.ContourSegments[3], 15, 10, -15, 10, 0);
    expectSegment(doc.ContourSegments[4], -15, 10, -15, -10, 0);
}

// The scale is 2 x min(75, 50) = 100 px for 40 mm, or 2.5 px per mm, so the 8 mm square spans
// pixels 65 to 85 inclusive: 21 x 21 = 441 pixels.
TEST(ContourFill, PolyPlacesMillimetresAroundTheTargetCentre) {
    SealDocument doc; // ShapeSize 40
    Canvas c(150, 100);
    // m = 2*min(75, 50) = 100 px for 40 mm: 4 mm = 10 px
    poly(doc, c, {75, 50}, {{{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}}, kBlack);
    EXPECT_EQ(c.pixel(65, 40), kBlack);
    EXPECT_EQ(c.pixel(85, 60), kBlack); // the outline includes the far corner
    EXPECT_EQ(c.pixel(64, 50), kWhite);
    EXPECT_EQ(c.pixel(86, 50), kWhite);
    EXPECT_EQ(test::countPixels(c, kBlack), 21 * 21);
}

} // namespace
} // namespace kelvane
