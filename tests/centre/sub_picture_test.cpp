#include "centre/centre_pictures.h"
#include "test_helpers.h"

namespace kelvane {
namespace {

// The default circle at 10 px/mm, nothing drawn inside, with a 64 x 32 grey photograph
// loaded as the sub-picture.
struct SubPictureRig {
    SealDocument doc;
    RenderState state;
    Canvas target{400, 400, false};

    explicit SubPictureRig(QRgb grey = qRgb(100, 100, 100)) {
        resetToStartup(doc, QImage(4, 4, QImage::Format_Mono));
        doc.ContourInnerRadius = 19.0;
        QImage photo(64, 32, QImage::Format_RGB32);
        photo.fill(grey);
        doc.Controls.SubPicture = photo;
        doc.Controls.UseSubPicture = true;
        target.fill(kNearWhite);
        state.TargetSize = 400;
        state.TargetCentreX = state.TargetCentreY = 200;
    }
    QRect draw() {
        putsubpicture(doc, state, target);
        return test::drawnArea(target, kNearWhite);
    }
};

TEST(Putsubpicture, DrawsOnlyWhenSwitchedOnAndLoaded) {
    SubPictureRig off;
    off.doc.Controls.UseSubPicture = false;
    EXPECT_TRUE(off.draw().isNull());
    SubPictureRig empty;
    empty.doc.Controls.SubPicture = QImage();
    EXPECT_TRUE(empty.draw().isNull());
}

// The box is the free centre (380 px) times the size track bars, whatever the picture's
// own proportions; the displacement moves it in millimetres.
TEST(Putsubpicture, SizedOnTheFreeCentreAndDisplaced) {
    struct Case {
        int xPercent, yPercent;
        double dx, dy;
        QRect expected;
    } cases[] = {
        {100, 100, 0, 0, QRect(10, 10, 380, 380)},
        {50, 25, 0, 0, QRect(105, 153, 190, 95)},  // 200 - 95, 200 - 95 div 2
        {50, 25, 2, -1, QRect(125, 143, 190, 95)}, // 2 mm right, 1 mm up
        {200, 200, 0, 0, QRect(0, 0, 400, 400)},   // clipped to the target
    };
    for (const Case& c : cases) {
        SubPictureRig rig;
        rig.doc.Controls.SubPictureWidthPercent = c.xPercent;
        rig.doc.Controls.SubPictureHeightPercent = c.yPercent;
        rig.doc.SubPictureOffsetX = c.dx;
        rig.doc.SubPictureOffsetY = c.dy;
        EXPECT_EQ(rig.draw(), c.expected) << c.xPercent << " " << c.yPercent;
    }
}

// Preview and full resolution show the same layout: the box scales with the target.
TEST(Putsubpicture, KeepsItsPlaceAcrossTargetSizes) {
    SubPictureRig rig;
    rig.doc.Controls.SubPictureWidthPercent = 50;
    rig.doc.SubPictureOffsetX = 4;
    rig.target = Canvas(2000, 2000, false);
    rig.target.fill(kNearWhite);
    rig.state.TargetSize = 2000;
    rig.state.TargetCentreX = rig.state.TargetCentreY = 1000;
    EXPECT_EQ(rig.draw(), QRect(725, 50, 950, 1900));
}

// Threshold 255 - brightness, as a centre picture opened with that brightness.
TEST(Putsubpicture, MadeOneColourByTheBrightnessInTheInkColour) {
    SubPictureRig light(qRgb(150, 150, 150));
    light.doc.Controls.Brightness = 127; // threshold 128: grey 150 is paper
    EXPECT_TRUE(light.draw().isNull());

    SubPictureRig dark(qRgb(150, 150, 150));
    dark.doc.Controls.Brightness = 50; // threshold 205: grey 150 is ink
    dark.doc.InkColour = rgb(0, 0, 180);
    dark.draw();
    EXPECT_EQ(dark.target.pixel(200, 200), rgb(0, 0, 180) & kNearWhite);
}

// The mask is kept between drawings; a new brightness or an edited picture must not
// draw the old one.
TEST(Putsubpicture, FollowsBrightnessAndPictureChangesBetweenDrawings) {
    SubPictureRig rig(qRgb(150, 150, 150));
    EXPECT_TRUE(rig.draw().isNull());
    rig.doc.Controls.Brightness = 50;
    EXPECT_FALSE(rig.draw().isNull());

    rig.target.fill(kNearWhite);
    rig.doc.Controls.SubPicture.fill(qRgb(250, 250, 250)); // edited in place: new cache key
    EXPECT_TRUE(rig.draw().isNull());
}

} // namespace
} // namespace kelvane
