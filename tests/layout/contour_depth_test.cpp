/*
 * Checks ContourDepth, which measures how far a point lies inward from the seal outline of a
 * circle, ellipse or rectangle, with negative values outside. It also checks the outline's
 * bounding extent, centred on the origin.
 */
#include "contour/contour_path.h"
#include "layout/contour_depth.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

TEST(ContourDepth, CirclesEllipsesAndRectanglesMeasureInwardFromTheOutline) {
    SealDocument doc;
    doc.ShapeKind = kShapeCircle;
    doc.ContourRadiusX = doc.ContourRadiusY = 20;
    ContourDepth circle(doc);
    // (0, -18) lies 2 mm inside a radius of 20, and (30, 0) lies 10 mm outside it.
    EXPECT_NEAR(circle.depthOf({0, -18}), 2, 1e-9);
    EXPECT_NEAR(circle.depthOf({30, 0}), -10, 1e-9);
    EXPECT_EQ(circle.extent(), QRectF(-20, -20, 40, 40));

    doc.ShapeKind = kShapeEllipse;
    doc.ContourRadiusX = 22;
    doc.ContourRadiusY = 15;
    ContourDepth ellipse(doc);
    EXPECT_NEAR(ellipse.depthOf({20, 0}), 2, 1e-6); // on the ellipse 20 x 13
    EXPECT_NEAR(ellipse.depthOf({0, 13}), 2, 1e-6);
    // (0, -16) is 1 mm beyond the semi-axis of 15, so its depth is -1.
    EXPECT_NEAR(ellipse.depthOf({0, -16}), -1, 1e-6);

    doc.ShapeKind = kShapeRectangle;
    doc.ContourRadiusX = 24;
    doc.ContourRadiusY = 13;
    // The rectangle's outline is built from its radii before ContourDepth reads the document.
    BuildRectangle(doc);
    ContourDepth rectangle(doc);
    // Depth is taken to the nearest side: the centre is 13 mm from the top and bottom, which is
    // less than the 24 mm to the ends.
    EXPECT_NEAR(rectangle.depthOf({0, 0}), 13, 1e-9);
    EXPECT_NEAR(rectangle.depthOf({23, 0}), 1, 1e-9);
    EXPECT_NEAR(rectangle.depthOf({0, 14}), -1, 1e-9);
    EXPECT_EQ(rectangle.extent(), QRectF(-24, -13, 48, 26));
}

} // namespace
} // namespace kelvane
