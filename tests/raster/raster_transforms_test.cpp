/*
 * Tests the effects that change the whole raster: plain and smeared rotation about the centre,
 * negative and mirror, and the status text each reports as it runs. The smeared rotation is
 * checked pixel for pixel against a slow reference written here. Because that reference takes
 * random numbers in a fixed order, a faster form must take exactly the same numbers in the same
 * order.
 */
#include "raster/raster_transforms.h"
#include "test_helpers.h"

#include <QStringList>
#include <cmath>
#include <numbers>

namespace kelvane {
namespace {
using test::countPixels;

// A small "seal": a black ring, a red bar and a blue dot on white paper.
Canvas sampleSeal(int side) {
    Canvas c(side, side);
    // The ring is inset by a tenth of the side; the single blue pixel and the red bar give colours
    // other than black for the colour rules to act on.
    c.ellipse(side / 10, side / 10, side - side / 10, side - side / 10, kBlack, kWhite, 6);
    c.fillRect(QRect(side / 3, side / 2 - 5, side / 4, 10), rgb(255, 0, 0));
    c.setPixel(side / 2 + 7, side / 3, rgb(0, 0, 255));
    return c;
}

TEST(RotatePlain, QuarterTurnMovesAPixelClockwise) {
    Canvas c(1000, 1000);
    // 100 px right of the centre (500, 500); a quarter turn puts it 100 px below the centre at
    // (500, 600), which is clockwise with y growing downward.
    c.setPixel(600, 500, kBlack);
    rotatePlain(c, 90, {});
    EXPECT_EQ(c.pixel(500, 600), kBlack);
    EXPECT_EQ(countPixels(c, kBlack), 1);
}

TEST(RotatePlain, PairsAPixelWithItsEqualRightNeighbour) {
    Canvas c(100, 100);
    c.setPixel(60, 50, kBlack);
    c.setPixel(61, 50, kBlack);
    // Of two equal neighbours in a row, the left one also paints one pixel to the right of its new
    // place. That gives three black pixels, not two.
    rotatePlain(c, 90, {});
    // (60,50) -> (50,60) and its pair (51,60); (61,50) -> (50,61).
    EXPECT_EQ(c.pixel(50, 60), kBlack);
    EXPECT_EQ(c.pixel(51, 60), kBlack);
    EXPECT_EQ(c.pixel(50, 61), kBlack);
    EXPECT_EQ(countPixels(c, kBlack), 3);
}

TEST(RotatePlain, FullTurnsLeaveTheRasterUnchanged) {
    for (const int degrees : {-360, 360}) {
        // 301 px is odd, so the centre W / 2 = 150 is not the exact middle, and a full turn either
        // way must still map every pixel onto itself.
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

// The smeared rotation written plainly, one random draw per step of every inked pixel in
// row order: the rules any faster form must keep, pixel for pixel.
void referenceSmeared(Canvas& raster, int degrees, RandomSource& rng) {
    // The centre W / 2 is used for both axes; every canvas in these tests is square.
    const int W = raster.width(), H = raster.height(), c = W / 2;
    const Canvas copy = raster;
    raster.fill(kWhite);
    const int sign = degrees > 0 ? 1 : -1;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const Colour p = copy.pixel(x, y);
            if (p == kWhite)
                continue;
            // Each inked pixel gets one step per degree, from 1° up to the full angle. For 30°,
            // step 15 has share 0.5, so it is drawn only for draws below 62.5, about one in
            // sixteen.
            for (int i = 0; i < std::abs(degrees); ++i) {
                const int a = sign * (i + 1);
                const double angle = a * std::numbers::pi / 180.0;
                const double share = double(a) / degrees;
                // A number is drawn for every step, drawn or skipped. At the last step share is 1
                // and the bound is 1000, so the final position is always painted.
                if (rng.below(1000) >= 1000.0 * share * share * share * share)
                    continue;
                const double dx = x - c, dy = y - c;
                // The offset from the centre is rotated and rounded to the nearest pixel, with
                // halves going to even under the default rounding mode.
                const int X = c + int(std::nearbyint(dx * std::cos(angle) - dy * std::sin(angle)));
                const int Y = c + int(std::nearbyint(dy * std::cos(angle) + dx * std::sin(angle)));
                // The right neighbour is checked in the source copy, not in the raster being
                // painted, and is painted one pixel right of the new place.
                if (x + 1 < W && copy.pixel(x + 1, y) == p)
                    raster.setPixel(X + 1, Y, p);
                raster.setPixel(X, Y, p);
            }
        }
    }
}

TEST(RotateSmeared, KeepsTheRandomRulesPixelForPixel) {
    struct Case {
        int side, degrees;
        std::uint32_t seed;
    };
    // The cases cover odd and even sides, both signs, a single degree, a quarter turn and a full
    // turn.
    for (const Case k : {Case{200, 30, 1}, Case{301, -17, 7}, Case{256, 90, 12345},
                         Case{120, 360, 3}, Case{150, -1, 99}, Case{181, 73, 2024}}) {
        Canvas fast = sampleSeal(k.side);
        Canvas reference = fast;
        RandomSource rf(k.seed), rr(k.seed);
        rotateSmeared(fast, k.degrees, rf, {});
        referenceSmeared(reference, k.degrees, rr);
        EXPECT_EQ(fast.image(), reference.image()) << k.side << " px, " << k.degrees << " deg";
        // Both used the same random numbers: the next one is the same.
        EXPECT_EQ(rf.below(1000000), rr.below(1000000));
    }
}

TEST(NegativeAndMirror, TwiceRestoresTheRaster) {
    // Negative and mirror each undo themselves. With a width of 301, the middle column 150 maps
    // onto itself under the mirror.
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
    // 62500 pixels, of which the 5 × 5 = 25 black ones are the only ones that become white; each
    // channel becomes 255 minus itself, so red (255, 0, 0) becomes (0, 255, 255).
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
    // The mirror sends column x to W - 1 - x: 0 becomes 999 and 499 becomes 500, and the old place
    // turns back to paper.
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
