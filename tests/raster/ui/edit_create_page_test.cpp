/*
 * Drives EditCreatePage through its named child controls on a start-up design, and checks the
 * document, the raster, the undo snapshots, the status texts, and the files, PDF and clipboard
 * image the page produces. A PageRig gives each test a fresh page whose context gathers messages,
 * status texts and redraw counts, and draws through the real preview. The page's colour, save and
 * print dialogs are replaced by lambdas, so no test waits on a window for input.
 */
#include "app/design_loading.h"
#include "app/render_pipeline.h"
#include "platform/number_text.h"
#include "raster/pressed_ink.h"
#include "raster/ui/edit_create_page.h"
#include "test_helpers.h"
#include "ui/colour_panel.h"
#include "ui/design_context.h"
#include "ui/up_down.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPrinter>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace kelvane {
namespace {

// The page on a start-up document, with a context that records messages, status texts
// and redraw requests, and draws "Create" through the real pipeline.
struct PageRig {
    // The folder given to the context, with a trailing slash added; the undo snapshot files are
    // written there.
    QTemporaryDir dir;
    SealDocument doc;
    RenderState state;
    // Starts at 1000 x 1000; "Create" resizes it to the pinned size, for example 250 for a request
    // of 100.
    Canvas raster{1000, 1000};
    // Members are built in declaration order, so dir, doc, state and raster exist before ctx takes
    // them.
    DesignContext ctx{doc, state, raster, dir.path() + "/", nullptr};
    QStringList messages, statuses;
    int redraws = 0;
    // Held by pointer so that it can be built in the constructor body, once the callbacks are set.
    std::unique_ptr<EditCreatePage> page;

