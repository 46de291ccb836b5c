#include "raster/raster_transforms.h"
#include "test_helpers.h"

#include <QStringList>

namespace kelvane {
namespace {
using test::countPixels;

// A small "seal": a black ring, a red bar and a blue dot on white paper.
Canvas sampleSeal(int side) {
    Canvas c(side, side);
    c.ellipse(side / 10, side / 10, side - side / 10, side - side / 10, kBlack, kWhite, 6);
    c.fillRect(QRect(side / 3, side / 2 - 5, side / 4, 10), rgb(255, 0, 0));
    c.setPixel(side / 2 + 7, side / 3, rgb(0, 0, 255));
    return c;
}

TEST(RotatePlain, QuarterTurnMovesAPixelClockwise) {
    Canvas c(1000, 1000);
    c.setPixel(600, 500, kBlack);
    rotatePlain(c, 90, {});
    EXPECT_EQ(c.pixel(500, 600), kBlack);
    EXPECT_EQ(countPixels(c, kBlack), 1);
}

TEST(RotatePlain, PairsAPixelWithItsEqualRightNeighbour) {
    Canvas c(100, 100);
    c.setPixel(60, 50, kBlack);
    c.setPixel(61, 50, kBlack);
    rotatePlain(c, 90, {});
    // (60,50) -> (50,60) and its pair (51,60); (61,50) -> (50,61).
    EXPECT_EQ(c.pixel(50, 60), kBlack);
    EXPECT_EQ(c.pixel(51, 60), kBlack);
    EXPECT_EQ(c.pixel(50, 61), kBlack);
    EXPECT_EQ(countPixels(c, kBlack), 3);
}

TEST(RotatePlain, FullTurnsLeaveTheRasterUnchanged) {
    for (const int degrees : {-360, 360}) {
        Canvas c = sampleSeal(301);
        const QImage before = c.image().copy();
        rotatePlain(c, degrees, {});
        EXPECT_EQ(c.image(), before) << degrees;
    }
}

TEST(RotateSmeared, DrawsTheFinalPositionAndASmearBehindIt) {
    Canvas c(400, 400);
    c.fillRect(QRect(300, 195, 20, 10), kBlack); // a block right of the centre
    Canvas plain = c;
    RandomSource rng(1);
    rotateSmeared(c, 30, rng, {});
    rotatePlain(plain, 30, {});
    // Every pixel of the plain result is drawn by the last step.
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (plain.pixel(x, y) == kBlack) {
                ASSERT_EQ(c.pixel(x, y), kBlack) << x << "," << y;
            }
    // And the smear adds ink back along the arc.
    EXPECT_GT(countPixels(c, kBlack), countPixels(plain, kBlack));
}

TEST(RotateSmeared, SameSeedSameResult) {
    Canvas a = sampleSeal(200), b = sampleSeal(200);
    RandomSource ra(42), rb(42);
    rotateSmeared(a, -20, ra, {});
    rotateSmeared(b, -20, rb, {});
    EXPECT_EQ(a.image(), b.image());
}

TEST(NegativeAndMirror, TwiceRestoresTheRaster) {
    const Canvas original = sampleSeal(301); // odd width: the middle column stays
    Canvas c = original;
    negativeRaster(c, {});
    EXPECT_NE(c.image(), original.image());
    negativeRaster(c, {});
    EXPECT_EQ(c.image(), original.image());
    mirrorRaster(c, {});
    EXPECT_NE(c.image(), original.image());
    mirrorRaster(c, {});
    EXPECT_EQ(c.image(), original.image());
}

TEST(Negative, TurnsPaperBlackAndInkWhite) {
    Canvas c(250, 250);
    c.fillRect(QRect(10, 10, 5, 5), kBlack);
    c.setPixel(100, 100, rgb(255, 0, 0));
    negativeRaster(c, {});
    EXPECT_EQ(c.pixel(0, 0), kBlack);
    EXPECT_EQ(c.pixel(12, 12), kWhite);
    EXPECT_EQ(c.pixel(100, 100), rgb(0, 255, 255));
    EXPECT_EQ(countPixels(c, kWhite), 25);
}

TEST(Mirror, ExchangesOuterAndMiddleColumns) {
    Canvas c(1000, 1000);
    c.setPixel(0, 3, kBlack);
    c.setPixel(499, 7, rgb(255, 0, 0));
    mirrorRaster(c, {});
    EXPECT_EQ(c.pixel(999, 3), kBlack);
    EXPECT_EQ(c.pixel(500, 7), rgb(255, 0, 0));
    EXPECT_EQ(c.pixel(0, 3), kWhite);
}

TEST(TransformProgress, ShowsEachWholePercentageOnceInOrder) {
    struct Case {
        QString prefix;
        std::function<void(Canvas&, const StatusSink&)> run;
        int last;
    };
    const Case cases[] = {
        {"Rotation: ", [](Canvas& c, const StatusSink& s) { rotatePlain(c, 10, s); }, 100},
        {"Negative: ", [](Canvas& c, const StatusSink& s) { negativeRaster(c, s); }, 99},
        {"Mirror: ", [](Canvas& c, const StatusSink& s) { mirrorRaster(c, s); }, 99},
    };
    for (const Case& k : cases) {
        Canvas c = sampleSeal(1000);
        QStringList texts;
        k.run(c, [&](const QString& t) { texts << t; });
        ASSERT_EQ(texts.size(), k.last + 1) << k.prefix.toStdString();
        for (int i = 0; i <= k.last; ++i)
            EXPECT_EQ(texts[i], k.prefix + QString::number(i) + "%");
    }
}

} // namespace
} // namespace kelvane
