/*
 * Tests the centre-picture and sub-picture control boxes by driving their widgets, found by object
 * name, the way a user would. Each test then checks what lands in the SealDocument, how many
 * redraws were requested and which errors were reported. A shared rig holds a start-up document,
 * render state, a small raster and a DesignContext whose showr and showError callbacks are swapped
 * for a counter and a list. File and colour dialogs are bypassed by assigning the chooseFile and
 * chooseColour members, and files are read from a temporary directory. The picture picker counts
 * downward: position 5 is picture 1 and position 4 is picture 2.
 */
#include "centre/ui/centre_page.h"
#include "centre/ui/centre_picture_box.h"
#include "centre/ui/sub_picture_box.h"
#include "test_helpers.h"
#include "ui/colour_panel.h"
#include "ui/design_context.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>

namespace kelvane {
namespace {

// A document in its start-up state with a context that counts redraw requests and
// records error boxes.
struct BoxRig {
    SealDocument doc;
    RenderState state;
    Canvas raster{10, 10};
    // Members are built in declaration order, so doc, state and raster exist before ctx is built
    // from them.
    DesignContext ctx{doc, state, raster, QString(), nullptr};
    int redraws = 0;
    QStringList errors;
    // Files written by file() live here and go away with the rig.
    QTemporaryDir dir;