    PageRig() {
        loadStartupDesign(doc);
        // Redraw requests are only counted, so a test can compare the count before and after a
        // change.
        ctx.showr = [this] { ++redraws; };
        ctx.setStatus = [this](const QString& s) { statuses << s; };
        ctx.showMessage = [this](const QString& s) { messages << s; };
        // Errors go into the same list with a prefix, so a check that the list is empty covers
        // them too.
        ctx.showError = [this](const QString& s) { messages << "error: " + s; };
        ctx.draw = [this](Canvas& target, bool full) {
            // The full flag passes straight through; the second preview option is always true
            // here.
            return preview(doc, state, target, PreviewOptions{full, true});
        };
        page = std::make_unique<EditCreatePage>(ctx, nullptr);
        // Runs every step of kStartupSteps, in its order, before any test touches the page.
        for (StartupStep step : kStartupSteps)
            page->startup(step);
        // A fixed seed makes whatever the page draws at random repeat on each run.
        page->random().seed(12345);
    }
    template <typename T> T* child(const char* name) {
        T* c = page->findChild<T*>(QString::fromLatin1(name));
        // A missing child is reported with the name that was looked up.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void click(const char* button) { child<QToolButton>(button)->click(); }
    // Types the requested size into Edit13, then presses SpeedButton3, the "Create" button.
    void create(int size) {
        child<QLineEdit>("Edit13")->setText(QString::number(size));
        click("SpeedButton3");
    }
};

TEST(EditCreatePage, EffectsBeforeCreateAskForTheSeal) {
    PageRig rig;
    // copy() detaches the pixels, so a later change to the raster cannot alter this reference.
    const QImage before = rig.raster.image().copy();
    for (const char* b : {"SpeedButton23", "SpeedButton31", "SpeedButton34", "SpeedButton40",
                          "SpeedButton18", "SpeedButton43"})
        rig.click(b);
    // One "Create the seal!" message per button, six in all, and no other text.
    EXPECT_EQ(rig.messages, QStringList(6, QStringLiteral("Create the seal!")));
    EXPECT_EQ(rig.raster.image(), before);
}

TEST(EditCreatePage, CreateThenADirectionButtonChangesTheRaster) {
    PageRig rig;
    rig.create(250);
    EXPECT_TRUE(rig.state.SealCreated);
    EXPECT_EQ(rig.raster.width(), 250);
    auto* h = rig.child<QScrollBar>("ScrollBar1");
    // 250 - 200 = 50 and half of that, 25, centre a 200-pixel window, as creationScrollLayout(250)
    // gives.
    EXPECT_EQ(h->maximum(), 50);
    EXPECT_EQ(h->value(), 25);
    EXPECT_FALSE(rig.child<QLabel>("Image5")->isHidden());
    const QImage created = rig.raster.image().copy();
    // Fewer than all 62,500 pixels are white, so something was drawn.
    EXPECT_LT(test::countPixels(rig.raster, kWhite), 250 * 250); // the seal is drawn

    rig.click("SpeedButton29"); // "Discrepancy": erasing strokes
    rig.click("SpeedButton23"); // toward the centre
    EXPECT_NE(rig.raster.image(), created);
    EXPECT_FALSE(rig.child<QToolButton>("SpeedButton32")->isHidden()); // "Undo" shown
    EXPECT_EQ(rig.doc.InkColour, 0u);
}

// "Pressed ink" at its level: the created raster's ink made uneven, taken back by "Undo";
// level 0 leaves the raster as it was.
TEST(EditCreatePage, PressedInkAtItsLevelAndUndo) {
    PageRig rig;
    rig.create(300);
    const QImage created = rig.raster.image().copy();
    auto* level = rig.child<QSpinBox>("PressedInkLevel");
    // The spin box starts at kDefaultPressedInkLevel.
    EXPECT_EQ(level->value(), kDefaultPressedInkLevel);
    rig.click("PressedInkButton");
    EXPECT_NE(rig.raster.image(), created);
    rig.click("SpeedButton32"); // "Undo"
    // "Undo" brings back exactly the created raster.
    EXPECT_EQ(rig.raster.image(), created);
    // At level 0 the button leaves every pixel as it was.
    level->setValue(0);
    rig.click("PressedInkButton");
    EXPECT_EQ(rig.raster.image(), created);
}

TEST(EditCreatePage, StrokeFieldsStoreTheirPinnedValues) {
    PageRig rig;
    // QLocale().toString adds the locale's group separator, which the field still reads as 2500.
    rig.child<QLineEdit>("Edit17")->setText(QLocale().toString(2500)); // "2,500"
    EXPECT_EQ(rig.doc.Controls.StrokeCount, 2500);
    rig.child<QLineEdit>("Edit18")->setText("50");
    // 50 is stored as 20, and the field is rewritten to show the pinned value.
    EXPECT_EQ(rig.doc.Controls.SmudgeGap, 20);
    EXPECT_EQ(rig.child<QLineEdit>("Edit18")->text(), QStringLiteral("20"));
    rig.child<QLineEdit>("Edit14")->setText("abc");
    // Text that is not a number raises one message and leaves the angle at 0.
    ASSERT_EQ(rig.messages.size(), 1); // the conversion error's box
    EXPECT_EQ(rig.doc.Controls.RotationAngle, 0);
}

TEST(EditCreatePage, SizeIsPinnedAndShownAtCreate) {
    PageRig rig;
    rig.create(100);
    // A request of 100 is raised to the smallest size, 250, and Edit13 is rewritten to match.
    EXPECT_EQ(rig.raster.width(), 250);
    EXPECT_EQ(rig.child<QLineEdit>("Edit13")->text(), QStringLiteral("250"));
}

TEST(EditCreatePage, UndoRestoresTheRasterBeforeTheLastEffect) {
    PageRig rig;
    rig.create(300);
    // Undoing "Negative" gives back the mirrored picture, so each effect keeps a snapshot of the
    // raster it changes.
    rig.click("SpeedButton40"); // mirror
    const QImage mirrored = rig.raster.image().copy();
    rig.click("SpeedButton34"); // negative
    EXPECT_NE(rig.raster.image(), mirrored);
    rig.click("SpeedButton32");
    EXPECT_EQ(rig.raster.image(), mirrored);
    // The second undo returns to the created seal; with no snapshot left the "Undo" button is
    // hidden.
    rig.click("SpeedButton32");
    EXPECT_TRUE(rig.child<QToolButton>("SpeedButton32")->isHidden());
    EXPECT_EQ(rig.page->snapshots().count(), 0);

    // "Create" discards the snapshots.
    rig.click("SpeedButton34");
    ASSERT_EQ(rig.page->snapshots().count(), 1);
    // Pressing "Create" again empties the list and removes the first snapshot file from the
    // folder.
    rig.click("SpeedButton3");
    EXPECT_EQ(rig.page->snapshots().count(), 0);
    EXPECT_FALSE(QFile::exists(rig.dir.path() + "/orlixundo1.bmp"));
}

TEST(EditCreatePage, RotationUsesTheAngleAndShowsProgress) {
    PageRig rig;
    rig.create(250);
    // 90 degrees; the rotation reports its progress through setStatus.
    rig.child<QLineEdit>("Edit14")->setText("90");
    const QImage before = rig.raster.image().copy();
    rig.click("SpeedButton30");
    EXPECT_NE(rig.raster.image(), before);
    EXPECT_TRUE(rig.statuses.contains(QStringLiteral("Rotation: 50%")));
    // The last status is empty, so the progress text is cleared when rotation ends.
    EXPECT_EQ(rig.statuses.last(), QString());
}

TEST(EditCreatePage, CorrectionPathByMouse) {
    PageRig rig;
    rig.create(250);
    rig.doc.Controls.StrokeCount = 100;
    // Action 2 is chosen both in ComboBox2 and in the document.
    rig.child<QComboBox>("ComboBox2")->setCurrentIndex(2);
    rig.doc.Controls.ClickAction = 2;
    auto* view = rig.child<QLabel>("Image5");
    // Each event carries the view-local point and its global position; the changed button is
    // always the left one.
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(p), view->mapToGlobal(QPointF(p)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    };
    const QImage before = rig.raster.image().copy();
    send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    send(QEvent::MouseMove, {110, 100}, Qt::LeftButton);
    EXPECT_EQ(rig.page->viewportImage().pixel(110, 100), 0xFFFF0000u); // red trace
    // The press and the single move give two points on the path.
    EXPECT_EQ(rig.page->editor().pathCount(), 2);
    send(QEvent::MouseButtonRelease, {110, 100}, Qt::NoButton);
    // Releasing applies the effects along the path to the raster.
    EXPECT_NE(rig.raster.image(), before);
    EXPECT_TRUE(rig.statuses.contains(QStringLiteral("Effects: 100%")));
    EXPECT_NE(rig.page->viewportImage().pixel(110, 100), 0xFFFF0000u); // trace wiped
}

TEST(EditCreatePage, InkColourFromTheBars) {
    PageRig rig;
    const int before = rig.redraws;
    // Moving TrackBar2 to 255 sets red to 255 with green and blue at 0, shows the three values and
    // asks for exactly one redraw.
    rig.child<QSlider>("TrackBar2")->setValue(255);
    EXPECT_EQ(rig.doc.InkColour, rgb(255, 0, 0));
    EXPECT_EQ(rig.statuses.last(), QStringLiteral("R: 255, G: 0, B: 0"));
    EXPECT_EQ(rig.redraws, before + 1);
    // Replaces the colour dialog; SpeedButton33 takes what it returns, here black, stored as 0.
    rig.page->chooseColour = [](QColor) { return QColor(0, 0, 0); };
    rig.click("SpeedButton33");
    EXPECT_EQ(rig.doc.InkColour, 0u);
}

TEST(EditCreatePage, SheetPanelAndCross) {
    PageRig rig;
    auto* panel = rig.child<ColourPanel>("Panel7");
    // Left 26 and size 69 x 97 match sheetPanelLeft and sheetPanelSize for the 21 x 29.7 start-up
    // sheet.
    EXPECT_EQ(panel->geometry(), QRect(26, 0, 69, 97));
    // Both bars are 17 pixels long and cross at (34, 33): the vertical one runs from y 25 to 41,
    // the horizontal one from x 26 to 42.
    EXPECT_EQ(rig.child<QWidget>("Shape1")->geometry(), QRect(34, 25, 1, 17));
    EXPECT_EQ(rig.child<QWidget>("Shape2")->geometry(), QRect(26, 33, 17, 1));

    // A 10 x 10 sheet pulls the place (10.5, 10) back onto it.
    rig.child<QLineEdit>("LabeledEdit18")->setText("10");
    // Sides of 10 make a square 97 x 97 panel, and both place fields are rewritten to the
    // pulled-back 10.
    rig.child<QLineEdit>("LabeledEdit19")->setText("10");
    EXPECT_EQ(panel->size(), QSize(97, 97));
    EXPECT_EQ(rig.child<QLineEdit>("LabeledEdit20")->text(), QStringLiteral("10"));
    EXPECT_EQ(rig.child<QLineEdit>("LabeledEdit21")->text(), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(rig.doc.SheetPlaceX, 10.0);

    // Back to A4; a click on the bottom-right pixel.
    rig.child<QLineEdit>("LabeledEdit19")->setText(floatToText(29.7));
    rig.child<QLineEdit>("LabeledEdit18")->setText("21");
    // Back at 21 x 29.7 the panel returns to 69 x 97.
    ASSERT_EQ(panel->size(), QSize(69, 97));
    // The bottom-right pixel sets the place to the sheet's full width and height.
    rig.page->Panel7MouseUp({68, 96});
    EXPECT_DOUBLE_EQ(rig.doc.SheetPlaceX, 21.0);
    EXPECT_DOUBLE_EQ(rig.doc.SheetPlaceY, 29.7);

    // Width 0.5 becomes 1; the stepper adds a tenth.
    rig.child<QLineEdit>("LabeledEdit18")->setText(floatToText(0.5));
    // 0.5 is raised to the least side, 1, and the field is rewritten to show it.
    EXPECT_EQ(rig.doc.SheetWidth, 1.0);
    EXPECT_EQ(rig.child<QLineEdit>("LabeledEdit18")->text(), QStringLiteral("1"));
    // One step up adds 0.1 to the stored width.
    rig.child<UpDown>("UpDown35")->click(true);
    EXPECT_DOUBLE_EQ(rig.doc.SheetWidth, 1.1);
}

TEST(EditCreatePage, SavePictureCreatesTheSealFirst) {
    PageRig rig;
    // The size is typed but "Create" is not pressed; saving creates the seal itself.
    rig.child<QLineEdit>("Edit13")->setText("300");
    const QString path = rig.dir.path() + "/seal.png";
    // Replaces the save dialog; with this choice the paper is saved transparent.
    rig.page->chooseSaveFile = [&] { return EditCreatePage::SaveChoice{path, true}; };
    rig.page->N2Click();
    EXPECT_TRUE(rig.state.SealCreated);
    QImage saved(path);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(300, 300));
    EXPECT_TRUE(saved.hasAlphaChannel());
    EXPECT_EQ(qAlpha(saved.pixel(0, 0)), 0);              // transparent paper
    // 300 pixels over 40 mm is 7500 dots per metre, and 7500 times 0.04 m gives back 300.
    EXPECT_EQ(qRound(saved.dotsPerMeterX() * 0.04), 300); // 300 px over 40 mm
}

TEST(EditCreatePage, PrintToPdfAndPasteForAWordProcessor) {
    PageRig rig;
    rig.create(250);
    const QString pdf = rig.dir.path() + "/seal.pdf";
    QPageLayout used;
    // Replaces the print dialog: output goes to a PDF in the temporary folder, and the layout the
    // page set up is kept for the check.
    rig.page->runPrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        used = printer.pageLayout();
        return true;
    };
    rig.click("SpeedButton18");
    EXPECT_TRUE(rig.messages.isEmpty()) << rig.messages.join(", ").toStdString();
    // The page layout asks for A4.
    EXPECT_EQ(used.pageSize().id(), QPageSize::A4);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF".
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));

    rig.click("SpeedButton43");
    // SpeedButton43 puts the seal on the system clipboard at its raster size.
    const QImage pasted = QGuiApplication::clipboard()->image();
    EXPECT_EQ(pasted.size(), QSize(250, 250));
}

