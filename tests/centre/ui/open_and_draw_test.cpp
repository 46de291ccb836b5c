// From "Open" to the drawing: pictures opened through the controls reach the seal as
// their one-colour masks.
#include "app/render_pipeline.h"
#include "centre/centre_pictures.h"
#include "centre/ui/centre_picture_box.h"
#include "test_helpers.h"
#include "ui/design_context.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QTemporaryDir>

namespace kelvane {
namespace {

TEST(OpenAndDraw, BitmapAsPictureOneJpegAsPictureTwo) {
    SealDocument doc;
    RenderState state;
    Canvas raster(10, 10);
    DesignContext ctx(doc, state, raster, QString(), nullptr);
    QStringList errors;
    ctx.showr = [] {};
    ctx.showError = [&](const QString& s) { errors << s; };
    resetToStartup(doc, QImage(8, 8, QImage::Format_Mono));
    CentrePictureBox box(ctx, nullptr);
    QTemporaryDir dir;

    // Picture 1: a bitmap, black cross on white.
    QImage cross(21, 21, QImage::Format_RGB32);
    cross.fill(Qt::white);
    for (int i = 0; i < 21; ++i) {
        cross.setPixel(10, i, qRgb(0, 0, 0));
        cross.setPixel(i, 10, qRgb(0, 0, 0));
    }
    ASSERT_TRUE(cross.save(dir.filePath("cross.bmp")));
    ASSERT_TRUE(box.openPictureFile(dir.filePath("cross.bmp")));
    EXPECT_EQ(doc.CentrePictures[1].Bitmap.pixelIndex(10, 3), 0);
    EXPECT_EQ(doc.CentrePictures[1].Bitmap.pixelIndex(3, 3), 1);

    // Picture 2: a photograph, dark on the left, light on the right.
    QImage photo(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x)
            photo.setPixel(x, y, x < 150 ? qRgb(40, 60, 50) : qRgb(230, 225, 235));
    ASSERT_TRUE(photo.save(dir.filePath("photo.jpg"), "JPG", 90));
    box.findChild<UpDown*>("UpDown32")->click(false); // picture 2
    ASSERT_TRUE(box.openPictureFile(dir.filePath("photo.jpg")));
    box.findChild<QCheckBox*>("CheckBox12")->setChecked(true);
    box.findChild<UpDown*>("UpDown32")->click(true); // back to picture 1: hide it
    box.findChild<QCheckBox*>("CheckBox12")->setChecked(false);
    EXPECT_TRUE(errors.isEmpty());

    Canvas target(400, 400);
    ASSERT_TRUE(preview(doc, state, target, PreviewOptions{false, true}));
    // Auto size 90 % of the free centre: the left half of the box is ink, the right paper.
    const int side = freeCentreSide(doc, state) * 90 / 100;
    ASSERT_GT(side, 100);
    const int quarter = side / 4;
    EXPECT_EQ(target.pixel(200 - quarter, 200), 0u);
    EXPECT_EQ(target.pixel(200 + quarter, 200), kWhite);
}

} // namespace
} // namespace kelvane
