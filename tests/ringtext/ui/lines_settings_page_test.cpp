// "Lines settings": each control's handler, the row choice and changel, the underline
// picture, and the options of all rows.
#include "contour/contour_path.h"
#include "page_test_rig.h"
#include "ringtext/separators.h"
#include "ringtext/ui/lines_settings_page.h"
#include "test_helpers.h"
#include "ui/colour_panel.h"
#include "ui/design_context.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace kelvane {
namespace {

// Builds the settings page alone from a freshly reset startup document; its tests read and change
// the row at doc.CurrentRingRow.
struct LinesSettings : ::testing::Test, test::PageRig {
    LinesSettingsPage* page = nullptr;

    // The page's controls, found by the object names the parameter file knows them by.
    QGroupBox* rowBox = nullptr;
    QLineEdit *headYield = nullptr, *footYield = nullptr, *offsetPercent = nullptr;
    QLineEdit *charWidth = nullptr, *charHeight = nullptr, *thickness = nullptr;
    QLineEdit *pictureCount = nullptr, *separatorGlyph = nullptr, *charSpacing = nullptr;
    UpDown *headYieldArrows = nullptr, *thicknessArrows = nullptr, *charWidthArrows = nullptr;
    UpDown *separatorArrows = nullptr, *nextPrevLine = nullptr, *charSpacingArrows = nullptr;
    QComboBox* alignment = nullptr;
    QCheckBox *inversion = nullptr, *pictured = nullptr, *toEachSide = nullptr;
    QCheckBox *autoStretch = nullptr, *autoDistribution = nullptr, *minimalSpace = nullptr;
    QCheckBox *splitToSides = nullptr, *separatorsInCorners = nullptr;
    QCheckBox* quotationMarks = nullptr;
    ColourPanel* underlineColour = nullptr;
    QToolButton* loadPicture = nullptr;
    QLabel *picturePreview = nullptr, *charSpacingLabel = nullptr;

