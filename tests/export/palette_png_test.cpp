/*
 * Checks that a saved seal picture keeps a palette when it has few colours: two colours read back
 * at one bit a pixel, three as 8-bit indexed, more than a palette holds as 32-bit, and with
 * transparent paper the paper reads back clear while the ink stays opaque.
 */
#include "export/image_export.h"
#include "test_helpers.h"

#include <QImageReader>
#include <QTemporaryDir>

namespace kelvane {
namespace {

// A seal's picture file as written and read back.
QImage savedAndRead(const Canvas& c, bool transparent = false) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seal.png"));
    // The 40 is the seal's size in mm: 200 px over 40 mm is 5 px a mm, which the resolution check
    // below reads back as 127 dpi.
    saveSealPicture(c, path, transparent, 40);
    return QImage(path);
}

TEST(PalettePng, FewColoursAreWrittenWithAPaletteAndReadBackTheSame) {
    Canvas two(200, 200);
    two.fillRect(QRect(10, 10, 50, 50), kBlack);
    const QImage mono = savedAndRead(two);
    EXPECT_EQ(mono.depth(), 1);
    EXPECT_EQ(mono.pixel(20, 20), qRgb(0, 0, 0));
    EXPECT_EQ(mono.pixel(100, 100), qRgb(255, 255, 255));

    Canvas three = Canvas(200, 200);
    three.fillRect(QRect(10, 10, 50, 50), kBlack);
    three.fillRect(QRect(100, 10, 50, 50), rgb(0, 0, 255));
    const QImage indexed = savedAndRead(three);
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    EXPECT_EQ(indexed.pixel(120, 20), qRgb(0, 0, 255));
    EXPECT_NEAR(indexed.dotsPerMeterX() * 0.0254, 200 * 25.4 / 40, 0.1);
}

TEST(PalettePng, ManyColoursStayFullColourAndPaperCanBeTransparent) {
    Canvas many(200, 200, false);
    // Three hundred distinct colours plus the paper are more than 256, so no palette can hold
    // them.
    for (int i = 0; i < 300; ++i)
        many.setPixel(i % 200, i / 200, rgb(i % 256, i / 256, 7));
    EXPECT_EQ(savedAndRead(many).depth(), 32);

    Canvas seal(200, 200);
    seal.fillRect(QRect(10, 10, 50, 50), kBlack);
    const QImage clear = savedAndRead(seal, true);
    EXPECT_EQ(qAlpha(clear.pixel(100, 100)), 0);
    EXPECT_EQ(clear.pixel(20, 20), qRgb(0, 0, 0));
}

} // namespace
} // namespace kelvane