    BoxRig() {
        QImage sample(8, 8, QImage::Format_Mono);
        sample.fill(0);
        resetToStartup(doc, sample);
        // The callbacks are set after construction: every showr call adds one redraw, and every
        // showError call keeps its text.
        ctx.showr = [this] { ++redraws; };
        ctx.showError = [this](const QString& s) { errors << s; };
    }
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // A widget that is not found is recorded as a non-fatal failure with its name, and the pointer
    // comes back as found.
    template <typename T> static T* child(QWidget& w, const char* name) {
        T* c = w.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

struct PictureBoxRig : BoxRig {
    // A derived member is built after the BoxRig base, so the box sees a document already reset to
    // start-up.
    CentrePictureBox box{ctx, nullptr};
    QCheckBox* shown = child<QCheckBox>(box, "CheckBox12");
    QCheckBox* autoSize = child<QCheckBox>(box, "CheckBox13");
    QLineEdit* width = child<QLineEdit>(box, "LabeledEdit11");
    QLineEdit* height = child<QLineEdit>(box, "LabeledEdit12");
    QLineEdit* onX = child<QLineEdit>(box, "LabeledEdit15");
    QLineEdit* onY = child<QLineEdit>(box, "LabeledEdit14");
    UpDown* picker = child<UpDown>(box, "UpDown32");
    ColourPanel* colour = child<ColourPanel>(box, "Panel5");
    QSlider* brightness = child<QSlider>(box, "TrackBar1");
    // Moves the picker to picture n by clicks, as the user does.
    void pick(int n) {
        // Picture n sits at picker position 6 - n. click(false) lowers the position, which moves
        // to a higher picture number, and click(true) raises it.
        while (6 - picker->position() < n)
            picker->click(false);
        while (6 - picker->position() > n)
            picker->click(true);
    }
};

TEST(CentrePictureBox, StartsOnPictureOneWithTheFormsValues) {
    PictureBoxRig rig;
    EXPECT_EQ(rig.picker->position(), 5);
    // Before any switch the label reads "in the center", and after a switch it reads "in center"
    // (see the checks on pick). Both texts are pinned.
    EXPECT_EQ(rig.shown->text(), QStringLiteral("Picture 1 in the center"));
    EXPECT_TRUE(rig.shown->isChecked());
    EXPECT_TRUE(rig.autoSize->isChecked());
    EXPECT_EQ(rig.width->text(), QStringLiteral("90"));
    EXPECT_EQ(rig.onX->text(), QStringLiteral("0"));
    EXPECT_EQ(rig.brightness->value(), 127);
    EXPECT_EQ(rig.redraws, 0);
}

TEST(CentrePictureBox, SwitchingShowsPictureTwoAndLeavesPictureOne) {
    PictureBoxRig rig;
    // two is a reference into the document, so the edits made after the switch can be checked on
    // it directly.
    CentrePicture& two = rig.doc.CentrePictures[2];
    two.WidthPercent = 40;
    two.HeightPercent = 70;
    two.OffsetX = 1.5;
    two.OffsetY = -2;
    two.AutoSize = false;
    two.Colour = rgb(255, 0, 0);
    rig.pick(2);
    EXPECT_EQ(rig.picker->position(), 4);
    EXPECT_EQ(rig.doc.CurrentCentrePicture, 2);
    EXPECT_EQ(rig.shown->text(), QStringLiteral("Picture 2 in center"));
    EXPECT_FALSE(rig.shown->isChecked());
    EXPECT_FALSE(rig.autoSize->isChecked());
    EXPECT_EQ(rig.width->text(), QStringLiteral("40"));
    EXPECT_EQ(rig.height->text(), QStringLiteral("70"));
    EXPECT_EQ(rig.onX->text(), QStringLiteral("1.5"));
    EXPECT_EQ(rig.onY->text(), QStringLiteral("-2"));
    EXPECT_EQ(rig.colour->colour(), rgb(255, 0, 0));
    // The font colour is each channel taken from 255: red (255,0,0) gives (0,255,255).
    EXPECT_EQ(rig.colour->fontColour(), rgb(0, 255, 255));
    // Picture 2 is not shown: its controls hide with the check box.
    EXPECT_FALSE(rig.width->isVisibleTo(&rig.box));

    // Edits now go to picture 2 only.
    rig.shown->setChecked(true);
    // Typing stores into the picture the picker is on, now picture 2, and leaves picture 1
    // untouched.
    rig.width->setText(QStringLiteral("55"));
    EXPECT_TRUE(rig.width->isVisibleTo(&rig.box));
    EXPECT_EQ(two.WidthPercent, 55);
    EXPECT_TRUE(two.Shown);
    // Picture 1 still holds its start-up values: shown, auto-sized, 90 by 90 per cent, no offset,
    // colour 0.
    const CentrePicture& one = rig.doc.CentrePictures[1];
    EXPECT_TRUE(one.Shown);
    EXPECT_TRUE(one.AutoSize);
    EXPECT_EQ(one.WidthPercent, 90);
    EXPECT_EQ(one.HeightPercent, 90);
    EXPECT_EQ(one.OffsetX, 0.0);
    EXPECT_EQ(one.Colour, 0u);

    // Switching back reloads the fields from picture 1, and picture 2 keeps the 55.
    rig.pick(1);
    EXPECT_EQ(rig.shown->text(), QStringLiteral("Picture 1 in center"));
    EXPECT_EQ(rig.width->text(), QStringLiteral("90"));
    EXPECT_EQ(two.WidthPercent, 55);
}

TEST(CentrePictureBox, FieldsStoreWhatIsTypedAndRefuseNonNumbers) {
    PictureBoxRig rig;
    // Zero is stored as typed, with no clamp to a minimum.
    rig.width->setText(QStringLiteral("0")); // no range correction: draws nothing
    rig.onY->setText(QStringLiteral("2.5"));
    EXPECT_EQ(rig.doc.CentrePictures[1].WidthPercent, 0);
    EXPECT_EQ(rig.doc.CentrePictures[1].OffsetY, 2.5);
    // Every text that does not parse reports one error. Neither such text stores a value or adds
    // to the redraw count.
    const int redraws = rig.redraws;
    rig.height->setText(QStringLiteral("abc"));
    rig.onX->setText(QStringLiteral("1,2,3"));
    EXPECT_EQ(rig.errors.size(), 2);
    EXPECT_EQ(rig.doc.CentrePictures[1].HeightPercent, 90);
    EXPECT_EQ(rig.doc.CentrePictures[1].OffsetX, 0.0);
    EXPECT_EQ(rig.redraws, redraws);
}

TEST(CentrePictureBox, ArrowsStepTheShownValues) {
    PictureBoxRig rig;
    // Each click of UpDown31 steps the X offset by 0.1 mm. Three up and three down must return the
    // shown text to exactly "0".
    UpDown* x = BoxRig::child<UpDown>(rig.box, "UpDown31");
    for (int i = 0; i < 3; ++i)
        x->click(true);
    EXPECT_EQ(rig.onX->text(), QStringLiteral("0.3"));
    for (int i = 0; i < 3; ++i)
        x->click(false);
    EXPECT_EQ(rig.onX->text(), QStringLiteral("0")); // not a residue like -2.8E-17
    EXPECT_EQ(rig.doc.CentrePictures[1].OffsetX, 0.0);

    // The percentage arrows step from the value the field shows, also after a switch.
    rig.doc.CentrePictures[3].WidthPercent = 10;
    rig.pick(3);
    BoxRig::child<UpDown>(rig.box, "UpDown27")->click(true);
    EXPECT_EQ(rig.width->text(), QStringLiteral("11"));
    EXPECT_EQ(rig.doc.CentrePictures[3].WidthPercent, 11);
}

TEST(CentrePictureBox, ChosenColourGoesToTheCurrentPicture) {
    PictureBoxRig rig;
    // An empty optional stands for a cancelled chooser and leaves the colour as it was. The font
    // colour (255,127,255) is the inverse of (0,128,0).
    rig.box.chooseColour = [](Colour) { return std::optional<Colour>(rgb(0, 128, 0)); };
    rig.box.Panel5Click();
    EXPECT_EQ(rig.doc.CentrePictures[1].Colour, rgb(0, 128, 0));
    EXPECT_EQ(rig.colour->fontColour(), rgb(255, 127, 255));
    rig.box.chooseColour = [](Colour) { return std::optional<Colour>(); }; // cancelled
    rig.box.Panel5Click();
    EXPECT_EQ(rig.doc.CentrePictures[1].Colour, rgb(0, 128, 0));
}

// Brightness 127 gives threshold 128, so grey 150 becomes paper (index 1) and the 20 pixel becomes
// ink (index 0). OpenedColour records the picture's Colour at the moment of opening.
TEST(CentrePictureBox, OpenMakesTheFileOneColourAtTheBrightness) {
    PictureBoxRig rig;
    QImage photo(20, 10, QImage::Format_RGB32);
    photo.fill(qRgb(150, 150, 150));
    photo.setPixel(3, 4, qRgb(20, 20, 20));
    const QString path = rig.dir.filePath("photo.png");
    ASSERT_TRUE(photo.save(path));
    rig.doc.CentrePictures[1].Colour = rgb(9, 9, 9);
    rig.box.chooseFile = [&](const QString& filter) {
        EXPECT_TRUE(filter.startsWith(QStringLiteral("Bitmaps not packed (*.bmp);;")));
        return path;
    };
    rig.box.SpeedButton16Click();
    const CentrePicture& pic = rig.doc.CentrePictures[1];
    ASSERT_EQ(pic.Bitmap.size(), QSize(20, 10));
    EXPECT_EQ(pic.Bitmap.pixelIndex(3, 4), 0);
    EXPECT_EQ(pic.Bitmap.pixelIndex(0, 0), 1); // 150 > threshold 128
    EXPECT_EQ(pic.OpenedColour, rgb(9, 9, 9));
    EXPECT_EQ(rig.redraws, 1);

    // Brightness 50 gives threshold 205. Reopening by path skips the chooser and reads the file
    // again with the new threshold.
    rig.brightness->setValue(50); // threshold 205: the grey becomes ink
    rig.box.openPictureFile(path);
    EXPECT_EQ(rig.doc.CentrePictures[1].Bitmap.pixelIndex(0, 0), 0);
}

// An unreadable file gives one error naming it and no redraw, and leaves both the bitmap and
// OpenedColour as they were. An empty path from the chooser counts as cancel and reports nothing.
TEST(CentrePictureBox, FailedOpenChangesNothing) {
    PictureBoxRig rig;
    CentrePicture& pic = rig.doc.CentrePictures[1];
    pic.Colour = rgb(1, 2, 3);
    pic.OpenedColour = rgb(7, 7, 7);
    const QImage before = pic.Bitmap;
    const QString broken = rig.file("broken.bmp", "BM not really a bitmap");
    rig.box.chooseFile = [&](const QString&) { return broken; };
    rig.box.SpeedButton16Click();
    ASSERT_EQ(rig.errors.size(), 1);
    EXPECT_TRUE(rig.errors[0].contains(QStringLiteral("broken.bmp")));
    EXPECT_EQ(pic.Bitmap, before);
    EXPECT_EQ(pic.OpenedColour, rgb(7, 7, 7));
    EXPECT_EQ(rig.redraws, 0);

    rig.box.chooseFile = [](const QString&) { return QString(); }; // cancelled
    rig.box.SpeedButton16Click();
    EXPECT_EQ(rig.errors.size(), 1);
    EXPECT_EQ(pic.Bitmap, before);
}

TEST(CentrePage, HostsTheTextBoxAbovePictures) {
    BoxRig rig;
    CentrePage page(rig.ctx, nullptr);
    auto* text = new QWidget;
    // setTextBox makes the page the widget's Qt parent, so the page owns the widget and deletes it
    // with itself.
    page.setTextBox(text);
    EXPECT_EQ(page.textBox(), text);
    EXPECT_EQ(text->parent(), &page);
    EXPECT_NE(page.findChild<QCheckBox*>("CheckBox12"), nullptr);
}

struct SubBoxRig : BoxRig {
    SubPictureBox box{ctx, nullptr};
    QLineEdit* x = child<QLineEdit>(box, "Edit19");
    QLineEdit* y = child<QLineEdit>(box, "Edit20");
};

// Each of the six actions below requests exactly one redraw: the check box, two slider moves, the
// typed X and two arrow clicks. TrackBar6 stops at 200, so setting 400 stores 200.
TEST(SubPictureBox, ControlsKeepTheirValuesAndRequestRedraws) {
    SubBoxRig rig;
    ASSERT_NE(rig.box.findChild<QWidget*>("GroupBox7"), nullptr);
    BoxRig::child<QCheckBox>(rig.box, "CheckBox18")->setChecked(true);
    EXPECT_TRUE(rig.doc.Controls.UseSubPicture);
    BoxRig::child<QSlider>(rig.box, "TrackBar5")->setValue(150);
    BoxRig::child<QSlider>(rig.box, "TrackBar6")->setValue(400); // pinned to 200
    EXPECT_EQ(rig.doc.Controls.SubPictureWidthPercent, 150);
    EXPECT_EQ(rig.doc.Controls.SubPictureHeightPercent, 200);
    rig.x->setText(QStringLiteral("1.5"));
    EXPECT_EQ(rig.doc.SubPictureOffsetX, 1.5);
    UpDown* yArrows = BoxRig::child<UpDown>(rig.box, "UpDown43");
    // UpDown43 steps the Y offset by 0.1 mm, and going down and back up must show "0" rather than
    // a rounding residue.
    yArrows->click(false);
    EXPECT_EQ(rig.y->text(), QStringLiteral("-0.1"));
    yArrows->click(true);
    EXPECT_EQ(rig.y->text(), QStringLiteral("0"));
    EXPECT_EQ(rig.redraws, 6);
}

// A sub-picture is stored as read, at full 30 x 20 and with no threshold applied. A failed open
// returns false, reports one error and keeps the earlier picture.
TEST(SubPictureBox, OpenKeepsThePictureAsReadAndAFailureKeepsTheOldOne) {
    SubBoxRig rig;
    QImage photo(30, 20, QImage::Format_RGB32);
    photo.fill(qRgb(120, 130, 140));
    const QString jpeg = rig.dir.filePath("photo.jpg");
    ASSERT_TRUE(photo.save(jpeg));
    rig.box.chooseFile = [&](const QString&) { return jpeg; };
    rig.box.Button1Click();
    ASSERT_EQ(rig.doc.Controls.SubPicture.size(), QSize(30, 20));
    EXPECT_TRUE(rig.box.openPictureFile(jpeg));

    const QString broken = rig.file("broken.png", "\x89PNG but broken");
    EXPECT_FALSE(rig.box.openPictureFile(broken));
    EXPECT_EQ(rig.errors.size(), 1);
    EXPECT_EQ(rig.doc.Controls.SubPicture.size(), QSize(30, 20));
}

} // namespace
} // namespace kelvane
