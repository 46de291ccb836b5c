#include "raster/imprint_strokes.h"
#include "test_helpers.h"

#include <set>

namespace kelvane {
namespace {
using test::countPixels;

// A black vertical bar, columns [left, left + width), on white paper.
Canvas barRaster(int side, int left, int width) {
    Canvas c(side, side);
    c.fillRect(QRect(left, 0, width, side), kBlack);
    return c;
}

TEST(StrokeStart, NeverStartsOnTheEdgesThatMeetAtACornerTarget) {
    const int W = 300, H = 300;
    // Each corner with the two edges a start may come from.
    struct Case {
        QPoint target;
        int allowedY; // the horizontal edge not through the corner
        int allowedX; // the vertical edge not through the corner
    };
    const Case cases[] = {{{0, 0}, H - 1, W - 1},
                          {{W - 1, 0}, H - 1, 0},
                          {{0, H - 1}, 0, W - 1},
                          {{W - 1, H - 1}, 0, 0}};
    for (const Case& c : cases) {
        RandomSource edgeRng(7), startRng(7);
        for (int i = 0; i < 4000; ++i) {
            const QPoint e = strokeEdgePoint(c.target, W, H, edgeRng);
            ASSERT_TRUE(e.y() == c.allowedY || e.x() == c.allowedX)
                << "edge point " << e.x() << "," << e.y() << " for corner " << c.target.x() << ","
                << c.target.y();
            edgeRng.below(10000); // the two shares StrokeStart draws next
            edgeRng.below(10000);
            // StrokeStart moves that same edge point toward the target.
            const QPoint p = StrokeStart(c.target, W, H, startRng);
            EXPECT_LE(std::abs(p.x() - c.target.x()), std::abs(e.x() - c.target.x()));
            EXPECT_LE(std::abs(p.y() - c.target.y()), std::abs(e.y() - c.target.y()));
        }
    }
}

TEST(StrokeStart, StartsGatherNearTheTarget) {
    RandomSource rng(11);
    const QPoint t(500, 500);
    int near = 0;
    const int n = 10000;
    for (int i = 0; i < n; ++i) {
        const QPoint p = StrokeStart(t, 1000, 1000, rng);
        near += std::abs(p.x() - t.x()) <= 250 && std::abs(p.y() - t.y()) <= 250;
    }
    // Each share is below 1/2 with chance 1/4, so both coordinates come within half the
    // distance with chance (3/4)^2 and a point lands in the middle square more often.
    EXPECT_GT(near, n / 2);
}

TEST(Lineit2, GapPaintsTheFirstWhitePixelsRightOfTheBarAndNoneLeft) {
    // Whichever end the stroke starts from, the walk runs rightward.
    for (const bool leftToRight : {true, false}) {
        Canvas c = barRaster(300, 100, 10);
        Colour smudge = kWhite;
        const QPoint a(20, 50), b(280, 50);
        Lineit2(c, leftToRight ? a : b, leftToRight ? b : a, 3, smudge);
        for (int x = 0; x < 300; ++x) {
            const bool ink = (x >= 100 && x < 113);
            EXPECT_EQ(c.pixel(x, 50), ink ? kBlack : kWhite) << "x " << x;
        }
        EXPECT_EQ(countPixels(c, kBlack), 300 * 10 + 3);
        EXPECT_EQ(smudge, kBlack);
    }
}

TEST(Lineit2, SteepStrokesDragDownward) {
    Canvas c(100, 100);
    c.fillRect(QRect(0, 40, 100, 5), rgb(0, 0, 255)); // a blue horizontal bar
    Colour smudge = kWhite;
    Lineit2(c, QPoint(50, 90), QPoint(50, 5), 4, smudge);
    EXPECT_EQ(c.pixel(50, 48), quantise565(rgb(0, 0, 255)));
    EXPECT_EQ(c.pixel(50, 49), kWhite);
    EXPECT_EQ(c.pixel(50, 39), kWhite);
    EXPECT_EQ(smudge, quantise565(rgb(0, 0, 255)));
}

TEST(Lineit2, EveryInkAreaCrossedStartsANewDragAndEndsAreClamped) {
    Canvas c(60, 10);
    c.fillRect(QRect(10, 0, 2, 10), kBlack);
    c.fillRect(QRect(30, 0, 2, 10), rgb(255, 0, 0));
    Colour smudge = kWhite;
    Lineit2(c, QPoint(-50, 5), QPoint(500, 5), 2, smudge); // far outside: clamped
    EXPECT_EQ(c.pixel(13, 5), kBlack);
    EXPECT_EQ(c.pixel(14, 5), kWhite);
    EXPECT_EQ(c.pixel(33, 5), rgb(255, 0, 0));
    EXPECT_EQ(c.pixel(34, 5), kWhite);
    EXPECT_EQ(smudge, rgb(255, 0, 0));
}

TEST(Lineit2, AStrokeOnWhiteChangesNothing) {
    Canvas c(200, 200);
    const QImage before = c.image().copy();
    Colour smudge = kBlack; // a colour left from an earlier stroke is not painted
    RandomSource rng(3);
    for (int i = 0; i < 200; ++i)
        Lineit2(c, QPoint(rng.below(200), rng.below(200)), QPoint(rng.below(200), rng.below(200)),
                5, smudge);
    EXPECT_EQ(c.image(), before);
}

TEST(DiscrepancyStroke, DrawsTheSamePixelsAsTheCanvasLine) {
    RandomSource rng(5);
    for (int i = 0; i < 300; ++i) {
        const QPoint a(rng.below(140) - 20, rng.below(140) - 20);
        const QPoint b(rng.below(140) - 20, rng.below(140) - 20);
        Canvas mine(100, 100), reference(100, 100);
        mine.fill(kBlack);
        reference.fill(kBlack);
        discrepancyStroke(mine, a, b);
        reference.line(a, b, kWhite);
        ASSERT_EQ(mine.image(), reference.image())
            << a.x() << "," << a.y() << " " << b.x() << "," << b.y();
    }
}

TEST(DirectionTarget, NineFixedPoints) {
    const int W = 1000, H = 1000;
    EXPECT_EQ(directionTarget(Direction::TopLeft, W, H), QPoint(0, 0));
    EXPECT_EQ(directionTarget(Direction::Top, W, H), QPoint(500, 0));
    EXPECT_EQ(directionTarget(Direction::TopRight, W, H), QPoint(999, 0));
    EXPECT_EQ(directionTarget(Direction::Left, W, H), QPoint(0, 500));
    EXPECT_EQ(directionTarget(Direction::Centre, W, H), QPoint(500, 500));
    EXPECT_EQ(directionTarget(Direction::Right, W, H), QPoint(999, 500));
    EXPECT_EQ(directionTarget(Direction::BottomLeft, W, H), QPoint(0, 999));
    EXPECT_EQ(directionTarget(Direction::Bottom, W, H), QPoint(500, 999));
    EXPECT_EQ(directionTarget(Direction::BottomRight, W, H), QPoint(999, 999));
}

TEST(AutoCorrectionTargets, NeverTheCentreAndAlwaysOpposite) {
    RandomSource rng(9);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 2000; ++i) {
        const auto [smudge, erase] = autoCorrectionTargets(1000, 1000, rng);
        EXPECT_NE(smudge, QPoint(500, 500));
        EXPECT_EQ(smudge + erase, QPoint(1000, 1000));
        seen.insert({smudge.x(), smudge.y()});
    }
    EXPECT_EQ(seen.size(), 8u); // every border point comes up
}

} // namespace
} // namespace kelvane
