#include "raster/raster_view.h"
#include "test_helpers.h"

namespace kelvane {
namespace {
using test::countPixels;

TEST(RasterSize, PinnedIntoTheRange) {
    EXPECT_EQ(pinRasterSize(5000), 2800);
    EXPECT_EQ(pinRasterSize(100), 250);
    EXPECT_EQ(pinRasterSize(1000), 1000);
}

TEST(RasterView, ScrollLayoutCentresTheWindow) {
    EXPECT_EQ(creationScrollLayout(250).maximum, 50);
    EXPECT_EQ(creationScrollLayout(250).position, 25);
    EXPECT_EQ(creationScrollLayout(2800).maximum, 2600);
    EXPECT_EQ(creationScrollLayout(2800).position, 1300);
    EXPECT_EQ(centredScrollPosition(800), 400);
    EXPECT_EQ(centredScrollPosition(2600), 1300);
}

TEST(RasterView, ShrunkViewKeepsAOnePixelLineVisible) {
    Canvas raster(1000, 1000);
    raster.fillRect(QRect(503, 0, 1, 1000), kBlack); // one raster column
    QImage viewport(201, 201, QImage::Format_RGB32);
    viewport.fill(0xFF123456u);
    renderView(raster, ViewState{}, viewport);
    // Shrunk by 5: view column 100 covers raster columns 500..504.
    for (int y = 0; y < 200; ++y) {
        EXPECT_EQ(viewport.pixel(100, y), 0xFF000000u);
        EXPECT_EQ(viewport.pixel(99, y), 0xFFFFFFFFu);
    }
    // The last row and column keep what they held.
    EXPECT_EQ(viewport.pixel(200, 5), 0xFF123456u);
    EXPECT_EQ(viewport.pixel(5, 200), 0xFF123456u);
}

TEST(RasterView, OneToOneShowsTheScrolledWindow) {
    Canvas raster(1000, 1000);
    raster.setPixel(400, 300, kBlack);
    QImage viewport(201, 201, QImage::Format_RGB32);
    viewport.fill(0xFFFFFFFFu);
    const ViewState view{true, 350, 280};
    renderView(raster, view, viewport);
    EXPECT_EQ(viewport.pixel(50, 20), 0xFF000000u);
    EXPECT_EQ(viewToRaster({50, 20}, view, 1000, 1000), QPoint(400, 300));
}

TEST(RasterView, ShrunkViewMapsClicksByTheControlWidth) {
    EXPECT_EQ(viewToRaster({100, 200}, ViewState{}, 1000, 1000), QPoint(497, 995));
    EXPECT_EQ(viewToRaster({0, 0}, ViewState{}, 2800, 2800), QPoint(0, 0));
}

} // namespace
} // namespace kelvane
