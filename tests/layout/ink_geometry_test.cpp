#include "layout/ink_geometry.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

QPainterPath square(double x, double y, double side) {
    QPainterPath p;
    p.addRect(x, y, side, side);
    return p;
}

// An "L": its hull covers the empty corner, where the pixels decide.
QPainterPath ell(double x, double y) {
    QPainterPath p;
    p.addRect(x, y, 4, 20);
    p.addRect(x, y + 16, 20, 4);
    p.setFillRule(Qt::WindingFill);
    return p;
}

TEST(InkGeometry, HullsRuleOutPairsAndPixelsDecideTheRest) {
    const QPainterPath a = square(0, 0, 10), apart = square(13, 0, 10), across = square(8, 8, 10);
    const InkShape sa = inkShapeOf(a, a.boundingRect());
    const InkShape sApart = inkShapeOf(apart, apart.boundingRect());
    const InkShape sAcross = inkShapeOf(across, across.boundingRect());
    EXPECT_FALSE(hullsMeet(sa, sApart));
    EXPECT_NEAR(hullDistance(sa, sApart), 3, 1e-9);
    EXPECT_TRUE(hullsMeet(sa, sAcross));
    EXPECT_EQ(hullDistance(sa, sAcross), 0);
    EXPECT_EQ(commonInkPixels(a, across, QRectF(0, 0, 20, 20)), 4); // the 2 x 2 corner

    // A square tucked into the L's corner: inside its hull, yet no ink is shared.
    const QPainterPath l = ell(0, 0), tucked = square(8, 4, 8);
    EXPECT_TRUE(
        hullsMeet(inkShapeOf(l, l.boundingRect()), inkShapeOf(tucked, tucked.boundingRect())));
    EXPECT_EQ(commonInkPixels(l, tucked, QRectF(0, 0, 20, 20)), 0);
}

TEST(InkGeometry, InkOnAPictureFollowsItsStretchedPixels) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(1, 1, qRgb(0, 0, 0)); // ink in the lower right quarter only
    const QRect box(0, 0, 20, 20);
    const QPainterPath upperLeft = square(0, 0, 10), lowerRight = square(12, 12, 4);
    EXPECT_EQ(inkOnPicture(upperLeft, upperLeft.boundingRect(), picture, box), 0);
    EXPECT_EQ(inkOnPicture(lowerRight, lowerRight.boundingRect(), picture, box), 16);
}

} // namespace
} // namespace kelvane
