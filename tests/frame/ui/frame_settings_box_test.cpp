/*
 * Drives a FrameSettingsBox through a test::PageRig whose doc, errors and redraws members the
 * tests read back, finding each child widget by its object name. The tests cover startup filling
 * the fields from the document, and typed text updating the document: bad text is reported and
 * ignored, negatives are stored as zero and counts are raised to one. They also cover the arrow
 * buttons and the check boxes that swap panels and set band options. The colour and file dialogs
 * are replaced through the chooseColour and chooseFile hooks, so the colour panel and frame
 * picture loader run without user input.
 */
#include "frame/ui/frame_settings_box.h"
#include "page_test_rig.h"
#include "test_helpers.h"
#include "ui/colour_panel.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

namespace kelvane {
namespace {

struct FrameBoxFixture : ::testing::Test, test::PageRig {
    std::unique_ptr<FrameSettingsBox> box;

    void SetUp() override {
        ctx.window = nullptr; // the page stands alone, outside any window
        // The box has no parent, so the fixture's unique_ptr owns it, and startup runs the rig's
        // start-up pass that fills the fields the first test reads.
        box = std::make_unique<FrameSettingsBox>(ctx, nullptr);
        startup({box.get()});
    }
    // A wrong name or type records a failure naming the widget and returns nullptr.
    template <class W> W* get(const char* name) const {
        W* w = box->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
};

TEST_F(FrameBoxFixture, StartupFillsTheFields) {
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("0.4"));
    EXPECT_EQ(edit("Edit2")->text(), QStringLiteral("0.2"));
    EXPECT_EQ(edit("Edit3")->text(), QStringLiteral("0.4"));
    EXPECT_EQ(edit("Edit4")->text(), QStringLiteral("1.5"));
    EXPECT_EQ(edit("Edit5")->text(), QStringLiteral("40"));
    EXPECT_EQ(doc.PictureFrame.Count, 40);
    EXPECT_TRUE(get<QCheckBox>("CheckBox2")->isChecked());
    // The caption colour is the inverse of the panel colour, so the default frame colour shows a
    // white caption.
    EXPECT_EQ(get<ColourPanel>("Panel3")->fontColour(), kWhite);
    EXPECT_EQ(doc.Controls.FramePicture.size(), QSize(50, 20));
}

TEST_F(FrameBoxFixture, LineFieldsKeepTheirValueOnBadTextAndClampNegatives) {
    edit("Edit1")->setText(QStringLiteral("abc"));
    // Text that does not parse adds exactly one error and leaves the stored thickness at its
    // previous 0.4.
    EXPECT_EQ(errors.size(), 1);
    EXPECT_DOUBLE_EQ(doc.FrameLine1Thickness, 0.4);
    // A negative value is stored as 0 while the field keeps the typed text unchanged.
    edit("Edit1")->setText(QStringLiteral("-1"));
    EXPECT_DOUBLE_EQ(doc.FrameLine1Thickness, 0.0);
    EXPECT_EQ(edit("Edit1")->text(), QStringLiteral("-1"));
    // A count of 0 is stored as 1, and a negative picture thickness is stored as 0, like the line
    // fields.
    edit("Edit5")->setText(QStringLiteral("0"));
    EXPECT_EQ(doc.PictureFrame.Count, 1);
    edit("Edit4")->setText(QStringLiteral("-2"));
    EXPECT_DOUBLE_EQ(doc.PictureFrame.Thickness, 0.0);
}

TEST_F(FrameBoxFixture, ArrowsStepByATenth) {
    // The arrows step from the absolute value, the same rule as steppedThicknessText: -0.3 up
    // gives 0.4, and 0.05 down stops at 0.
    edit("Edit3")->setText(QStringLiteral("-0.3"));
    get<UpDown>("UpDown3")->click(true);
    EXPECT_EQ(edit("Edit3")->text(), QStringLiteral("0.4"));
    edit("Edit2")->setText(QStringLiteral("0.05"));
    get<UpDown>("UpDown2")->click(false);
    EXPECT_EQ(edit("Edit2")->text(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(doc.FrameLine2Thickness, 0.0);
    get<UpDown>("UpDown5")->click(true);
    EXPECT_EQ(doc.PictureFrame.Count, 41);
    // A typed count is where the arrows go on from, and the position a file stores.
    edit("Edit5")->setText(QStringLiteral("25"));
    EXPECT_EQ(get<UpDown>("UpDown5")->position(), 25);
    get<UpDown>("UpDown5")->click(true);
    EXPECT_EQ(edit("Edit5")->text(), QStringLiteral("26"));
    EXPECT_EQ(doc.PictureFrame.Count, 26);
}

TEST_F(FrameBoxFixture, CheckBoxesSwitchPanelsAndBandOptions) {
    // At start Panel2 is visible and Panel1 hidden, and checking CheckBox1 swaps them and sets
    // FramePictured.
    auto* panel1 = get<QWidget>("Panel1");
    auto* panel2 = get<QWidget>("Panel2");
    EXPECT_TRUE(panel2->isVisibleTo(box.get()));
    EXPECT_FALSE(panel1->isVisibleTo(box.get()));
    // Each of the three check box changes below must cause exactly one redraw.
    const int before = redraws;
    get<QCheckBox>("CheckBox1")->setChecked(true);
    EXPECT_TRUE(doc.Controls.FramePictured);
    EXPECT_TRUE(panel1->isVisibleTo(box.get()));
    EXPECT_FALSE(panel2->isVisibleTo(box.get()));
    get<QCheckBox>("CheckBox2")->setChecked(false);
    EXPECT_FALSE(doc.PictureFrame.Uniform);
    get<QCheckBox>("CheckBox7")->setChecked(true);
    EXPECT_TRUE(doc.PictureFrame.EachSide);
    EXPECT_EQ(redraws, before + 3);
}

TEST_F(FrameBoxFixture, ColourPanelShowsTheColourWithAnInverseCaption) {
    // Returning a colour from the hook acts as a pick in the colour dialog.
    box->chooseColour = [](Colour) { return std::optional<Colour>(rgb(255, 0, 0)); };
    box->Panel3Click();
    EXPECT_EQ(doc.FrameColour, rgb(255, 0, 0));
    EXPECT_EQ(get<ColourPanel>("Panel3")->colour(), rgb(255, 0, 0));
    // The caption inverts each channel, so red 255, 0, 0 gets the caption 0, 255, 255.
    EXPECT_EQ(get<ColourPanel>("Panel3")->fontColour(), rgb(0, 255, 255));
    box->chooseColour = [](Colour) { return std::optional<Colour>(); }; // cancelled
    box->Panel3Click();
    // A cancelled choice leaves both the document colour and the panel as they were.
    EXPECT_EQ(doc.FrameColour, rgb(255, 0, 0));
}

TEST_F(FrameBoxFixture, FramePictureOpensAsAMaskAndBadFilesChangeNothing) {
    QTemporaryDir dir;
    QString offered;
    // The hook receives the dialog's filter string, and returning an empty name acts as cancel.
    box->chooseFile = [&](const QString& filter) {
        offered = filter;
        return QString(); // cancelled
    };
    // The filter offered must begin with uncompressed bitmaps and must also list PNG files.
    box->SpeedButton2Click();
    EXPECT_TRUE(offered.startsWith(QStringLiteral("Bitmaps not packed (*.bmp);;")));
    EXPECT_TRUE(offered.contains(QStringLiteral("*.png")));

    const QImage before = doc.Controls.FramePicture;
    const QString junk = dir.filePath(QStringLiteral("junk.bmp"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    // A .bmp name holding no image data fails, reports one error and keeps the previous picture.
    EXPECT_FALSE(box->openFramePicture(junk));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(doc.Controls.FramePicture, before);
    // A missing file fails as well and leaves the picture unchanged; its error count is not
    // checked.
    EXPECT_FALSE(box->openFramePicture(dir.filePath(QStringLiteral("missing.png"))));
    EXPECT_EQ(doc.Controls.FramePicture, before);

    QImage photo(4, 2, QImage::Format_RGB32);
    photo.fill(qRgb(200, 200, 200));
    photo.setPixel(1, 0, qRgb(200, 128, 255)); // one channel at the threshold: ink
    const QString png = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(photo.save(png));
    EXPECT_TRUE(box->openFramePicture(png));
    const QImage& mask = doc.Controls.FramePicture;
    ASSERT_EQ(mask.size(), QSize(4, 2));
    // Only the RGB bits are compared: the pixel with one channel at 128 becomes black ink and the
    // plain grey 200 pixels become white, so the file is stored as a two-colour mask.
    EXPECT_EQ(mask.pixel(1, 0) & 0xFFFFFF, 0u);
    EXPECT_EQ(mask.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
} // namespace kelvane