    void SetUp() override {
        resetToStartup(doc, QImage());
        page = new LinesSettingsPage(ctx, &window);
        startup({page});
        // Redraws made during startup are discarded, so every count in a test starts from zero.
        redraws = 0;
        find(rowBox, "GroupBox3");
        find(headYield, "LabeledEdit1");
        find(footYield, "LabeledEdit2");
        find(offsetPercent, "LabeledEdit3");
        find(charWidth, "LabeledEdit4");
        find(thickness, "LabeledEdit5");
        find(charHeight, "LabeledEdit6");
        find(pictureCount, "LabeledEdit7");
        find(separatorGlyph, "LabeledEdit8");
        find(charSpacing, "Edit10");
        find(charSpacingArrows, "UpDown10");
        find(headYieldArrows, "UpDown11");
        find(thicknessArrows, "UpDown15");
        find(charWidthArrows, "UpDown18");
        find(separatorArrows, "UpDown20");
        find(nextPrevLine, "UpDown21");
        find(alignment, "ComboBox1");
        find(minimalSpace, "CheckBox3");
        find(autoDistribution, "CheckBox4");
        find(inversion, "CheckBox5");
        find(pictured, "CheckBox6");
        find(toEachSide, "CheckBox8");
        find(autoStretch, "CheckBox9");
        find(splitToSides, "CheckBox10");
        find(separatorsInCorners, "CheckBox11");
        find(quotationMarks, "CheckBox14");
        find(underlineColour, "Panel4");
        find(loadPicture, "SpeedButton14");
        find(picturePreview, "Image1");
        find(charSpacingLabel, "Label15");
    }
    // ASSERT needs a void function, hence the out-parameter. A failure returns from find only, and
    // SetUp goes on to look up the rest.
    template <class W> void find(W*& w, const char* name) {
        w = page->findChild<W*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
    }
    // RingLines is indexed by the row number itself, as the tests use it: row 3 is RingLines[3].
    RingLine& current() { return doc.RingLines[doc.CurrentRingRow]; }
    // isHidden reflects the widget's own show or hide state, whereas isVisible would be false for
    // every child of a window that was never shown.
    static bool shown(const QWidget* w) { return !w->isHidden(); }
};

// At startup the spacing field is hidden because AutoDistribution is on, and the load button is
// hidden because row 1 has no pictured underline.
TEST_F(LinesSettings, StartUpShowsRowOne) {
    EXPECT_EQ(rowBox->title(), "Line 1");
    EXPECT_EQ(headYield->text(), "0.2");
    EXPECT_EQ(footYield->text(), "0.1");
    EXPECT_EQ(charWidth->text(), "100");
    EXPECT_EQ(pictureCount->text(), "40");
    EXPECT_EQ(charSpacing->text(), "0.2");
    EXPECT_EQ(separatorGlyph->text(), separatorLook(1).text);
    // At row 1 the row arrows stand at position 50.
    EXPECT_EQ(nextPrevLine->position(), 50);
    EXPECT_TRUE(doc.AutoDistribution);
    EXPECT_FALSE(shown(charSpacing));
    EXPECT_FALSE(shown(loadPicture));
}

TEST_F(LinesSettings, FieldsStoreIntoTheCurrentRowWithTheirCorrections) {
    // Each case holds the field, the text typed into it, a getter for the stored value and the
    // value expected after correction.
    struct Case {
        QLineEdit* edit;
        const char* text;
        std::function<double()> stored;
        double expected;
    };
    // The corrections expected are: width 0 becomes 1, height -5 becomes 1, thickness -2 becomes 0
    // and picture count 0 becomes 1. A negative head yield and an offset of 150 are kept as typed.
    const std::vector<Case> cases = {
        {headYield, "-1.5", [&] { return current().HeadYield; }, -1.5},
        {footYield, "0.7", [&] { return current().FootYield; }, 0.7},
        {offsetPercent, "150", [&] { return double(current().OffsetPercent); }, 150},
        {charWidth, "0", [&] { return double(current().CharWidthPercent); }, 1},
        {charHeight, "-5", [&] { return double(current().CharHeightPercent); }, 1},
        {thickness, "-2", [&] { return current().UnderlineThickness; }, 0},
        {pictureCount, "0", [&] { return double(current().UnderlinePictureCount); }, 1},
    };
    for (const Case& c : cases) {
        const int before = redraws;
        c.edit->setText(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(c.stored(), c.expected) << c.edit->objectName().toStdString();
        // Each accepted value must cause exactly one redraw.
        EXPECT_EQ(redraws, before + 1);
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LinesSettings, TextThatIsNoNumberShowsAnErrorAndKeepsTheValue) {
    // "1,5x" is no number: it adds one error, keeps 0.2 and causes no redraw.
    headYield->setText("1,5x");
    EXPECT_EQ(errors.size(), 1);
    EXPECT_DOUBLE_EQ(current().HeadYield, 0.2);
    EXPECT_EQ(redraws, 0);
}

TEST_F(LinesSettings, NextPrevLineStaysWithinRowsOneToFifty) {
    // Up from row 1 stays at row 1, and down moves to the next row. The fields are refilled from
    // row 2, whose head yield is 0.
    nextPrevLine->click(true); // up from row 1
    EXPECT_EQ(doc.CurrentRingRow, 1);
    nextPrevLine->click(false);
    EXPECT_EQ(doc.CurrentRingRow, 2);
    EXPECT_EQ(rowBox->title(), "Line 2");
    EXPECT_EQ(headYield->text(), "0"); // row 2 has no head yield
    // Sixty down clicks stop at row 50.
    for (int i = 0; i < 60; ++i)
        nextPrevLine->click(false);
    EXPECT_EQ(doc.CurrentRingRow, 50);
}

TEST_F(LinesSettings, ChangelShowsARowWithoutChangingIt) {
    // Builds a row with values beyond what the arrows reach. changel must show them as they are
    // and write nothing back to the row.
    RingLine r;
    r.SeparatorKind = 9;
    r.UnderlineThickness = 0.35;
    r.UnderlinePictureCount = 1500; // more than the arrows reach
    r.UnderlineUniform = false;
    r.UnderlineEachSide = true;
    r.CharWidthPercent = 80;
    r.CharHeightPercent = 120;
    r.Alignment = 2;
    r.HeadYield = -0.5;
    r.FootYield = 0.25;
    r.UnderlinePictured = true;
    r.Inverted = true;
    r.OffsetPercent = -250; // typed beyond the arrows' -100..100
    r.UnderlineColour = 0x00FF00;
    doc.RingLines[3] = r;
    doc.CurrentRingRow = 3;
    page->changel();
    const RingLine& after = doc.RingLines[3];
    EXPECT_EQ(after.OffsetPercent, -250);
    EXPECT_EQ(after.UnderlinePictureCount, 1500);
    EXPECT_EQ(after.SeparatorKind, 9);
    EXPECT_EQ(after.Alignment, 2);
    EXPECT_DOUBLE_EQ(after.HeadYield, -0.5);
    EXPECT_TRUE(after.Inverted && after.UnderlinePictured && after.UnderlineEachSide);
    EXPECT_FALSE(after.UnderlineUniform);
    EXPECT_EQ(offsetPercent->text(), "-250");
    EXPECT_EQ(alignment->currentIndex(), 2);
    EXPECT_EQ(separatorGlyph->text(), separatorLook(9).text);
    EXPECT_EQ(underlineColour->colour(), 0x00FF00u);
    // The load button shows because this row's underline is pictured.
    EXPECT_TRUE(shown(loadPicture));
}

TEST_F(LinesSettings, DecimalArrowsStepTheirFields) {
    // The head yield steps by 0.1. The second click must show exactly "0", and the third goes
    // below zero to -0.1.
    headYieldArrows->click(false); // 0.2 -> 0.1
    headYieldArrows->click(false); // -> 0, not a rounding residue
    EXPECT_EQ(headYield->text(), "0");
    EXPECT_DOUBLE_EQ(current().HeadYield, 0.0);
    headYieldArrows->click(false);
    EXPECT_DOUBLE_EQ(current().HeadYield, -0.1);
    // The thickness rises from 0 to 0.1, and the width steps by whole units from 100 to 99.
    thicknessArrows->click(true);
    EXPECT_DOUBLE_EQ(current().UnderlineThickness, 0.1);
    charWidthArrows->click(false);
    EXPECT_EQ(current().CharWidthPercent, 99);
}

TEST_F(LinesSettings, AlignmentSeparatorAndInversion) {
    // setCurrentIndex does not emit activated, so the user's signal is emitted by hand.
    alignment->setCurrentIndex(1);
    emit alignment->activated(1);
    EXPECT_EQ(current().Alignment, 1);
    // The separator kind goes from 1 to 2, and the glyph field shows separatorLook(2).
    separatorArrows->click(true);
    EXPECT_EQ(current().SeparatorKind, 2);
    EXPECT_EQ(separatorGlyph->text(), separatorLook(2).text);
    inversion->setChecked(true);
    EXPECT_TRUE(current().Inverted);
}

TEST_F(LinesSettings, AWhiteUnderlineShowsItsCaptionInBlack) {
    // The chooseColour hook stands in for the colour dialog. A white underline gets a black
    // caption on its panel, and a nullopt answer, meaning cancel, changes nothing.
    page->chooseColour = [](Colour) -> std::optional<Colour> { return kWhite; };
    page->Panel4Click();
    EXPECT_EQ(current().UnderlineColour, kWhite);
    EXPECT_EQ(underlineColour->fontColour(), kBlack);
    page->chooseColour = [](Colour) -> std::optional<Colour> { return std::nullopt; };
    page->Panel4Click(); // cancelled: nothing changes
    EXPECT_EQ(current().UnderlineColour, kWhite);
}

TEST_F(LinesSettings, PicturedUnderlineControlsFollowTheBox) {
    // Checking the box shows the count, the load button and the preview. With the startup shape,
    // the per-side options stay hidden.
    pictured->setChecked(true);
    EXPECT_TRUE(current().UnderlinePictured);
    EXPECT_TRUE(shown(pictureCount) && shown(loadPicture) && shown(picturePreview));
    EXPECT_FALSE(shown(toEachSide)); // a circle: the band options stay hidden
    // The box is unchecked first so that checking it again, after ShapeKind changes, is a real
    // change; setChecked(true) on a box that is already checked emits no toggled signal.
    pictured->setChecked(false);
    doc.ShapeKind = kShapeRectangle;
    pictured->setChecked(true);
    EXPECT_TRUE(shown(toEachSide) && shown(autoStretch));
    toEachSide->setChecked(true);
    autoStretch->setChecked(false);
    EXPECT_TRUE(current().UnderlineEachSide);
    EXPECT_FALSE(current().UnderlineUniform);
}

TEST_F(LinesSettings, LoadTakesAnyPictureAndRefusesAnUnreadableOne) {
    QTemporaryDir dir;
    // A 30 × 10 white picture with a dark stripe over x 0..9 on row 5, saved at the highest JPEG
    // quality to keep compression artefacts small.
    QImage photo(30, 10, QImage::Format_RGB32);
    photo.fill(Qt::white);
    for (int x = 0; x < 10; ++x)
        photo.setPixel(x, 5, qRgb(40, 40, 40));
    const QString jpeg = dir.filePath("under.jpg");
    ASSERT_TRUE(photo.save(jpeg, "JPEG", 100));
    EXPECT_TRUE(page->loadUnderlinePicture(jpeg));
    // The loaded picture is read from UnderlinePictures[1] while row 1 is current. It must keep
    // its size and become one-bit, with the stripe pixel (5,5) and the paper pixel (20,5) holding
    // different indices.
    const QImage& taken = doc.UnderlinePictures[1];
    EXPECT_EQ(taken.size(), QSize(30, 10));
    EXPECT_EQ(taken.format(), QImage::Format_Mono);
    EXPECT_NE(taken.pixelIndex(5, 5), taken.pixelIndex(20, 5)); // ink and paper
    EXPECT_EQ(redraws, 1);

    // A file that carries a .png name but holds no image is refused with an error and leaves the
    // stored picture as it was. A missing file adds a second error, and neither causes a redraw.
    const QString junk = dir.filePath("junk.png");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    const QImage before = doc.UnderlinePictures[1];
    EXPECT_FALSE(page->loadUnderlinePicture(junk));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_EQ(doc.UnderlinePictures[1], before);
    EXPECT_FALSE(page->loadUnderlinePicture(dir.filePath("missing.bmp")));
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(redraws, 1);
}

TEST_F(LinesSettings, AutoDistributionHidesTheSpacingField) {
    // Turning automatic distribution off shows the spacing field, its label and its arrows.
    autoDistribution->setChecked(false);
    EXPECT_FALSE(doc.AutoDistribution);
    EXPECT_TRUE(shown(charSpacing) && shown(charSpacingLabel) && shown(charSpacingArrows));
    // A negative spacing is stored as 0; from 0.3, the up arrow gives 0.4.
    charSpacing->setText("-1");
    EXPECT_DOUBLE_EQ(doc.RingCharSpacing, 0.0);
    charSpacing->setText("0.3");
    charSpacingArrows->click(true);
    EXPECT_DOUBLE_EQ(doc.RingCharSpacing, 0.4);
    // Turning it back on hides the field again; each of the other three boxes sets its own
    // document flag.
    autoDistribution->setChecked(true);
    EXPECT_FALSE(shown(charSpacing));
    minimalSpace->setChecked(true);
    splitToSides->setChecked(true);
    separatorsInCorners->setChecked(true);
    EXPECT_TRUE(doc.MinimalSpace && doc.SplitToSides && doc.Controls.SeparatorsInCorners);
}

TEST_F(LinesSettings, QuotationMarksConvertAllThreeEditorsAndUncheckingKeepsThem) {
    // The text is written straight into each document through a cursor, not typed into an editor.
    for (QTextDocument* d : {doc.TopLines.get(), doc.BottomLines.get(), doc.CentreLines.get()})
        QTextCursor(d).insertText(QStringLiteral("a\"b\" \"c\""));
    // Checking the box converts the quotes in all three texts; unchecking it leaves them
    // converted.
    quotationMarks->setChecked(true);
    EXPECT_TRUE(doc.Controls.QuotationMarks);
    for (QTextDocument* d : {doc.TopLines.get(), doc.BottomLines.get(), doc.CentreLines.get()})
        EXPECT_EQ(d->toPlainText(), QStringLiteral("a«b» «c»"));
    quotationMarks->setChecked(false);
    EXPECT_FALSE(doc.Controls.QuotationMarks);
    EXPECT_EQ(doc.TopLines->toPlainText(), QStringLiteral("a«b» «c»"));
}

} // namespace
} // namespace kelvane
