/*
 * Checks uncolorMask and uncolor, which sort each pixel of a picture into ink or paper against a
 * threshold. A pixel is ink when any one channel is at or below the threshold. The mask is a
 * Format_Mono image of the source's size with index 0 as ink and index 1 as paper, while uncolor
 * paints ink in a given colour and paper white. Fully transparent pixels count as paper, mono
 * sources are read through their colour table, and a null source gives a null result.
 */
#include "frame/uncolor.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

// One row of test pixels, each a colour to classify.
QImage rowOf(std::initializer_list<QRgb> pixels) {
    // Format_RGB32 keeps every test pixel opaque, so only its colour decides.
    QImage img(int(pixels.size()), 1, QImage::Format_RGB32);
    int x = 0;
    for (QRgb p : pixels)
        img.setPixel(x++, 0, p);
    return img;
}

struct ThresholdCase {
    int threshold;
    QRgb pixel;
    bool ink;
};

class UncolorThreshold : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(UncolorThreshold, OneDarkChannelMakesInk) {
    const ThresholdCase c = GetParam();
    const QImage mask = uncolorMask(rowOf({c.pixel}), c.threshold);
    // Index 0 means ink and index 1 means paper.
    EXPECT_EQ(mask.pixelIndex(0, 0), c.ink ? 0 : 1);
    const QImage coloured = uncolor(rowOf({c.pixel}), c.threshold, rgb(10, 20, 30));
    EXPECT_EQ(fromArgb(coloured.pixel(0, 0)), c.ink ? rgb(10, 20, 30) : kWhite);
}

// Ink means the darkest channel is at or below the threshold: 128 against 128 is ink and 129 is
// not, threshold 255 turns even pure white into ink, and threshold 0 still catches a channel at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, UncolorThreshold,
    ::testing::Values(ThresholdCase{128, qRgb(128, 255, 255), true}, // at the threshold
                      ThresholdCase{128, qRgb(129, 129, 129), false},
                      ThresholdCase{128, qRgb(255, 255, 128), true}, // blue alone
                      ThresholdCase{128, qRgb(255, 100, 255), true}, // green alone
                      ThresholdCase{255, qRgb(255, 255, 255), true}, // brightness 0: all ink
                      ThresholdCase{1, qRgb(1, 200, 200), true},     // brightness 254
                      ThresholdCase{1, qRgb(2, 2, 2), false},
                      ThresholdCase{0, qRgb(0, 9, 9), true}));

TEST(Uncolor, KeepsTheSizeAndWritesEveryPixel) {
    QImage photo(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            photo.setPixel(x, y, (x + y) % 2 ? qRgb(250, 250, 250) : qRgb(20, 240, 240));
    const QImage mask = uncolorMask(photo, 128);
    ASSERT_EQ(mask.size(), photo.size());
    EXPECT_EQ(mask.format(), QImage::Format_Mono);
    // Entry 0 of the mask's table is opaque black, so ink shows as black when the mask is drawn.
    EXPECT_EQ(mask.color(0), 0xFF000000u);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(mask.pixelIndex(x, y), (x + y) % 2 ? 1 : 0) << x << "," << y;
}

// A logo with a transparent background stores black behind the transparency; drawn
// as it is stored, the whole picture would become one block of ink.
TEST(Uncolor, TransparentBackgroundIsPaper) {
    QImage logo(4, 1, QImage::Format_ARGB32);
    logo.fill(Qt::transparent); // 0x00000000: black, fully transparent
    logo.setPixel(1, 0, qRgba(0, 0, 0, 255));
    const QImage mask = uncolorMask(logo, 128);
    // The transparent pixels are paper even though their stored colour is black, while the opaque
    // black pixel is ink.
    EXPECT_EQ(mask.pixelIndex(0, 0), 1);
    EXPECT_EQ(mask.pixelIndex(1, 0), 0);
    EXPECT_EQ(mask.pixelIndex(3, 0), 1);
}

TEST(Uncolor, MonoSourceIsReadThroughItsColourTable) {
    QImage mono(9, 1, QImage::Format_Mono);
    mono.setColor(0, 0xFFFFFFFFu); // inverted table: index 0 white
    mono.setColor(1, 0xFF000000u);
    // fill(0) gives every pixel index 0, which the table makes white, so these pixels are paper,
    // and pixel 8 uses black index 1, so it is ink; the raw index alone would give the opposite.
    mono.fill(0);
    mono.setPixel(8, 0, 1);
    const QImage mask = uncolorMask(mono, 128);
    EXPECT_EQ(mask.pixelIndex(7, 0), 1);
    EXPECT_EQ(mask.pixelIndex(8, 0), 0);
}

TEST(Uncolor, EmptySourceGivesEmptyMask) {
    // Both functions return a null image for a null source rather than an empty sized one.
    EXPECT_TRUE(uncolorMask(QImage(), 128).isNull());
    EXPECT_TRUE(uncolor(QImage(), 128, 0).isNull());
}

} // namespace
} // namespace kelvane
