/*
 * Builds the "Frame settings" group, in which a line panel and a picture panel share one slot, and
 * keeps it in step with ctx_.doc. Each edit, check box and button writes its value into the
 * document and then calls ctx_.showr(); the line fields also repaint the small frame sample first.
 * startup() sets the defaults one step at a time. parametersRead() makes the panels and images
 * match again after a file has set the document. The file and colour dialogs are reached through
 * the chooseFile and chooseColour members, so tests can replace them after construction.
 */
#include "frame/ui/frame_settings_box.h"

#include "frame/frame_sample.h"
#include "frame/uncolor.h"
#include "platform/number_text.h"
#include "platform/picture_file.h"
#include "ui/choice_dialogs.h"
#include "ui/colour_panel.h"
#include "ui/form_builders.h"
#include "ui/page_factory.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kelvane {

namespace {

// Every numeric field in the group shares this 48-pixel fixed width, which keeps the label, edit
// and arrow columns of both grids aligned.
QLineEdit* field(QWidget* parent, const char* name) {
    return fixedWidthEdit(parent, name, 48);
}

// The line sample and the frame picture both use this 81x31 box. The picture file's own size never
// changes the layout.
QLabel* sampleImage(QWidget* parent, const char* name) {
    auto* l = named(new QLabel(parent), name);
    l->setFixedSize(81, 31);
    l->setScaledContents(true); // the frame picture shows stretched to its box
    return l;
}

} // namespace

