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

// The shrunk view averages each block: a dark line of one raster pixel shows as grey, and
// a white line on black (the imprint after "Negative") does not vanish.
TEST(RasterView, ShrunkViewAveragesEachBlock) {
    struct Case {
        const char* name;
        Colour background, line;
        std::uint32_t lineColumn;
    };
    // Shrunk by 5: view column 100 covers raster columns 500..504, one of them the line.
    const Case cases[] = {
        {"black line on white", kWhite, kBlack, 0xFFCCCCCCu},
        {"white line on black", kBlack, kWhite, 0xFF333333u},
    };
    for (const Case& c : cases) {
        Canvas raster(1000, 1000);
        raster.fillRect(QRect(0, 0, 1000, 1000), c.background);
        raster.fillRect(QRect(503, 0, 1, 1000), c.line);
        QImage viewport(201, 201, QImage::Format_RGB32);
        viewport.fill(0xFF123456u);
        renderView(raster, ViewState{}, viewport);
        for (int y = 0; y < 200; ++y) {
            ASSERT_EQ(viewport.pixel(100, y), c.lineColumn) << c.name << " row " << y;
            ASSERT_EQ(viewport.pixel(99, y), toArgb(raster.pixel(0, 0))) << c.name;
        }
        // The last row and column keep what they held.
        EXPECT_EQ(viewport.pixel(200, 5), 0xFF123456u);
        EXPECT_EQ(viewport.pixel(5, 200), 0xFF123456u);
    }
}

TEST(RasterView, ShrunkViewOfAnUnevenSizeCoversTheWholeRaster) {
    Canvas raster(2800, 2800);
    raster.fillRect(QRect(0, 0, 2800, 2800), kWhite);
    raster.fillRect(QRect(2786, 2786, 14, 14), kBlack); // the last block of 14 x 14
    QImage viewport(201, 201, QImage::Format_RGB32);
    renderView(raster, ViewState{}, viewport);
    EXPECT_EQ(viewport.pixel(199, 199), 0xFF000000u);
    EXPECT_EQ(viewport.pixel(198, 199), 0xFFFFFFFFu);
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
