#include "export/engraving_check.h"
#include "test_helpers.h"

#include <QPainter>
#include <cmath>
#include <numbers>

namespace kelvane {
namespace {

constexpr int kSize = 1050;
constexpr double kPxPerMm = 70; // a 40 mm seal drawn at 2800 px

// Rings around the centre, each given by its outer radius and width in mm.
struct Ring {
    double outerMm, widthMm;
};

Canvas rings(const std::vector<Ring>& list) {
    Canvas c(kSize, kSize, false);
    c.fill(kWhite);
    const int m = kSize / 2;
    for (const Ring& r : list) {
        const int outer = int(std::lround(r.outerMm * kPxPerMm));
        const int inner = int(std::lround((r.outerMm - r.widthMm) * kPxPerMm));
        c.ellipse(m - outer, m - outer, m + outer, m + outer, kBlack, kBlack, 0);
        c.ellipse(m - inner, m - inner, m + inner, m + inner, kWhite, kWhite, 0);
    }
    return c;
}

ArtCheckResult check(const Canvas& c, const InkMask* text = nullptr) {
    const InkMask ink = inkMaskOf(c.image());
    return checkArtwork(ArtCheckInput{&ink, text, kPxPerMm, EngravingLimits{}});
}

TEST(EngravingCheck, LinesAtTheMinimumPassAndThinnerOnesAreMeasured) {
    EXPECT_TRUE(check(rings({{7, 0.3}, {6, 0.5}})).faults.empty());
    const ArtCheckResult r = check(rings({{7, 0.4}, {6, 0.2}}));
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_EQ(r.faults[0].kind, ArtFault::Kind::ThinLine);
    EXPECT_NEAR(r.faults[0].widthMm, 0.2, 0.02);
    EXPECT_NEAR(r.faults[0].insetMm, 1.1, 0.05); // 1 + half of 0.2 from the edge
    EXPECT_GT(r.marked.count(), 0u);
}

TEST(EngravingCheck, NarrowGapsBetweenLinesAreFoundButNotTheOutside) {
    EXPECT_TRUE(check(rings({{7, 0.4}, {6.3, 0.4}})).faults.empty());
    const ArtCheckResult r = check(rings({{7, 0.4}, {6.45, 0.4}}));
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_EQ(r.faults[0].kind, ArtFault::Kind::NarrowGap);
    EXPECT_NEAR(r.faults[0].widthMm, 0.15, 0.02);
}

TEST(EngravingCheck, SharpCornersOfBroadInkAreNotThinLines) {
    // A five-pointed star and a square: a disc cannot reach into their points, yet
    // nothing of them is a line.
    Canvas c(kSize, kSize, false);
    c.fill(kWhite);
    std::vector<QPoint> star;
    for (int k = 0; k < 10; ++k) {
        const double r = k % 2 ? 150 : 400;
        const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
        star.emplace_back(int(525 + r * std::cos(a)), int(525 + r * std::sin(a)));
    }
    c.polygon(star, kBlack, kBlack, 0);
    c.fillRect(QRect(20, 20, 200, 200), kBlack);
    EXPECT_TRUE(check(c).faults.empty());
}

TEST(EngravingCheck, TextIsLeftToTheHeightCheck) {
    const Canvas c = rings({{7, 0.15}});
    const InkMask text = inkMaskOf(c.image());
    EXPECT_EQ(check(c).faults.size(), 1u);
    EXPECT_TRUE(check(c, &text).faults.empty());
}

TEST(EngravingCheck, RowsBelowTheMinimumCapHeightAreNamed) {
    const std::vector<TextFault> f = checkTextHeights({{QStringLiteral("top line 1"), 2.1},
                                                       {QStringLiteral("centre line 1"), 1.2},
                                                       {QStringLiteral("bottom line 1"), 1.5}},
                                                      1.5);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].row, QStringLiteral("centre line 1"));
}

// A band of ink widthPx wide through the middle of the raster at angle degrees, filled
// as the drawing fills its polygons (pixel centres inside).
Canvas band(double widthPx, double degrees) {
    Canvas c(kSize, kSize, false);
    c.fill(kWhite);
    const double a = degrees * std::numbers::pi / 180, length = 400, half = widthPx / 2;
    const QPointF along(std::cos(a), std::sin(a)), across(-along.y(), along.x());
    const QPointF m(kSize / 2.0, kSize / 2.0);
    QPainter p(&c.image());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(
        QPolygonF({m - along * length - across * half, m + along * length - across * half,
                   m + along * length + across * half, m - along * length + across * half}));
    return c;
}

