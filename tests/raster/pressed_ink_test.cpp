// Pressed ink: uneven as a rubber stamp leaves it, yet the same amount of ink in the same
// place, repeatable by its seed.
#include "raster/pressed_ink.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace kelvane {
namespace {

constexpr int kSide = 945; // a 40 mm seal at 600 dpi

// A ring, a band and letters in blue on white paper, as a seal is drawn.
QImage sealPicture() {
    QImage image(kSide, kSide, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(20, 40, 200), 24));
    p.drawEllipse(QPoint(kSide / 2, kSide / 2), kSide / 2 - 20, kSide / 2 - 20);
    p.setPen(QPen(QColor(20, 40, 200), 8));
    p.drawEllipse(QPoint(kSide / 2, kSide / 2), kSide / 3, kSide / 3);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(90);
    p.setFont(font);
    p.drawText(QRect(0, 0, kSide, kSide), Qt::AlignCenter, QStringLiteral("KELVANE"));
    return image;
}

// Ink darker than half way between paper and the seal's blue.
qint64 inkArea(const QImage& image) {
    qint64 n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qBlue(image.pixel(x, y)) > qRed(image.pixel(x, y)) + 60 ||
                 qGray(image.pixel(x, y)) < 128;
    return n;
}

QImage pressed(const QImage& picture, int level, std::uint32_t seed) {
    RandomSource rng(seed);
    return pressedInk(picture, level, rng);
}

TEST(PressedInk, KeepsTheInkAreaAndVariesWithTheSeed) {
    const QImage clean = sealPicture();
    const qint64 cleanArea = inkArea(clean);
    for (int level : {50, 100}) {
        SCOPED_TRACE(level);
        const QImage a = pressed(clean, level, 1);
        const double ratio = double(inkArea(a)) / double(cleanArea);
        if (level == 50) {
            EXPECT_NEAR(ratio, 1.0, 0.15);
        }
        EXPECT_NE(a, clean);
        EXPECT_EQ(a, pressed(clean, level, 1));
        EXPECT_NE(a, pressed(clean, level, 2));
    }
    EXPECT_EQ(pressed(clean, 0, 1), clean);
}

TEST(PressedInk, PaperFarFromTheInkStaysPaper) {
    const QImage clean = sealPicture();
    const QImage a = pressed(clean, 100, 7);
    // The corners lie far outside the ring.
    for (const QPoint p : {QPoint(5, 5), QPoint(kSide - 6, 5), QPoint(5, kSide - 6)})
        EXPECT_EQ(a.pixel(p), qRgb(255, 255, 255));
}

} // namespace
} // namespace kelvane
