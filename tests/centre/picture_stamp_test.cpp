#include "centre/picture_stamp.h"
#include "test_helpers.h"

#include <algorithm>

namespace kelvane {
namespace {

// The stamp pixel by pixel as its contract says: each drawn pixel ANDs the block of source
// pixels it covers (the nearest one when enlarged), coloured c | v, into the target.
Canvas stampedPixelByPixel(Canvas target, const QImage& picture, const StampBox& box, Colour c) {
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    const auto span = [](std::int64_t d, std::int64_t dst, int n) {
        const int first = int(d * n / dst);
        const int last = dst >= n ? first + 1 : std::max(first + 1, int((d + 1) * n / dst));
        return std::pair{first, last};
    };
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            const std::int64_t dx = x - box.left, dy = y - box.top;
            if (dx < 0 || dy < 0 || dx >= box.width || dy >= box.height)
                continue;
            const auto [sx0, sx1] = span(dx, box.width, src.width());
            const auto [sy0, sy1] = span(dy, box.height, src.height());
            QRgb v = 0xFFFFFFFFu;
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx)
                    v &= src.pixel(sx, sy);
            const Colour coloured = fromArgb((toArgb(c) | v) & 0xFFFFFFu);
            target.setPixel(x, y, fromArgb(toArgb(target.pixel(x, y)) & toArgb(coloured)));
        }
    return target;
}

// A picture with ink of two colours and one-pixel lines, which shrinking must keep.
QImage inkPicture() {
    QImage p(23, 17, QImage::Format_RGB32);
    p.fill(Qt::white);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if ((x * 7 + y * 3) % 11 == 0 || x == 5)
                p.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(200, 40, 90));
    return p;
}

// The ink picture at one bit a pixel, in both bit orders, with colours of its own.
QImage oneBit(QImage::Format format) {
    QImage p = inkPicture().convertToFormat(format, Qt::ThresholdDither);
    p.setColorTable({qRgba(120, 30, 200, 128), qRgb(250, 255, 240)});
    return p;
}

TEST(StampPicture, EveryPixelIsTheAndOfItsColouredSourceBlock) {
    for (const QImage& picture :
         {inkPicture(), oneBit(QImage::Format_Mono), oneBit(QImage::Format_MonoLSB)}) {
        // Enlarged, shrunk, both, and boxes that hang over each edge of the target.
        const StampBox boxes[] = {{3, 4, 61, 50},  {10, 2, 9, 7},    {-30, -20, 90, 80},
                                  {40, 35, 70, 5}, {-5, 30, 12, 60}, {0, 0, 64, 48}};
        for (const bool highColour : {true, false})
            for (const StampBox& box : boxes) {
                SCOPED_TRACE(testing::Message()
                             << box.left << ", " << box.top << ", " << box.width << " x "
                             << box.height << (highColour ? " 5-6-5" : ""));
                Canvas target(64, 48, highColour);
                target.fill(kNearWhite);
                target.fillRect(QRect(0, 20, 64, 6), rgb(90, 200, 250)); // ink already drawn
                const Colour ink = rgb(30, 60, 200);
                const Canvas expected = stampedPixelByPixel(target, picture, box, ink);
                stampPicture(target, picture, box, ink);
                EXPECT_EQ(target.image(), expected.image())
                    << "picture format " << picture.format();
            }
    }
}

} // namespace
} // namespace kelvane
