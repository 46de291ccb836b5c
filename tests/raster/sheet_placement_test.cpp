/*
 * Tests the sheet helpers: a proportional panel whose longer side is 97 pixels and whose shorter
 * side is never under 2, its left offset, the cross for the place, pulling a place onto a smaller
 * sheet, mapping panel clicks to places, and the limits on sides and places.
 */
#include "raster/sheet_placement.h"
#include "test_helpers.h"

namespace kelvane {
namespace {
using test::countPixels;

TEST(SheetPlacement, StartUpSheetGivesThePortraitPanelAndCross) {
    const QSize panel = sheetPanelSize(21.0, 29.7);
    EXPECT_EQ(panel, QSize(69, 97));
    // Every expected left in this file equals (121 - panel width) / 2 truncated: 26 for 69, 12 for
    // 97 and 59 for 2.
    EXPECT_EQ(sheetPanelLeft(panel), 26);
    EXPECT_EQ(crossPosition(panel, 21.0, 29.7, 10.5, 10.0), QPoint(34, 33)); // 34.5 -> 34
}

TEST(SheetPlacement, PanelProportions) {
    struct Case {
        double w, h;
        QSize size;
        int left;
    };
    const Case cases[] = {
        {29.7, 21.0, {97, 69}, 12}, // landscape
        {10.0, 10.0, {97, 97}, 12}, // square
        {300.0, 1.0, {97, 2}, 12},  // beyond 1 : 97 the short side stays clickable
        {1.0, 1000.0, {2, 97}, 59},
    };
    for (const Case& c : cases) {
        const QSize s = sheetPanelSize(c.w, c.h);
        EXPECT_EQ(s, c.size) << c.w << " x " << c.h;
        EXPECT_EQ(sheetPanelLeft(s), c.left);
    }
}

TEST(SheetPlacement, SmallerSheetPullsThePlaceBack) {
    double x = 10.5, y = 10.0;
    // On a 10 x 10 sheet the place (10.5, 10) has x past the edge, so x is set to 10 and flagged;
    // y already lies on the edge and is neither moved nor flagged.
    const PullBack r = pullPlaceOntoSheet(x, y, 10.0, 10.0);
    EXPECT_TRUE(r.x);
    EXPECT_FALSE(r.y);
    EXPECT_DOUBLE_EQ(x, 10.0);
    EXPECT_DOUBLE_EQ(y, 10.0);
}

TEST(SheetPlacement, ClicksBecomePlaces) {
    const QSize panel(69, 97);
    // The bottom-right pixel gives the full sheet, so a click scales by the panel size less one:
    // 68 pixels span 21 across.
    EXPECT_EQ(placeFromPanelClick({68, 96}, panel, 21.0, 29.7), QPointF(21.0, 29.7));
    EXPECT_EQ(placeFromPanelClick({0, 0}, panel, 21.0, 29.7), QPointF(0, 0));
    // 34 * 21 / 68 = 10.5; 33 * 29.7 / 96 = 10.209... -> 10.21
    EXPECT_EQ(placeFromPanelClick({34, 33}, panel, 21.0, 29.7), QPointF(10.5, 10.21));
    // The narrowest panel still gives finite places.
    EXPECT_EQ(placeFromPanelClick({1, 96}, QSize(2, 97), 1.0, 1000.0), QPointF(1.0, 1000.0));
}

TEST(SheetPlacement, Limits) {
    // Sides below 1, zero included, are raised to 1; negative places go to 0; values already in
    // range pass through.
    EXPECT_EQ(limitSheetSide(0.5), 1.0);
    EXPECT_EQ(limitSheetSide(0.0), 1.0);
    EXPECT_EQ(limitSheetSide(21.0), 21.0);
    EXPECT_EQ(limitSheetPlace(-3.0), 0.0);
    EXPECT_EQ(limitSheetPlace(4.5), 4.5);
}

} // namespace
} // namespace kelvane