// Shades strictly between the paper's white and the darkest ink of the picture.
int greyPixels(const QImage& picture) {
    // Counts pixels with a grey level from 41 to 214; a picture made only of white and ink darker
    // than 41 counts 0.
    int greys = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const int g = qGray(picture.pixel(x, y));
            greys += g > 40 && g < 215;
        }
    return greys;
}

TEST(EditCreatePage, SmoothEdgesForTheSavedPictureAndTheCopy) {
    PageRig rig;
    rig.create(300);
    const QString path = rig.dir.path() + "/smooth.png";
    // This choice asks for smooth edges, which add more than 500 grey pixels to the saved picture.
    rig.page->chooseSaveFile = [&] { return EditCreatePage::SaveChoice{path, false, true}; };
    rig.page->N2Click();
    const QImage saved(path);
    ASSERT_EQ(saved.size(), QSize(300, 300));
    EXPECT_GT(greyPixels(saved), 500);
    // Smoothing touches only the saved copy; the raster keeps its exact colours.
    EXPECT_EQ(greyPixels(rig.raster.image()), 0); // the created seal stays exact

    rig.click("SpeedButton43");
    // With SmoothEdges unchecked the clipboard image has no greys.
    EXPECT_EQ(greyPixels(QGuiApplication::clipboard()->image()), 0);
    // Once it is checked, the copy is smoothed too.
    rig.child<QCheckBox>("SmoothEdges")->setChecked(true);
    rig.click("SpeedButton43");
    const QImage pasted = QGuiApplication::clipboard()->image();
    EXPECT_EQ(pasted.size(), QSize(300, 300));
    EXPECT_GT(greyPixels(pasted), 500);
}

} // namespace
} // namespace kelvane