FrameSettingsBox::FrameSettingsBox(DesignContext& ctx, QWidget* parent) : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("FrameSettingsBox"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = named(new QGroupBox(tr("Frame settings"), this), "GroupBox2");
    outer->addWidget(group);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);

    auto* top = new QHBoxLayout;
    frameColour_ = named(new ColourPanel(tr("Choose"), group), "Panel3");
    frameColour_->setFixedSize(60, 20);
    pictured_ = named(new QCheckBox(tr("Pictured"), group), "CheckBox1");
    uniform_ = named(new QCheckBox(tr("Uniformity"), group), "CheckBox2");
    // Starts checked to match doc.PictureFrame.Uniform, which the PictureFrameLayout startup step
    // sets to true.
    uniform_->setChecked(true);
    top->addWidget(namedLabel(group, "Label14", tr("Color")));
    top->addWidget(frameColour_);
    top->addSpacing(8);
    top->addWidget(pictured_);
    top->addStretch();
    column->addLayout(top);

    // Lines (Panel2). The sample goes under the fields, where the narrow group has room.
    //   Line 1 thickness [0.4]^v
    //   Line 2 thickness [0.2]^v
    //   Space            [0.4]^v
    //   Frame            [=====]
    lineFields_ = named(new QWidget(group), "Panel2");
    auto* lines = new QGridLayout(lineFields_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setVerticalSpacing(3);
    line1Thickness_ = field(lineFields_, "Edit1");
    line2Thickness_ = field(lineFields_, "Edit2");
    lineSpacing_ = field(lineFields_, "Edit3");
    line1ThicknessArrows_ = named(new UpDown(lineFields_), "UpDown1");
    line2ThicknessArrows_ = named(new UpDown(lineFields_), "UpDown2");
    lineSpacingArrows_ = named(new UpDown(lineFields_), "UpDown3");
    addFieldRow(lines, 0, 0, namedLabel(lineFields_, "Label5", tr("Line 1 thickness")),
                line1Thickness_, line1ThicknessArrows_);
    addFieldRow(lines, 1, 0, namedLabel(lineFields_, "Label6", tr("Line 2 thickness")),
                line2Thickness_, line2ThicknessArrows_);
    addFieldRow(lines, 2, 0, namedLabel(lineFields_, "Label7", tr("Space")), lineSpacing_,
                lineSpacingArrows_);
    lineSample_ = sampleImage(lineFields_, "Image2");
    lines->addWidget(namedLabel(lineFields_, "Label9", tr("Frame")), 3, 0);
    lines->addWidget(lineSample_, 3, 1, 1, 3, Qt::AlignLeft);
    lines->setColumnStretch(3, 1);
    column->addWidget(lineFields_);

    // Pictures (Panel1), in the lines' place.
    //   Thickness      [1.5]^v
    //   Amount of pic. [40 ]^v
    //   Frame          [/\/\] [Open]
    //   [ ] To each side
    pictureFields_ = named(new QWidget(group), "Panel1");
    auto* pics = new QGridLayout(pictureFields_);
    pics->setContentsMargins(0, 0, 0, 0);
    pics->setVerticalSpacing(3);
    pictureThickness_ = field(pictureFields_, "Edit4");
    pictureCount_ = field(pictureFields_, "Edit5");
    pictureThicknessArrows_ = named(new UpDown(pictureFields_), "UpDown4");
    pictureCountArrows_ = named(new UpDown(pictureFields_), "UpDown5");
    // The count arrows stay within 1..1000. Edit5Change separately turns a typed count of 0 or
    // less into 1.
    pictureCountArrows_->setRange(1, 1000);
    pictureCountArrows_->setPosition(1);
    addFieldRow(pics, 0, 0, namedLabel(pictureFields_, "Label4", tr("Thickness")),
                pictureThickness_, pictureThicknessArrows_);
    addFieldRow(pics, 1, 0, namedLabel(pictureFields_, "Label1", tr("Amount of pic.")),
                pictureCount_, pictureCountArrows_);
    framePicture_ = sampleImage(pictureFields_, "Imageramka");
    openPicture_ = named(new QToolButton(pictureFields_), "SpeedButton2");
    openPicture_->setText(tr("Open"));
    eachSide_ = named(new QCheckBox(tr("To each side"), pictureFields_), "CheckBox7");
    pics->addWidget(namedLabel(pictureFields_, "Label8", tr("Frame")), 2, 0);
    auto* picture = new QHBoxLayout;
    picture->addWidget(framePicture_);
    picture->addWidget(openPicture_);
    picture->addStretch();
    pics->addLayout(picture, 2, 1, 1, 4);
    pics->addWidget(eachSide_, 3, 0, 1, 4);
    pics->setColumnStretch(4, 1);
    column->addWidget(pictureFields_);
    // Hidden at first because "Pictured" starts unchecked, so the line panel holds the shared
    // slot.
    pictureFields_->hide();
    column->addWidget(uniform_);
    // Both options only act on contours made of segments; the start-up contour is a circle.
    uniform_->hide();
    eachSide_->hide();

    // A document without a frame picture gets the default one before it is shown, so the picture
    // box is never empty.
    if (ctx_.doc.Controls.FramePicture.isNull())
        ctx_.doc.Controls.FramePicture = defaultFramePicture();
    showFramePicture();
    paintSample();
    pictureCountArrows_->setAssociate(
        pictureCount_); // before the handlers: the form's "1" is no edit

    // Both dialogs take the main window as parent. An empty QString or std::nullopt from them
    // means the user cancelled.
    chooseFile = [this](const QString& filter) { return askFileToOpen(ctx_.window, filter); };
    chooseColour = [this](Colour current) { return askColour(ctx_.window, current); };

    // textChanged also fires for setText calls made by code, such as in startup() and incr2().
    // Each of these therefore writes the document and redraws as if the user had typed.
    connect(line1Thickness_, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(line2Thickness_, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(lineSpacing_, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(pictureThickness_, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(pictureCount_, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    // Only the four thickness and spacing arrows go through incr2. The count arrows are tied to
    // their edit through setAssociate instead.
    connect(line1ThicknessArrows_, &UpDown::clicked, this,
            [this](bool up) { incr2(line1Thickness_, up); });
    connect(line2ThicknessArrows_, &UpDown::clicked, this,
            [this](bool up) { incr2(line2Thickness_, up); });
    connect(lineSpacingArrows_, &UpDown::clicked, this,
            [this](bool up) { incr2(lineSpacing_, up); });
    connect(pictureThicknessArrows_, &UpDown::clicked, this,
            [this](bool up) { incr2(pictureThickness_, up); });
    connect(pictured_, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(uniform_, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(eachSide_, &QCheckBox::toggled, this, [this] { CheckBox7Click(); });
    connect(frameColour_, &ColourPanel::clicked, this, [this] { Panel3Click(); });
    connect(openPicture_, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
}

// Each step sets only its own part of the defaults, and unknown steps do nothing. In
// FrameLinesAndRadius the setText calls fire the edit handlers. Those handlers copy the texts back
// into the document: for example, PictureFrame.Thickness is taken from the 1.5 written to the
// picture thickness field.
void FrameSettingsBox::startup(StartupStep step) {
    SealDocument& doc = ctx_.doc;
    switch (step) {
    case StartupStep::PictureFrameLayout:
        doc.PictureFrame.Uniform = true;
        doc.PictureFrame.EachSide = false;
        break;
    case StartupStep::PictureFrameAndPreview:
        doc.PictureFrame.Thickness = 1.5;
        doc.PictureFrame.Count = 40;
        // Keeps the count arrows at the same value as the count just stored.
        pictureCountArrows_->setPosition(40);
        break;
    case StartupStep::FrameColour:
        doc.FrameColour = 0;
        frameColour_->setColourWithInverseCaption(doc.FrameColour);
        break;
    case StartupStep::ShapeSizeAndFrameCount:
        doc.PictureFrameCountShown = 40;
        break;
    case StartupStep::FrameLinesAndRadius:
        doc.FrameLine1Thickness = 0.4;
        doc.FrameLineSpacing = 0.4;
        doc.FrameLine2Thickness = 0.2;
        doc.PictureFrameThicknessShown = 1.5;
        pictureThickness_->setText(floatToText(doc.PictureFrameThicknessShown));
        pictureCount_->setText(intToText(doc.PictureFrameCountShown));
        pictureCountArrows_->setPosition(doc.PictureFrameCountShown);
        line1Thickness_->setText(floatToText(doc.FrameLine1Thickness));
        line2Thickness_->setText(floatToText(doc.FrameLine2Thickness));
        lineSpacing_->setText(floatToText(doc.FrameLineSpacing));
        break;
    default:
        break;
    }
}

// Visibility follows the check box's state, not doc.Controls.FramePictured. This relies on the
// check box already reflecting the file's setting.
void FrameSettingsBox::parametersRead() {
    // The frame picture is not in the file; what the file set shows again.
    pictureFields_->setVisible(pictured_->isChecked());
    lineFields_->setVisible(!pictured_->isChecked());
    paintSample();
    showFramePicture();
}

// ---- line frame ----------------------------------------------------------------------

void FrameSettingsBox::paintSample() {
    Canvas sample;
    drawFrameSample(ctx_.doc, sample);
    lineSample_->setPixmap(QPixmap::fromImage(sample.image()));
}

// Repaints the sample first, so the small preview and the full redraw both use the new line
// values.
void FrameSettingsBox::showramka() {
    paintSample();
    ctx_.showr();
}

// The pointer to a member lets one method serve all three line values. A negative entry is stored
// as 0: for example, "-0.3" sets the field to 0.0. The edit itself still shows "-0.3".
void FrameSettingsBox::lineChanged(QLineEdit* edit, double SealDocument::*field) {
    ctx_.guard([&] {
        // Assumes a failed conversion leaves the guard before anything is stored, as the trailing
        // comment describes. Nothing is redrawn in that case.
        const double v = textToFloat(edit->text()); // not a number: error box, value stays
        ctx_.doc.*field = std::max(v, 0.0);
        showramka();
    });
}

void FrameSettingsBox::Edit1Change() {
    lineChanged(line1Thickness_, &SealDocument::FrameLine1Thickness);
}
void FrameSettingsBox::Edit2Change() {
    lineChanged(line2Thickness_, &SealDocument::FrameLine2Thickness);
}
void FrameSettingsBox::Edit3Change() {
    lineChanged(lineSpacing_, &SealDocument::FrameLineSpacing);
}

// Unlike the line fields, this changes no sample. It only clamps negatives to 0 and redraws the
// seal.
void FrameSettingsBox::Edit4Change() {
    ctx_.guard([&] {
        ctx_.doc.PictureFrame.Thickness = std::max(textToFloat(pictureThickness_->text()), 0.0);
        ctx_.showr();
    });
}

void FrameSettingsBox::Edit5Change() {
    ctx_.guard([&] {
        const int n = textToInt(pictureCount_->text());
        // A count of 0 or less becomes 1 in the document: for example, "0" or "-5" gives Count 1.
        // The text in the edit stays as typed.
        ctx_.doc.PictureFrame.Count = n <= 0 ? 1 : n;
        ctx_.showr();
    });
}

// Replaces the text with the value one step up or down. The resulting textChanged signal is what
// updates the document, through the edit's own handler.
void FrameSettingsBox::incr2(QLineEdit* edit, bool up) {
    ctx_.guard([&] { edit->setText(steppedThicknessText(edit->text(), up ? 1 : -1)); });
}

// ---- check boxes ---------------------------------------------------------------------

void FrameSettingsBox::CheckBox1Click() {
    // The line and picture fields share one place in the layout; only the one in use is
    // shown.
    const bool pictured = pictured_->isChecked();
    // Kept in the document so the drawing knows whether to lay a line frame or a picture band.
    ctx_.doc.Controls.FramePictured = pictured;
    lineFields_->setVisible(!pictured);
    // The swap needs no layout change because both panels sit in the same column, one after the
    // other.
    pictureFields_->setVisible(pictured);
    ctx_.showr();
}

void FrameSettingsBox::CheckBox2Click() {
    ctx_.doc.PictureFrame.Uniform = uniform_->isChecked();
    ctx_.showr();
}

void FrameSettingsBox::CheckBox7Click() {
    ctx_.doc.PictureFrame.EachSide = eachSide_->isChecked();
    ctx_.showr();
}

// ---- colour and picture --------------------------------------------------------------

void FrameSettingsBox::Panel3Click() {
    // A cancelled dialog leaves the colour, the panel and the drawing unchanged.
    const std::optional<Colour> c = chooseColour(ctx_.doc.FrameColour);
    if (!c)
        return;
    ctx_.doc.FrameColour = *c;
    // Updates the panel at the same moment as the document, so the two cannot disagree.
    frameColour_->setColourWithInverseCaption(*c);
    ctx_.showr();
}

void FrameSettingsBox::showFramePicture() {
    framePicture_->setPixmap(QPixmap::fromImage(ctx_.doc.Controls.FramePicture));
}

void FrameSettingsBox::SpeedButton2Click() {
    const QString path = chooseFile(centrePictureFilter());
    // An empty path means the dialog was cancelled, so nothing is read.
    if (!path.isEmpty())
        openFramePicture(path);
}

bool FrameSettingsBox::openFramePicture(const QString& path) {
    // Remains false if the guard stops at a failure, which can only happen before the assignment
    // finishes.
    bool taken = false;
    ctx_.guard([&] {
        // FileError names the file and the cause; an empty picture is refused, not kept.
        ctx_.doc.Controls.FramePicture = uncolorMask(readBandPicture(path), 128);
        showFramePicture();
        taken = true;
        ctx_.showr();
    });
    return taken;
}

// The settings page is created only through this factory, which returns it as its DesignPage base.
DesignPage* createFrameSettingsBox(DesignContext& ctx, QWidget* parent) {
    return new FrameSettingsBox(ctx, parent);
}

} // namespace kelvane
