#include "platform/large_image.h"

#include <gtest/gtest.h>

namespace kelvane {
namespace {

// A large image lays its rows out as QImage does its own, so code that steps through
// bytesPerLine or copies rows finds them where it expects; it is writable and stays so
// after a copy of it is changed.
TEST(LargeImage, HasQImagesLayoutAndOwnsItsPixels) {
    for (const QImage::Format format : {QImage::Format_RGB16, QImage::Format_RGB32}) {
        for (const int width : {1, 3, 2800, 2801}) {
            const QImage own(width, 1500, format);
            QImage large = largeImage(width, 1500, format);
            ASSERT_EQ(large.size(), own.size());
            EXPECT_EQ(large.format(), format);
            EXPECT_EQ(large.bytesPerLine(), own.bytesPerLine()) << width;
            large.fill(Qt::black);
            QImage copy = large;
            copy.fill(Qt::white);
            EXPECT_EQ(large.pixel(width - 1, 1499), 0xFF000000u);
            EXPECT_EQ(copy.pixel(width - 1, 1499), 0xFFFFFFFFu);
        }
    }
    EXPECT_TRUE(largeImage(0, 10, QImage::Format_RGB16).isNull());
}

// A freed image's pixels serve the next image of its size (a batch's next seal), and only
// once: two images alive at the same time never share them, whatever order they go in.
TEST(LargeImage, FreedPixelsServeOneLaterImageOfTheirSize) {
    const QImage::Format format = QImage::Format_RGB16;
    const uchar* first = nullptr;
    {
        QImage a = largeImage(1000, 1000, format);
        first = a.constBits();
    }
    QImage b = largeImage(1000, 1000, format);
    EXPECT_EQ(b.constBits(), first);
    QImage c = largeImage(1000, 1000, format);
    EXPECT_NE(c.constBits(), b.constBits());
    b.fill(Qt::black);
    c.fill(Qt::white);
    EXPECT_EQ(b.pixel(999, 999), 0xFF000000u);
    b = QImage();
    QImage other = largeImage(2800, 2800, format); // another size: not b's pixels
    other.fill(Qt::black);
    EXPECT_EQ(c.pixel(999, 999), 0xFFFFFFFFu);
}

} // namespace
} // namespace kelvane
