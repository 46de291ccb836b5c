#include "centre/centre_pictures.h"
#include "test_helpers.h"

#include <QStringList>

namespace kelvane {
namespace {

// A picture of w x h pixels, all ink.
QImage solidInk(int w, int h) {
    QImage img(w, h, QImage::Format_Mono);
    img.setColor(0, 0xFF000000u);
    img.setColor(1, 0xFFFFFFFFu);
    img.fill(0);
    return img;
}

// The default circle (radius 19 mm on 40 mm) drawn at p pixels per millimetre on a
// 24-bit canvas with the near-white background, nothing drawn inside the contour yet;
// every picture hidden and all ink.
struct PictureRig {
    SealDocument doc;
    RenderState state;
    Canvas target;
    QStringList statuses;

    explicit PictureRig(int p = 10) : target(40 * p, 40 * p, false) {
        resetToStartup(doc, solidInk(10, 10));
        doc.ContourInnerRadius = 19.0;
        for (auto& pic : doc.CentrePictures)
            pic.Shown = false;
        target.fill(kNearWhite);
        state.TargetSize = 40 * p;
        state.TargetCentreX = state.TargetCentreY = 20 * p;
        state.CurrentInset = 0;
        state.StatusPrefix = QStringLiteral("Pictures: ");
        state.statusText = [this](const QString& s) { statuses << s; };
    }
    CentrePicture& picture(int i) { return doc.CentrePictures[i]; }
    void putpicture() { kelvane::putpicture(doc, state, target); }
    QRect draw() {
        putpicture();
        return test::drawnArea(target, kNearWhite);
    }
};

TEST(Putpicture, NothingShownChangesNothingAndSaysNothing) {
    PictureRig rig;
    rig.state.FullResolution = true;
    EXPECT_TRUE(rig.draw().isNull());
    EXPECT_TRUE(rig.statuses.isEmpty());
}

TEST(Putpicture, ProgressOnlyWhileDrawingAtFullResolution) {
    PictureRig rig;
    rig.picture(2).Shown = rig.picture(5).Shown = true;
    rig.state.FullResolution = true;
    rig.draw();
    EXPECT_EQ(rig.statuses, QStringList({"Pictures: 50%", "Pictures: 100%"}));

    rig.statuses.clear();
    rig.state.FullResolution = false;
    rig.draw();
    EXPECT_TRUE(rig.statuses.isEmpty());
}

TEST(Putpicture, BlackFollowsTheInkColourOtherColoursStay) {
    const Colour blue = rgb(0, 0, 200), red = rgb(255, 0, 0);
    struct Case {
        Colour pictureColour, ink, expected;
    } cases[] = {{0, blue, blue}, {0, 0, kBlack}, {red, blue, red}, {red, 0, red}};
    for (const Case& c : cases) {
        PictureRig rig;
        rig.picture(1).Shown = true;
        rig.picture(1).Colour = c.pictureColour;
        rig.doc.InkColour = c.ink;
        rig.draw();
        // The ink is ANDed onto the near-white background: the bit of value 2 drops out.
        EXPECT_EQ(rig.target.pixel(200, 200), c.expected & kNearWhite)
            << std::hex << c.pictureColour << " ink " << c.ink;
    }
}

// Paper leaves the target alone; ink is ANDed onto what is already drawn.
TEST(Putpicture, InkIsAndedOntoTheTargetPaperLeavesIt) {
    PictureRig rig;
    QImage half = solidInk(2, 1);
    half.setPixel(1, 0, 1); // right half paper
    rig.picture(1).Shown = true;
    rig.picture(1).Bitmap = half;
    rig.picture(1).Colour = rgb(0xF0, 0x0F, 0xFF);
    rig.target.fill(rgb(0x3C, 0xFF, 0x0F));
    rig.putpicture();
    EXPECT_EQ(rig.target.pixel(190, 200), rgb(0x30, 0x0F, 0x0F));
    EXPECT_EQ(rig.target.pixel(210, 200), rgb(0x3C, 0xFF, 0x0F));
}

// Auto size fills the free centre: a side of (19 - 0) x 2 mm, 90 % of it.
TEST(Putpicture, AutoSizeNinetyPercentOfTheFreeCentre) {
    for (int p : {5, 10, 25}) {
        PictureRig rig(p);
        rig.picture(1).Shown = true;
        const QRect r = rig.draw();
        EXPECT_NEAR(r.width(), 38 * p * 0.9, 1) << p;
        EXPECT_NEAR(r.height(), 38 * p * 0.9, 1) << p;
        EXPECT_NEAR(r.center().x(), 20 * p, 1);
        EXPECT_NEAR(r.center().y(), 20 * p, 1);
    }
}

TEST(Putpicture, AutoSizeShrinksWithWhatIsDrawnInside) {
    PictureRig rig;
    rig.picture(1).Shown = true;
    rig.picture(1).WidthPercent = rig.picture(1).HeightPercent = 100;
    rig.state.CurrentInset = 4; // the ring rows reach 4 mm inward
    EXPECT_EQ(freeCentreSide(rig.doc, rig.state), 300);
    EXPECT_EQ(rig.draw().width(), 300);
}

TEST(Putpicture, OffsetsMoveInMillimetres) {
    struct Case {
        double x, y;
        int dx, dy;
    } cases[] = {{0, 2, 0, 20}, {-2, 0, -20, 0}, {1.5, -0.25, 15, -2}}; // -2.5 px -> -2
    PictureRig base;
    base.picture(1).Shown = true;
    const QRect centred = base.draw();
    for (const Case& c : cases) {
        PictureRig rig;
        rig.picture(1).Shown = true;
        rig.picture(1).OffsetX = c.x;
        rig.picture(1).OffsetY = c.y;
        EXPECT_EQ(rig.draw(), centred.translated(c.dx, c.dy)) << c.x << ", " << c.y;
    }
}

TEST(Putpicture, WithoutAutoSizePercentagesOfTheBitmap) {
    PictureRig rig;
    rig.picture(1).Shown = true;
    rig.picture(1).AutoSize = false;
    rig.picture(1).Bitmap = solidInk(60, 40);
    rig.picture(1).WidthPercent = 100;
    rig.picture(1).HeightPercent = 50;
    // left = 200 - 60 div 2, top = 200 - 20 div 2
    EXPECT_EQ(rig.draw(), QRect(170, 190, 60, 20));
}

TEST(Putpicture, ZeroOrNegativePercentDrawsNothingButCounts) {
    for (int percent : {0, -50}) {
        PictureRig rig;
        rig.picture(1).Shown = true;
        rig.picture(1).WidthPercent = percent;
        rig.state.FullResolution = true;
        EXPECT_TRUE(rig.draw().isNull());
        EXPECT_EQ(rig.statuses, QStringList{"Pictures: 100%"});
    }
}

// A thin black line must survive any reduction: a target pixel covering ink is ink.
TEST(Putpicture, ShrinkingKeepsOnePixelLines) {
    QImage lines(400, 400, QImage::Format_Mono);
    lines.setColor(0, 0xFF000000u);
    lines.setColor(1, 0xFFFFFFFFu);
    lines.fill(1);
    for (int i = 0; i < 400; ++i) {
        lines.setPixel(201, i, 0); // vertical line, off the sampling grid of a 1:4 shrink
        lines.setPixel(i, 203, 0); // horizontal line
    }
    PictureRig rig;
    rig.picture(1).Shown = true;
    rig.picture(1).AutoSize = false;
    rig.picture(1).Bitmap = lines;
    rig.picture(1).WidthPercent = rig.picture(1).HeightPercent = 25; // 100 x 100 at (150, 150)
    rig.draw();
    int column = 0, row = 0;
    for (int i = 150; i < 250; ++i) {
        column += rig.target.pixel(150 + 50, i) == 0;
        row += rig.target.pixel(i, 150 + 50) == 0;
    }
    EXPECT_EQ(column, 100);
    EXPECT_EQ(row, 100);
    EXPECT_EQ(test::countPixels(rig.target, 0), 199);
}

TEST(Putpicture, EnlargingRepeatsPixels) {
    QImage checker = solidInk(2, 2);
    checker.setPixel(1, 0, 1);
    checker.setPixel(0, 1, 1);
    PictureRig rig;
    rig.picture(1).Shown = true;
    rig.picture(1).AutoSize = false;
    rig.picture(1).Bitmap = checker;
    rig.picture(1).WidthPercent = rig.picture(1).HeightPercent = 1000; // 20 x 20 at (190, 190)
    rig.draw();
    EXPECT_EQ(test::countPixels(rig.target, 0), 200);
    EXPECT_EQ(rig.target.pixel(199, 199), 0u);
    EXPECT_EQ(rig.target.pixel(200, 199), kNearWhite);
    EXPECT_EQ(rig.target.pixel(209, 209), 0u);
}

// A percentage typed without limit must not make the drawing allocate the whole
// enlarged picture: only what lands on the target is drawn.
TEST(Putpicture, HugePercentFillsTheTargetOnly) {
    PictureRig rig;
    rig.picture(1).Shown = true;
    rig.picture(1).WidthPercent = rig.picture(1).HeightPercent = 2000000000;
    rig.draw();
    EXPECT_EQ(test::countPixels(rig.target, 0), 400 * 400);
}

// Offsets have no limit either: far away means off the target, not a wrapped integer.
TEST(Putpicture, FarOffsetsDrawNothing) {
    for (double far : {1e12, -1e300}) {
        PictureRig rig;
        rig.picture(1).Shown = true;
        rig.picture(1).OffsetX = far;
        EXPECT_TRUE(rig.draw().isNull()) << far;
    }
}

TEST(Putpicture, PicturesLandOnAHighColourTargetAsItStoresThem) {
    PictureRig rig;
    rig.target = Canvas(400, 400, true);
    rig.target.fill(kNearWhite);
    rig.picture(1).Shown = true;
    rig.picture(1).Colour = rgb(0x13, 0x57, 0x9B);
    rig.draw();
    EXPECT_EQ(rig.target.pixel(200, 200), quantise565(rgb(0x13, 0x57, 0x9B)));
}

} // namespace
} // namespace kelvane
