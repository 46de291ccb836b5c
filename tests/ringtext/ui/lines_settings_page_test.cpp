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

struct LinesSettings : ::testing::Test, test::PageRig {
    LinesSettingsPage* page = nullptr;

    void SetUp() override {
        resetToStartup(doc, QImage());
        page = new LinesSettingsPage(ctx, &window);
        startup({page});
        redraws = 0;
    }
    RingLine& current() { return doc.RingLines[doc.CurrentRingRow]; }
    static bool shown(const QWidget* w) { return !w->isHidden(); }
};

TEST_F(LinesSettings, StartUpShowsRowOne) {
    EXPECT_EQ(page->GroupBox3->title(), "Line 1");
    EXPECT_EQ(page->LabeledEdit1->text(), "0.2");
    EXPECT_EQ(page->LabeledEdit2->text(), "0.1");
    EXPECT_EQ(page->LabeledEdit4->text(), "100");
    EXPECT_EQ(page->LabeledEdit7->text(), "40");
    EXPECT_EQ(page->Edit10->text(), "0.2");
    EXPECT_EQ(page->LabeledEdit8->text(), separatorLook(1).text);
    EXPECT_EQ(page->UpDown21->position(), 50);
    EXPECT_TRUE(doc.AutoDistribution);
    EXPECT_FALSE(shown(page->Edit10));
    EXPECT_FALSE(shown(page->SpeedButton14));
}

