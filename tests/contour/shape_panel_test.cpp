/*
 * Exercises the shape panel's logic on a bare SealDocument and Canvas, with no widgets. It covers
 * the status text that turns panel pixels into millimetres, the sketch radius that mouse moves
 * update, fixing a circle or polygon from the last tracked move, polyline drawing by button
 * releases up to kMaxPolylineSegments, vertex edits that move a shared end, and the panel's
 * start-up painting. On the default document the 150-pixel panel runs from -20 mm to 20 mm around
 * pixel 75, so 75 px is 20 mm. Segments are indexed from 1.
 */
#include "contour/contour_path.h"
#include "contour/shape_panel.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

TEST(ShapePanel, StatusTextInMillimetresWithOneDecimal) {
    test::ScopedLocale c(QLocale::c());
    SealDocument doc;
    EXPECT_EQ(shapePanelStatusText(doc, 75, 75),
              QStringLiteral("X coordinate = 0 mm,      Y = 0 mm"));
    EXPECT_EQ(shapePanelStatusText(doc, 0, 0),
              QStringLiteral("X coordinate = -20 mm,    Y = -20 mm"));
    // Pixel 76 is 1 px right of the centre: 1 × 40 / 150 = 0.2667 mm, shown with one decimal as
    // 0.3.
    EXPECT_EQ(shapePanelStatusText(doc, 76, 150),
              QStringLiteral("X coordinate = 0.3 mm,    Y = 20 mm"));
}

TEST(ShapePanel, SketchRadiusStaysWithinThePanel) {
    SealDocument doc;
    trackShapePanelMouse(doc, 75, 76);
    // A point one pixel below the centre is expected to give a sketch radius of 2 px.
    EXPECT_EQ(doc.ContourRadiusPx, 2);
    trackShapePanelMouse(doc, -300, 400);
    // A point far outside the panel gives a radius held to 75 px, half the panel.
    EXPECT_EQ(doc.ContourRadiusPx, 75);
    EXPECT_EQ(doc.ContourRadiusXPx, 375); // the ellipse's sizes have no limit
    // The stored mouse X is held to 1 for a point left of the panel.
    EXPECT_EQ(doc.ShapePanelMouseX, 1);
}

TEST(ShapePanel, ClickFixesTheSketchFromTheLastMove) {
    SealDocument doc;
    doc.ShapeKind = kShapeCircle;
    doc.ShapeSet = false;
    trackShapePanelMouse(doc, 75, 0);
    setShapeFromSketch(doc);
    // The move to (75, 0) left a radius of 75 px, which is 20 mm.
    EXPECT_DOUBLE_EQ(doc.ContourRadius, 20.0);
    EXPECT_TRUE(doc.ShapeSet);

    doc.ShapeKind = kShapePolygon;
    doc.PolygonCorners = 6;
    doc.ShapeSet = false;
    setShapeFromSketch(doc);
    EXPECT_EQ(doc.ContourSegmentCount, 6);
    EXPECT_NEAR_POINT(doc.ContourSegments[1].X1, doc.ContourSegments[1].Y1, 0.0, 20.0, 1e-9);
}

TEST(ShapePanel, PolylineClicksDrawAndARightClickDropsTheMovingSegment) {
    SealDocument doc;
    doc.ShapeKind = kShapePolyline;
    doc.ShapeSet = false;
    Canvas panel(150, 150);
    // The first left release starts segment 1 at the click, (0, -20) mm.
    PolylineClick c = polylineMouseUp(doc, PolylineButton::Left, 75, 0);
    EXPECT_EQ(doc.ContourSegmentCount, 1);
    EXPECT_EQ(c.selected, 0);
    trackShapePanelMouse(doc, 150, 75);
    showform(doc, panel); // the segment's end follows the mouse
    c = polylineMouseUp(doc, PolylineButton::Left, 150, 75);
    EXPECT_EQ(c.selected, 1);
    trackShapePanelMouse(doc, 75, 150);
    showform(doc, panel);
    // The right release ends drawing and drops the segment that was following the mouse, so only
    // the first segment is left.
    c = polylineMouseUp(doc, PolylineButton::Right, 75, 150);
    EXPECT_EQ(doc.ContourSegmentCount, 1);
    EXPECT_FALSE(doc.PolylineDrawing);
    EXPECT_FALSE(doc.PolylineTrailingSegment);
    EXPECT_EQ(c.selected, 0); // fewer than two segments
    const ContourSegment& s = doc.ContourSegments[1];
    EXPECT_NEAR_POINT(s.X1, s.Y1, 0.0, -20.0, 1e-12);
    // (75, 0) maps to (0, -20) mm and (150, 75) maps to (20, 0) mm.
    EXPECT_NEAR_POINT(s.X2, s.Y2, 20.0, 0.0, 1e-12);
    EXPECT_EQ(panel.pixel(76, 1), kBlack); // drawn on the panel
}

