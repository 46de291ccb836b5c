#include "export/area_coverage.h"
#include "export/ink_tracing.h"
#include "export/smooth_picture.h"
#include "platform/errors.h"
#include "test_helpers.h"
#include "traced_path.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace kelvane {
namespace {

TEST(AreaCoverage, EdgePixelsGetTheShareTheyCoverAndHolesCancel) {
    // A square from 1.25 to 4.75 with a hole from 2.5 to 3.5 turning the other way.
    const std::vector<std::vector<ArtPoint>> shapes = {
        {{1.25, 1.25}, {4.75, 1.25}, {4.75, 4.75}, {1.25, 4.75}},
        {{2.5, 2.5}, {2.5, 3.5}, {3.5, 3.5}, {3.5, 2.5}}};
    std::vector<float> cover;
    polygonCoverage(shapes, CoverageBand{6, 0, 6}, cover);
    auto at = [&](int x, int y) { return cover[std::size_t(y) * 6 + x]; };
    EXPECT_FLOAT_EQ(at(0, 0), 0);
    EXPECT_FLOAT_EQ(at(1, 1), 0.75f * 0.75f);
    EXPECT_FLOAT_EQ(at(2, 1), 0.75f);
    EXPECT_FLOAT_EQ(at(4, 4), 0.75f * 0.75f);
    EXPECT_FLOAT_EQ(at(2, 2), 0.75f); // a quarter is the hole's
    EXPECT_FLOAT_EQ(at(5, 3), 0);
    // A band of the same rows gives the same coverage.
    std::vector<float> lower;
    polygonCoverage(shapes, CoverageBand{6, 4, 2}, lower);
    EXPECT_FLOAT_EQ(lower[4], at(4, 4));
}

// Ink drawn aliased as the seal's drawing draws it: rings, a star and a slanted bar.
QImage sealLikeRaster(int size) {
    QImage img(size, size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    const double s = size / 500.0;
    const QPointF c(size / 2.0, size / 2.0);
    QPainterPath ink;
    ink.setFillRule(Qt::OddEvenFill);
    for (double r : {240.0, 228.0, 220.0, 214.0})
        ink.addEllipse(c, r * s, r * s);
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double r = (k % 2 ? 60 : 150) * s, a = -M_PI / 2 + k * M_PI / 5;
        star << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    ink.addPolygon(star);
    p.setBrush(QColor(20, 40, 160));
    p.drawPath(ink);
    p.translate(c);
    p.rotate(17);
    p.drawRect(QRectF(-150 * s, 170 * s, 300 * s, 7.3 * s));
    return img;
}

// The coverage of each pixel by the same traced curves, sampled at 8 x 8 points.
std::vector<double> supersampled(const QImage& raster, int size) {
    const double scale = double(size) / raster.width();
    const std::vector<ArtCurve> curves =
        traceMask(inkMaskOf(raster), scale * 8, TraceDetail::EverySpeck);
    const QPainterPath path = test::tracedPath(curves);
    QImage fine(size * 8, size * 8, QImage::Format_Grayscale8);
    fine.fill(0);
    QPainter p(&fine); // aliased: a sample is in when its point is
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.end();
    std::vector<double> cover(std::size_t(size) * size, 0);
    for (int y = 0; y < size * 8; ++y) {
        const uchar* row = fine.constScanLine(y);
        for (int x = 0; x < size * 8; ++x)
            cover[std::size_t(y / 8) * size + x / 8] += row[x] / 255.0 / 64;
    }
    return cover;
}

TEST(SmoothPicture, CoverageAgreesWithAnEightByEightSupersampledReference) {
    const QImage raster = sealLikeRaster(1000);
    const int size = 500;
    const QImage smooth = smoothSealImage(raster, SmoothPictureRequest{size, true, 40});
    ASSERT_EQ(smooth.format(), QImage::Format_Indexed8); // one ink: its opacities
    const std::vector<double> reference = supersampled(raster, size);
    double all = 0, edges = 0;
    int edgeCount = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double got = qAlpha(smooth.pixel(x, y)) / 255.0;
            const double want = reference[std::size_t(y) * size + x];
            const double error = std::abs(got - want);
            all += error;
            if ((want > 0 && want < 1) || (got > 0 && got < 1)) {
                edges += error;
                ++edgeCount;
            }
        }
    EXPECT_LE(all / (size * size), 0.02); // 0.06 % when written
    ASSERT_GT(edgeCount, 1000);
    // On the edge pixels alone (1.8 %), most of it the reference's own steps of 1/64.
    EXPECT_LE(edges / edgeCount, 0.025);
    EXPECT_EQ(qRound(smooth.dotsPerMeterX() * 0.04), size);
}

TEST(SmoothPicture, PaperIsWhiteOrClearAndSeveralInksKeepTheirColours) {
    QImage raster = sealLikeRaster(300);
    const QImage white = smoothSealImage(raster, SmoothPictureRequest{300, false, 0});
    EXPECT_EQ(white.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(white.pixel(150, 150), qRgb(20, 40, 160)); // the star's middle
    // A red bar across the seal: two inks, each in its own colour.
    QPainter(&raster).fillRect(QRect(20, 140, 260, 20), QColor(200, 0, 0));
    const QImage two = smoothSealImage(raster, SmoothPictureRequest{600, true, 0});
    EXPECT_EQ(two.format(), QImage::Format_ARGB32);
    EXPECT_EQ(two.pixel(2, 2), qRgba(0, 0, 0, 0));
    EXPECT_EQ(two.pixel(300, 300), qRgba(200, 0, 0, 255));
    EXPECT_EQ(two.pixel(300, 200), qRgba(20, 40, 160, 255));
    int partly = 0;
    for (int x = 0; x < 600; ++x)
        partly += qAlpha(two.pixel(x, 279)) > 0 && qAlpha(two.pixel(x, 279)) < 255;
    EXPECT_GT(partly, 0);
}

TEST(SmoothPicture, SizesOutsideTheRangeAreRefused) {
    const QImage raster = sealLikeRaster(250);
    EXPECT_THROW(smoothSealImage(raster, SmoothPictureRequest{63, false, 0}), KelvaneError);
    EXPECT_THROW(smoothSealImage(raster, SmoothPictureRequest{10001, false, 0}), KelvaneError);
    EXPECT_EQ(smoothSealImage(raster, SmoothPictureRequest{64, false, 0}).width(), 64);
}

} // namespace
} // namespace kelvane
