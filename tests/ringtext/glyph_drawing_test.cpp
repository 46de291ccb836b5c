// Measuring and drawing single glyphs: cell sizes, angles, alignment, colours.
#include "ringtext/glyph_drawing.h"
#include "test_helpers.h"

#include <numbers>

namespace kelvane {
namespace {

constexpr double kPi = std::numbers::pi;

GlyphCell arial(char32_t ch, double heightMm = 4) {
    GlyphCell c;
    c.FontName = QStringLiteral("Arial");
    c.Char = ch;
    c.HeightMm = heightMm;
    return c;
}

// Bounding box of the pixels of colour c.
QRect inkBox(const Canvas& canvas, Colour c) {
    QRect box;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) == c)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(GlyphGeometry, WorkedCellSizes) {
    // targetSize 1000 over ShapeSize 40 at 4 mm: H0 = 100; 150 % high: H = 150; a glyph
    // half as wide as high: W0 = 50; 75 % wide: W = 37 (truncated).
    GlyphPose pose;
    pose.targetSize = 1000;
    pose.heightPercent = 150;
    pose.widthPercent = 75;
    const GlyphCellGeometry g = glyphCellGeometry(500, 1000, 4.0, pose, 40);
    EXPECT_EQ(g.H0, 100);
    EXPECT_EQ(g.H, 150);
    EXPECT_EQ(g.W0, 50);
    EXPECT_EQ(g.W, 37);
}

TEST(GlyphGeometry, RightAnglesAreDrawnATenthOfADegreeClockwise) {
    struct Case {
        double angle;
        int escapement;
    };
    const Case cases[] = {
        {0, -1},         {kPi / 2, 899}, {kPi, 1799}, {3 * kPi / 2, 2699}, {0.5 * kPi / 180, 5},
        {-kPi / 2, -901}};
    for (const Case& c : cases) {
        GlyphPose pose;
        pose.angle = c.angle;
        pose.targetSize = 100;
        const GlyphCellGeometry g = glyphCellGeometry(1, 2, 1, pose, 40);
        EXPECT_EQ(adjustedEscapement(g.escapement, true), c.escapement) << c.angle;
    }
    EXPECT_EQ(adjustedEscapement(0, false), 0); // the calibration draws exactly upright
}

TEST(GlyphGeometry, AnchorOffsets) {
    struct Case {
        int mode;
        double angle;
        QPoint offset;
    };
    // Cell 50 wide, 100 high.
    const Case cases[] = {
        {kAnchorBottomCentre, 0, {-25, -100}},
        {kAnchorTopCentre, 0, {-25, 0}},
        {kAnchorCentre, 0, {-25, -50}},
        {kAnchorTopLeft, 0, {0, 0}},
        {7, 1.0, {0, 0}},
        {kAnchorBottomCentre, kPi / 2, {-100, 25}},
        {kAnchorTopCentre, kPi / 2, {0, 25}},
        {kAnchorCentre, kPi, {25, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(anchorOffset(c.mode, c.angle, 50, 100), c.offset)
            << "mode " << c.mode << " angle " << c.angle;
}

TEST(GlyphGeometry, TurnedGlyphExchangesBottomAndTopAndTurnsByPi) {
    GlyphPose pose;
    pose.targetSize = 1000;
    pose.turned = true;
    pose.mode = kAnchorBottomCentre;
    GlyphCellGeometry g = glyphCellGeometry(500, 1000, 4.0, pose, 40);
    EXPECT_EQ(g.mode, kAnchorTopCentre);
    EXPECT_DOUBLE_EQ(g.angle, kPi);
    EXPECT_EQ(g.escapement, 1800);
    EXPECT_EQ(QPoint(g.dx, g.dy), anchorOffset(kAnchorTopCentre, kPi, 50, 100));
    pose.mode = kAnchorTopCentre;
    EXPECT_EQ(glyphCellGeometry(500, 1000, 4.0, pose, 40).mode, kAnchorBottomCentre);
    pose.mode = kAnchorCentre;
    g = glyphCellGeometry(500, 1000, 4.0, pose, 40);
    EXPECT_EQ(g.mode, kAnchorCentre);
    EXPECT_DOUBLE_EQ(g.angle, kPi);
}

// drawrot cuts only the glyph's own box back to 5-6-5; no painted pixel may escape it,
// at any angle, for long stretched text and for underline and strike-out bars.
TEST(Drawrot, EveryPaintedPixelIsCutTo565) {
    const Colour odd = rgb(253, 3, 130); // not a 5-6-5 value
    GlyphFontSpec font;
    font.face = QStringLiteral("Times New Roman");
    font.underline = true;
    font.strikeOut = true;
    for (int escapement : {0, 450, 900, 1350, 1799, 2700, 3333}) {
        Canvas canvas(400, 400);
        canvas.fill(kWhite);
        drawrot(canvas, QStringLiteral("Wgj_|"),
                {.topLeft = {200, 200},
                 .escapement = escapement,
                 .adjustRightAngles = true,
                 .advance = 150,
                 .height = 60,
                 .colour = odd},
                font);
        int inked = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const Colour p = canvas.pixel(x, y);
                ASSERT_TRUE(p == kWhite || p == quantise565(odd))
                    << "escapement " << escapement << " at " << x << "," << y;
                inked += p != kWhite;
            }
        EXPECT_GT(inked, 500) << "escapement " << escapement;
    }
}

TEST(Getcharl, AdvanceIsWidthOverHeightTimesHeightAndPercent) {
    const GlyphCell zero = arial(U'0', 4);
    // Liberation Sans: digit advance 1139 of a cell of 1854 + 434 units.
    const double expected = 1139.0 / (1854 + 434) * 4;
    EXPECT_NEAR(getcharl(zero, 100), expected, 1e-3);
    EXPECT_NEAR(getcharl(zero, 50), expected / 2, 1e-3);
    EXPECT_DOUBLE_EQ(getcharl(arial(U'0', 0), 100), 0.0);
}

struct PutcharFixture : ::testing::Test {
    SealDocument doc;
    RenderState state;
    Canvas canvas{300, 300, false};
    GlyphPose pose;
    void SetUp() override {
        canvas.fill(kWhite);
        pose.targetSize = 400; // 10 px per mm on the 40 mm shape
        pose.x = 150;
        pose.y = 150;
    }
};

TEST_F(PutcharFixture, BottomCentreSitsTheCellOnThePoint) {
    pose.mode = kAnchorBottomCentre;
    putchar(arial(U'H', 8), pose, doc, state, canvas); // cell 80 px high
    const QRect box = inkBox(canvas, kBlack);
    ASSERT_FALSE(box.isEmpty());
    // The cell's bottom is on y = 150; "H" ends on the baseline, a descent above it.
    EXPECT_NEAR(box.bottom() + 1, 150 - 80.0 * 434 / 2288, 2);
    EXPECT_NEAR((box.left() + box.right() + 1) / 2.0, 150, 2);
}

TEST_F(PutcharFixture, TopCentreHangsTheCellBelowThePoint) {
    pose.mode = kAnchorTopCentre;
    putchar(arial(U'H', 8), pose, doc, state, canvas);
    const QRect box = inkBox(canvas, kBlack);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_GT(box.top(), 150);
    EXPECT_LT(box.bottom(), 150 + 80);
}

TEST_F(PutcharFixture, TurnedBottomGlyphHangsUpsideDownAboveThePoint) {
    // A bottom text glyph in mode 0 has its reference on the top-centre of its turned
    // cell: turned by pi, the cell lies above the point, letters upside down.
    pose.mode = kAnchorBottomCentre;
    pose.turned = true;
    putchar(arial(U'T', 8), pose, doc, state, canvas);
    const QRect box = inkBox(canvas, kBlack);
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE(box.bottom(), 150);
    EXPECT_GE(box.top(), 150 - 81);
    // Upside down: the bar of the "T" is at the bottom of the ink.
    int barRow = 0, widest = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        int n = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            n += canvas.pixel(x, y) == kBlack;
        if (n > widest) {
            widest = n;
            barRow = y;
        }
    }
    EXPECT_GT(barRow, (box.top() + box.bottom()) / 2);
}

TEST_F(PutcharFixture, BlackMeansInkAndWhiteOverridesEverything) {
    doc.InkColour = rgb(0, 0, 255);
    GlyphCell g = arial(U'X', 6);
    putchar(g, pose, doc, state, canvas);
    EXPECT_GT(test::countPixels(canvas, rgb(0, 0, 255)), 50);

    canvas.fill(kBlack);
    g.Colour = rgb(0, 255, 0);
    pose.white = true;
    putchar(g, pose, doc, state, canvas);
    EXPECT_GT(test::countPixels(canvas, kWhite), 50);
    EXPECT_EQ(test::countPixels(canvas, rgb(0, 255, 0)), 0);

    canvas.fill(kWhite);
    pose.white = false;
    g.Colour = kSystemColourFlag; // a system colour also means ink
    putchar(g, pose, doc, state, canvas);
    EXPECT_GT(test::countPixels(canvas, rgb(0, 0, 255)), 50);
}

TEST_F(PutcharFixture, HalfWidthHalvesTheDrawnAdvanceHalfHeightOnlyTheHeight) {
    putchar(arial(U'M', 8), pose, doc, state, canvas);
    const QRect full = inkBox(canvas, kBlack);
    canvas.fill(kWhite);
    pose.widthPercent = 50;
    putchar(arial(U'M', 8), pose, doc, state, canvas);
    const QRect narrow = inkBox(canvas, kBlack);
    EXPECT_NEAR(narrow.width(), full.width() / 2.0, 2);
    EXPECT_NEAR(narrow.height(), full.height(), 1);
    canvas.fill(kWhite);
    pose.widthPercent = 100;
    pose.heightPercent = 50;
    putchar(arial(U'M', 8), pose, doc, state, canvas);
    const QRect low = inkBox(canvas, kBlack);
    EXPECT_NEAR(low.height(), full.height() / 2.0, 2);
    EXPECT_NEAR(low.width(), full.width(), 1);
}

TEST_F(PutcharFixture, CalibratesPerFaceAndOurEngineNeedsNoShift) {
    state.CalibratedFontName = QStringLiteral("noname");
    state.RotatedShiftRatio = 0.5;
    putchar(arial(U'a'), pose, doc, state, canvas);
    EXPECT_EQ(state.CalibratedFontName, QStringLiteral("Arial"));
    // Turned and unturned glyphs are drawn at the same place: k = 0.
    EXPECT_DOUBLE_EQ(state.RotatedShiftRatio, 0.0);
    GlyphCell times = arial(U'a');
    times.FontName = QStringLiteral("Times New Roman");
    putchar(times, pose, doc, state, canvas);
    EXPECT_EQ(state.CalibratedFontName, QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(calibrot(QStringLiteral("Times New Roman"), 1), 0.0);
}

TEST_F(PutcharFixture, ShiftMovesTheGlyphTowardItsTop) {
    // With a given k the glyph moves k x H toward its own top (up at angle 0).
    putchar(arial(U'H', 8), pose, doc, state, canvas);
    const QRect plain = inkBox(canvas, kBlack);
    canvas.fill(kWhite);
    GlyphCell g = arial(U'H', 8);
    state.CalibratedFontName = g.FontName; // keep the forced ratio
    state.RotatedShiftRatio = 0.25;
    putchar(g, pose, doc, state, canvas);
    EXPECT_EQ(inkBox(canvas, kBlack).top(), plain.top() - 20);
}

} // namespace
} // namespace kelvane
