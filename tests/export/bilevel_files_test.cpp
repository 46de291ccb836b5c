/*
 * Checks the one-bit exports. pixelsForSize turns millimetres and dots per inch into a pixel
 * count, scaleMaskByArea resamples the fixture's ink mask, and saveBilevelArt writes it as Group 4
 * TIFF or one-bit PNG with its resolution. The TIFF is read back through libtiff and compared with
 * the mask bit by bit.
 */
#include "art_fixture.h"
#include "export/bilevel_files.h"
#include "export/production_files.h"
#include "test_helpers.h"

#include <QImage>
#include <QTemporaryDir>
#include <tiffio.h>

namespace kelvane {
namespace {

TEST(BilevelFiles, PixelsFollowTheTrueSize) {
    // 40 mm at 1200 dpi is 40 / 25.4 × 1200 = 1889.76, which rounds to 1890; 42 mm at 2400 dpi is
    // 3968.50, which rounds to 3969.
    EXPECT_EQ(pixelsForSize(40, 1200), 1890);
    EXPECT_EQ(pixelsForSize(40, 600), 945);
    EXPECT_EQ(pixelsForSize(42, 2400), 3969);
}

TEST(BilevelFiles, ScalingByAreaKeepsTheInkAndItsPlace) {
    const InkMask source = inkMaskOf(test::artFixture().image());
    for (int size : {315, 1890, 3780}) {
        SCOPED_TRACE(size);
        const InkMask scaled = scaleMaskByArea(source, size);
        // The share of ink pixels must stay within one percentage point at every size.
        const double share = double(source.count()) / (double(source.width) * source.height);
        const double scaledShare = double(scaled.count()) / (double(size) * size);
        EXPECT_NEAR(scaledShare, share, 0.01);
        // The block's hole, a fifth of the way in, stays paper; the block stays ink.
        EXPECT_EQ(scaled.at(size * 250 / 700, size * 350 / 700), 0);
        // x = 160 of 700 lies in the block's solid edge, between 150 and 200.
        EXPECT_EQ(scaled.at(size * 160 / 700, size * 350 / 700), 1);
    }
}

struct TiffTags {
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 0, compression = 0, unit = 0;
    float xres = 0, yres = 0;
    std::vector<std::uint8_t> firstRows; // packed
};

// Reads the tags and the first rows scanlines. If the file cannot open, it returns a zeroed
// TiffTags after marking the test failed.
TiffTags readTiff(const QString& path, int rows) {
    TiffTags t;
    TIFF* tif = TIFFOpen(path.toLocal8Bit().constData(), "r");
    EXPECT_NE(tif, nullptr);
    if (!tif)
        return t;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &t.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &t.height);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &t.bits);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &t.compression);
    TIFFGetField(tif, TIFFTAG_RESOLUTIONUNIT, &t.unit);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &t.xres);
    TIFFGetField(tif, TIFFTAG_YRESOLUTION, &t.yres);
    const tmsize_t line = TIFFScanlineSize(tif);
    t.firstRows.resize(std::size_t(line) * rows);
    for (int y = 0; y < rows; ++y)
        TIFFReadScanline(tif, t.firstRows.data() + std::size_t(line) * y, std::uint32_t(y), 0);
    TIFFClose(tif);
    return t;
}

TEST(BilevelFiles, TiffIsOneBitGroup4WithItsResolution) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.tif"));
    const InkMask mask = scaleMaskByArea(inkMaskOf(test::artFixture().image()), 1890);
    saveBilevelArt(mask, ArtFormat::Tiff, 1200, path);
    const TiffTags t = readTiff(path, 1890);
    EXPECT_EQ(t.width, 1890u);
    EXPECT_EQ(t.height, 1890u);
    EXPECT_EQ(t.bits, 1);
    EXPECT_EQ(t.compression, COMPRESSION_CCITTFAX4);
    EXPECT_EQ(t.unit, RESUNIT_INCH);
    EXPECT_FLOAT_EQ(t.xres, 1200);
    EXPECT_FLOAT_EQ(t.yres, 1200);
    // Decoded again, every pixel is the mask's (ink is a set bit: white is zero).
    int wrong = 0;
    // A 1890-pixel row packs into 237 bytes, and the loop below assumes libtiff's scanline size is
    // the same.
    const std::size_t line = (1890 + 7) / 8;
    for (int y = 0; y < 1890; ++y)
        for (int x = 0; x < 1890; ++x)
            wrong += ((t.firstRows[y * line + x / 8] >> (7 - x % 8)) & 1) != mask.at(x, y);
    EXPECT_EQ(wrong, 0);
}

TEST(BilevelFiles, PngIsOneBitWithItsResolution) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.png"));
    const InkMask mask = scaleMaskByArea(inkMaskOf(test::artFixture().image()), 945);
    saveBilevelArt(mask, ArtFormat::Png, 600, path);
    const QImage img(path);
    EXPECT_EQ(img.size(), QSize(945, 945));
    EXPECT_EQ(img.depth(), 1);
    // dotsPerMeter × 0.0254 turns the resolution back into dots per inch.
    EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 600, 0.1);
    // Block ink reads as black (grey 0), and the square hole reads as white (grey 255).
    EXPECT_EQ(qGray(img.pixel(160 * 945 / 700, 350 * 945 / 700)), 0);
    EXPECT_EQ(qGray(img.pixel(250 * 945 / 700, 350 * 945 / 700)), 255);
}

} // namespace
} // namespace kelvane