TEST_F(LinesSettings, FieldsStoreIntoTheCurrentRowWithTheirCorrections) {
    struct Case {
        QLineEdit* edit;
        const char* text;
        std::function<double()> stored;
        double expected;
    };
    const std::vector<Case> cases = {
        {page->LabeledEdit1, "-1.5", [&] { return current().HeadYield; }, -1.5},
        {page->LabeledEdit2, "0.7", [&] { return current().FootYield; }, 0.7},
        {page->LabeledEdit3, "150", [&] { return double(current().OffsetPercent); }, 150},
        {page->LabeledEdit4, "0", [&] { return double(current().CharWidthPercent); }, 1},
        {page->LabeledEdit6, "-5", [&] { return double(current().CharHeightPercent); }, 1},
        {page->LabeledEdit5, "-2", [&] { return current().UnderlineThickness; }, 0},
        {page->LabeledEdit7, "0", [&] { return double(current().UnderlinePictureCount); }, 1},
    };
    for (const Case& c : cases) {
        const int before = redraws;
        c.edit->setText(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(c.stored(), c.expected) << c.edit->objectName().toStdString();
        EXPECT_EQ(redraws, before + 1);
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(LinesSettings, TextThatIsNoNumberShowsAnErrorAndKeepsTheValue) {
    page->LabeledEdit1->setText("1,5x");
    EXPECT_EQ(errors.size(), 1);
    EXPECT_DOUBLE_EQ(current().HeadYield, 0.2);
    EXPECT_EQ(redraws, 0);
}

TEST_F(LinesSettings, NextPrevLineStaysWithinRowsOneToFifty) {
    page->UpDown21->click(true); // up from row 1
    EXPECT_EQ(doc.CurrentRingRow, 1);
    page->UpDown21->click(false);
    EXPECT_EQ(doc.CurrentRingRow, 2);
    EXPECT_EQ(page->GroupBox3->title(), "Line 2");
    EXPECT_EQ(page->LabeledEdit1->text(), "0"); // row 2 has no head yield
    for (int i = 0; i < 60; ++i)
        page->UpDown21->click(false);
    EXPECT_EQ(doc.CurrentRingRow, 50);
}

TEST_F(LinesSettings, ChangelShowsARowWithoutChangingIt) {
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
    EXPECT_EQ(page->LabeledEdit3->text(), "-250");
    EXPECT_EQ(page->ComboBox1->currentIndex(), 2);
    EXPECT_EQ(page->LabeledEdit8->text(), separatorLook(9).text);
    EXPECT_EQ(page->Panel4->colour(), 0x00FF00u);
    EXPECT_TRUE(shown(page->SpeedButton14));
}

TEST_F(LinesSettings, DecimalArrowsStepTheirFields) {
    page->UpDown11->click(false); // 0.2 -> 0.1
    page->UpDown11->click(false); // -> 0, not a rounding residue
    EXPECT_EQ(page->LabeledEdit1->text(), "0");
    EXPECT_DOUBLE_EQ(current().HeadYield, 0.0);
    page->UpDown11->click(false);
    EXPECT_DOUBLE_EQ(current().HeadYield, -0.1);
    page->UpDown15->click(true);
    EXPECT_DOUBLE_EQ(current().UnderlineThickness, 0.1);
    page->UpDown18->click(false);
    EXPECT_EQ(current().CharWidthPercent, 99);
}

TEST_F(LinesSettings, AlignmentSeparatorAndInversion) {
    page->ComboBox1->setCurrentIndex(1);
    emit page->ComboBox1->activated(1);
    EXPECT_EQ(current().Alignment, 1);
    page->UpDown20->click(true);
    EXPECT_EQ(current().SeparatorKind, 2);
    EXPECT_EQ(page->LabeledEdit8->text(), separatorLook(2).text);
    page->CheckBox5->setChecked(true);
    EXPECT_TRUE(current().Inverted);
}

TEST_F(LinesSettings, AWhiteUnderlineShowsItsCaptionInBlack) {
    page->chooseColour = [](Colour) -> std::optional<Colour> { return kWhite; };
    page->Panel4Click();
    EXPECT_EQ(current().UnderlineColour, kWhite);
    EXPECT_EQ(page->Panel4->fontColour(), kBlack);
    page->chooseColour = [](Colour) -> std::optional<Colour> { return std::nullopt; };
    page->Panel4Click(); // cancelled: nothing changes
    EXPECT_EQ(current().UnderlineColour, kWhite);
}

TEST_F(LinesSettings, PicturedUnderlineControlsFollowTheBox) {
    page->CheckBox6->setChecked(true);
    EXPECT_TRUE(current().UnderlinePictured);
    EXPECT_TRUE(shown(page->LabeledEdit7) && shown(page->SpeedButton14) && shown(page->Image1));
    EXPECT_FALSE(shown(page->CheckBox8)); // a circle: the band options stay hidden
    page->CheckBox6->setChecked(false);
    doc.ShapeKind = kShapeRectangle;
    page->CheckBox6->setChecked(true);
    EXPECT_TRUE(shown(page->CheckBox8) && shown(page->CheckBox9));
    page->CheckBox8->setChecked(true);
    page->CheckBox9->setChecked(false);
    EXPECT_TRUE(current().UnderlineEachSide);
    EXPECT_FALSE(current().UnderlineUniform);
}

TEST_F(LinesSettings, LoadTakesAnyPictureAndRefusesAnUnreadableOne) {
    QTemporaryDir dir;
    QImage photo(30, 10, QImage::Format_RGB32);
    photo.fill(Qt::white);
    for (int x = 0; x < 10; ++x)
        photo.setPixel(x, 5, qRgb(40, 40, 40));
    const QString jpeg = dir.filePath("under.jpg");
    ASSERT_TRUE(photo.save(jpeg, "JPEG", 100));
    EXPECT_TRUE(page->loadUnderlinePicture(jpeg));
    const QImage& taken = doc.UnderlinePictures[1];
    EXPECT_EQ(taken.size(), QSize(30, 10));
    EXPECT_EQ(taken.format(), QImage::Format_Mono);
    EXPECT_NE(taken.pixelIndex(5, 5), taken.pixelIndex(20, 5)); // ink and paper
    EXPECT_EQ(redraws, 1);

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
    page->CheckBox4->setChecked(false);
    EXPECT_FALSE(doc.AutoDistribution);
    EXPECT_TRUE(shown(page->Edit10) && shown(page->Label15) && shown(page->UpDown10));
    page->Edit10->setText("-1");
    EXPECT_DOUBLE_EQ(doc.RingCharSpacing, 0.0);
    page->Edit10->setText("0.3");
    page->UpDown10->click(true);
    EXPECT_DOUBLE_EQ(doc.RingCharSpacing, 0.4);
    page->CheckBox4->setChecked(true);
    EXPECT_FALSE(shown(page->Edit10));
    page->CheckBox3->setChecked(true);
    page->CheckBox10->setChecked(true);
    page->CheckBox11->setChecked(true);
    EXPECT_TRUE(doc.MinimalSpace && doc.SplitToSides && doc.Controls.SeparatorsInCorners);
}

TEST_F(LinesSettings, QuotationMarksConvertAllThreeEditorsAndUncheckingKeepsThem) {
    for (QTextDocument* d : {doc.TopLines.get(), doc.BottomLines.get(), doc.CentreLines.get()})
        QTextCursor(d).insertText(QStringLiteral("a\"b\" \"c\""));
    page->CheckBox14->setChecked(true);
    EXPECT_TRUE(doc.Controls.QuotationMarks);
    for (QTextDocument* d : {doc.TopLines.get(), doc.BottomLines.get(), doc.CentreLines.get()})
        EXPECT_EQ(d->toPlainText(), QStringLiteral("a«b» «c»"));
    page->CheckBox14->setChecked(false);
    EXPECT_FALSE(doc.Controls.QuotationMarks);
    EXPECT_EQ(doc.TopLines->toPlainText(), QStringLiteral("a«b» «c»"));
}

} // namespace
} // namespace kelvane