TEST(ShapePanel, PolylineRefusesA997thSegment) {
    SealDocument doc;
    doc.ShapeKind = kShapePolyline;
    // x runs through 10 to 109 and repeats, so no two consecutive clicks share a point.
    for (int i = 0; i < kMaxPolylineSegments; ++i)
        EXPECT_FALSE(polylineMouseUp(doc, PolylineButton::Left, 10 + i % 100, 20).full);
    const ContourSegment last = doc.ContourSegments[996];
    // Even a middle-button release is refused once the cap is reached, and segment 996 is left as
    // it was.
    EXPECT_TRUE(polylineMouseUp(doc, PolylineButton::Middle, 99, 99).full);
    EXPECT_EQ(doc.ContourSegmentCount, 996);
    EXPECT_EQ(doc.ContourSegments[996].X1, last.X1);
    // The right release still drops the trailing segment, leaving 995.
    polylineMouseUp(doc, PolylineButton::Right, 0, 0); // ending still works
    EXPECT_EQ(doc.ContourSegmentCount, 995);
}

TEST(ShapePanel, EditingAStartMovesTheSharedVertexOnly) {
    SealDocument doc;
    doc.ShapeKind = kShapePolyline;
    doc.ContourSegmentCount = 3;
    doc.ContourSegments[1] = {0, 0, 5, 0};
    doc.ContourSegments[2] = {5, 0, 5, 5};
    doc.ContourSegments[3] = {6, 6, 0, 0}; // does not touch segment 2
    // true selects X: the start of segment 2 and the end of segment 1 meet at (5, 0), so both
    // become X = 7.
    setPolylineStart(doc, 2, true, 7);
    EXPECT_EQ(doc.ContourSegments[1].X2, 7);
    EXPECT_EQ(doc.ContourSegments[2].X1, 7);
    // Segment 3 starts at (6, 6), not at segment 2's end (5, 5), so only its own Y1 changes.
    setPolylineStart(doc, 3, false, -1);
    EXPECT_EQ(doc.ContourSegments[2].Y2, 5);
    EXPECT_EQ(doc.ContourSegments[3].Y1, -1);
    // Segment 1 now ends at (7, 0), where segment 2 starts, so both of those Y values become 2.
    setPolylineEnd(doc, 1, false, 2);
    EXPECT_EQ(doc.ContourSegments[2].Y1, 2);
    // Index 0 and index 4 lie outside segments 1 to 3, so no entry is written.
    setPolylineStart(doc, 0, true, 9); // no such segment
    setPolylineEnd(doc, 4, true, 9);
    EXPECT_EQ(doc.ContourSegments[0].X1, 0);
    EXPECT_EQ(doc.ContourSegments[4].X2, 0);
}

TEST(ShapePanel, ClearformShowsTheRedCentreMark) {
    SealDocument doc;
    Canvas panel(150, 150, false);
    clearform(panel);
    // Rows 72 and 78 of column 75 lie inside the centre mark; row 79 and the point 4 px right of
    // the centre do not.
    EXPECT_EQ(panel.pixel(75, 72), 0x0000FFu);
    EXPECT_EQ(panel.pixel(75, 78), 0x0000FFu);
    EXPECT_EQ(panel.pixel(75, 79), kWhite);
    EXPECT_EQ(panel.pixel(79, 75), kWhite);
    showform(doc, panel); // the start-up circle, radius 71
    // With a radius of 71 around pixel 75, the circle crosses row 75 at x = 4; x = 10 lies inside
    // it and stays white.
    EXPECT_EQ(panel.pixel(4, 75), kBlack);
    EXPECT_EQ(panel.pixel(10, 75), kWhite);
}

} // namespace
} // namespace kelvane