TEST(EngravingCheck, LinesAreMeasuredAcrossInEitherDirectionAndAslant) {
    // Straight across a line is a whole number of pixels and comes out exact; aslant,
    // its staircase edges leave it within a pixel (0.014 mm here).
    for (double width : {1.0, 6.0, 13.0, 14.0, 17.0})
        for (double degrees : {0.0, 90.0}) {
            const ArtCheckResult r = check(band(width, degrees));
            ASSERT_EQ(r.faults.size(), 1u) << width << " px at " << degrees;
            EXPECT_NEAR(r.faults[0].widthMm * kPxPerMm, width, 0.01)
                << width << " px at " << degrees;
        }
    for (double width : {10.0, 14.0, 17.5})
        for (double degrees : {7.0, 20.0, 30.0, 45.0, 60.0, 75.0}) {
            const ArtCheckResult r = check(band(width, degrees));
            ASSERT_EQ(r.faults.size(), 1u) << width << " px at " << degrees;
            EXPECT_NEAR(r.faults[0].widthMm * kPxPerMm, width, 1.0)
                << width << " px at " << degrees;
        }
}

TEST(EngravingCheck, AFrameIsAsWideAsItsSidesNotItsCorners) {
    // Across a corner of a square frame the ink is 1.4 times as wide.
    Canvas c(kSize, kSize, false);
    c.fill(kWhite);
    c.fillRect(QRect(100, 100, 800, 600), kBlack);
    c.fillRect(QRect(114, 114, 772, 572), kWhite);
    const ArtCheckResult r = check(c);
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_NEAR(r.faults[0].widthMm, 0.2, 0.001);
    EXPECT_NEAR(r.faults[0].insetMm, 0.1, 0.02);
}

TEST(EngravingCheck, SlitsThatCutALineAreFoundWhereverTheyLie) {
    // A rule of five pieces, one pixel apart; the text mask (every glyph's pixels) keeps
    // it out of the gap check but not out of the slit check.
    Canvas c(kSize, kSize, false);
    c.fill(kWhite);
    for (int i = 0; i < 5; ++i)
        c.fillRect(QRect(100 + i * 61, 300, 60, 8), kBlack);
    // Stems a narrow gap apart run along the gap: glyphs, not a cut line.
    c.fillRect(QRect(100, 500, 8, 80), kBlack);
    c.fillRect(QRect(111, 500, 8, 80), kBlack);
    // A notch that does not go through.
    c.fillRect(QRect(600, 300, 200, 8), kBlack);
    c.fillRect(QRect(700, 300, 1, 6), kWhite);
    const InkMask text = inkMaskOf(c.image());
    const ArtCheckResult r = check(c, &text);
    ASSERT_EQ(r.faults.size(), 4u);
    for (const ArtFault& f : r.faults) {
        EXPECT_EQ(f.kind, ArtFault::Kind::Slit);
        EXPECT_NEAR(f.widthMm * kPxPerMm, 1.0, 0.01);
        // The disc put back on the paper reaches a pixel into either mouth.
        EXPECT_GE(f.area.height(), 6);
        EXPECT_LE(f.area.height(), 8);
        EXPECT_EQ(f.spot.y() / 10, 30);
    }
    EXPECT_EQ(r.marked.count(), std::size_t(4 * r.faults[0].pixels));
}

TEST(EngravingCheck, FaultsAreMarkedInAContrastingColour) {
    const Canvas c = rings({{7, 0.4}, {6, 0.2}});
    const ArtCheckResult r = check(c);
    const QImage marked = markFaults(c.image(), r);
    const int y = kSize / 2, x = kSize / 2 + int(5.9 * kPxPerMm);
    EXPECT_EQ(marked.pixel(x, y), qRgb(255, 0, 0));
    EXPECT_EQ(marked.pixel(kSize / 2 + int(6.8 * kPxPerMm), y), qRgb(0, 0, 0));
}

} // namespace
} // namespace kelvane
