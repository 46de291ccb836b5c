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

QLineEdit* field(QWidget* parent, const char* name) {
    return fixedWidthEdit(parent, name, 48);
}

QLabel* sampleImage(QWidget* parent, const char* name) {
    auto* l = named(new QLabel(parent), name);
    l->setFixedSize(81, 31);
    l->setScaledContents(true); // Imageramka shows any picture stretched to its box
    return l;
}

} // namespace

FrameSettingsBox::FrameSettingsBox(DesignContext& ctx, QWidget* parent) : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("FrameSettingsBox"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = named(new QGroupBox(QStringLiteral("Frame settings"), this), "GroupBox2");
    outer->addWidget(group);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);

    auto* top = new QHBoxLayout;
    Panel3 = named(new ColourPanel(QStringLiteral("Choose"), group), "Panel3");
    Panel3->setFixedSize(60, 20);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Pictured"), group), "CheckBox1");
    CheckBox2 = named(new QCheckBox(QStringLiteral("Uniformity"), group), "CheckBox2");
    CheckBox2->setChecked(true);
    top->addWidget(namedLabel(group, "Label14", QStringLiteral("Color")));
    top->addWidget(Panel3);
    top->addSpacing(8);
    top->addWidget(CheckBox1);
    top->addStretch();
    column->addLayout(top);

    // Lines: Panel2. The sample goes under the fields, where the narrow group has room.
    //   Line 1 thickness [0.4]^v
    //   Line 2 thickness [0.2]^v
    //   Space            [0.4]^v
    //   Frame            [=====]
    Panel2 = named(new QWidget(group), "Panel2");
    auto* lines = new QGridLayout(Panel2);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setVerticalSpacing(3);
    Edit1 = field(Panel2, "Edit1");
    Edit2 = field(Panel2, "Edit2");
    Edit3 = field(Panel2, "Edit3");
    UpDown1 = named(new UpDown(Panel2), "UpDown1");
    UpDown2 = named(new UpDown(Panel2), "UpDown2");
    UpDown3 = named(new UpDown(Panel2), "UpDown3");
    addFieldRow(lines, 0, 0, namedLabel(Panel2, "Label5", QStringLiteral("Line 1 thickness")),
                Edit1, UpDown1);
    addFieldRow(lines, 1, 0, namedLabel(Panel2, "Label6", QStringLiteral("Line 2 thickness")),
                Edit2, UpDown2);
    addFieldRow(lines, 2, 0, namedLabel(Panel2, "Label7", QStringLiteral("Space")), Edit3, UpDown3);
    Image2 = sampleImage(Panel2, "Image2");
    lines->addWidget(namedLabel(Panel2, "Label9", QStringLiteral("Frame")), 3, 0);
    lines->addWidget(Image2, 3, 1, 1, 3, Qt::AlignLeft);
    lines->setColumnStretch(3, 1);
    column->addWidget(Panel2);

    // Pictures: Panel1, in Panel2's place.
    //   Thickness      [1.5]^v
    //   Amount of pic. [40 ]^v
    //   Frame          [/\/\] [Open]
    //   [ ] To each side
    Panel1 = named(new QWidget(group), "Panel1");
    auto* pics = new QGridLayout(Panel1);
    pics->setContentsMargins(0, 0, 0, 0);
    pics->setVerticalSpacing(3);
    Edit4 = field(Panel1, "Edit4");
    Edit5 = field(Panel1, "Edit5");
    UpDown4 = named(new UpDown(Panel1), "UpDown4");
    UpDown5 = named(new UpDown(Panel1), "UpDown5");
    UpDown5->setRange(1, 1000);
    UpDown5->setPosition(1);
    addFieldRow(pics, 0, 0, namedLabel(Panel1, "Label4", QStringLiteral("Thickness")), Edit4,
                UpDown4);
    addFieldRow(pics, 1, 0, namedLabel(Panel1, "Label1", QStringLiteral("Amount of pic.")), Edit5,
                UpDown5);
    Imageramka = sampleImage(Panel1, "Imageramka");
    SpeedButton2 = named(new QToolButton(Panel1), "SpeedButton2");
    SpeedButton2->setText(QStringLiteral("Open"));
    CheckBox7 = named(new QCheckBox(QStringLiteral("To each side"), Panel1), "CheckBox7");
    pics->addWidget(namedLabel(Panel1, "Label8", QStringLiteral("Frame")), 2, 0);
    auto* picture = new QHBoxLayout;
    picture->addWidget(Imageramka);
    picture->addWidget(SpeedButton2);
    picture->addStretch();
    pics->addLayout(picture, 2, 1, 1, 4);
    pics->addWidget(CheckBox7, 3, 0, 1, 4);
    pics->setColumnStretch(4, 1);
    column->addWidget(Panel1);
    Panel1->hide();
    column->addWidget(CheckBox2);
    // Both options only act on contours made of segments; the start-up contour is a circle.
    CheckBox2->hide();
    CheckBox7->hide();

    if (ctx_.doc.Controls.FramePicture.isNull())
        ctx_.doc.Controls.FramePicture = defaultFramePicture();
    showFramePicture();
    paintSample();
    UpDown5->setAssociate(Edit5); // before the handlers: the form's "1" is no edit

    chooseFile = [this](const QString& filter) { return askFileToOpen(ctx_.window, filter); };
    chooseColour = [this](Colour current) { return askColour(ctx_.window, current); };

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });
    connect(UpDown1, &UpDown::clicked, this, [this](bool up) { incr2(Edit1, up); });
    connect(UpDown2, &UpDown::clicked, this, [this](bool up) { incr2(Edit2, up); });
    connect(UpDown3, &UpDown::clicked, this, [this](bool up) { incr2(Edit3, up); });
    connect(UpDown4, &UpDown::clicked, this, [this](bool up) { incr2(Edit4, up); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(CheckBox7, &QCheckBox::toggled, this, [this] { CheckBox7Click(); });
    connect(Panel3, &ColourPanel::clicked, this, [this] { Panel3Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
}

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
        UpDown5->setPosition(40);
        break;
    case StartupStep::FrameColour:
        doc.FrameColour = 0;
        Panel3->setColourWithInverseCaption(doc.FrameColour);
        break;
    case StartupStep::ShapeSizeAndFrameCount:
        doc.PictureFrameCountShown = 40;
        break;
    case StartupStep::FrameLinesAndRadius:
        doc.FrameLine1Thickness = 0.4;
        doc.FrameLineSpacing = 0.4;
        doc.FrameLine2Thickness = 0.2;
        doc.PictureFrameThicknessShown = 1.5;
        Edit4->setText(floatToText(doc.PictureFrameThicknessShown));
        Edit5->setText(intToText(doc.PictureFrameCountShown));
        UpDown5->setPosition(doc.PictureFrameCountShown);
        Edit1->setText(floatToText(doc.FrameLine1Thickness));
        Edit2->setText(floatToText(doc.FrameLine2Thickness));
        Edit3->setText(floatToText(doc.FrameLineSpacing));
        break;
    default:
        break;
    }
}

void FrameSettingsBox::parametersRead() {
    // The frame picture is not in the file; what the file set shows again.
    Panel1->setVisible(CheckBox1->isChecked());
    Panel2->setVisible(!CheckBox1->isChecked());
    paintSample();
    showFramePicture();
}

// ---- line frame ----------------------------------------------------------------------

void FrameSettingsBox::paintSample() {
    Canvas sample;
    drawFrameSample(ctx_.doc, sample);
    Image2->setPixmap(QPixmap::fromImage(sample.image()));
}

void FrameSettingsBox::showramka() {
    paintSample();
    ctx_.showr();
}

void FrameSettingsBox::lineChanged(QLineEdit* edit, double SealDocument::*field) {
    ctx_.guard([&] {
        const double v = textToFloat(edit->text()); // not a number: error box, value stays
        ctx_.doc.*field = std::max(v, 0.0);
        showramka();
    });
}

void FrameSettingsBox::Edit1Change() {
    lineChanged(Edit1, &SealDocument::FrameLine1Thickness);
}
void FrameSettingsBox::Edit2Change() {
    lineChanged(Edit2, &SealDocument::FrameLine2Thickness);
}
void FrameSettingsBox::Edit3Change() {
    lineChanged(Edit3, &SealDocument::FrameLineSpacing);
}

void FrameSettingsBox::Edit4Change() {
    ctx_.guard([&] {
        ctx_.doc.PictureFrame.Thickness = std::max(textToFloat(Edit4->text()), 0.0);
        ctx_.showr();
    });
}

void FrameSettingsBox::Edit5Change() {
    ctx_.guard([&] {
        const int n = textToInt(Edit5->text());
        ctx_.doc.PictureFrame.Count = n <= 0 ? 1 : n;
        ctx_.showr();
    });
}

void FrameSettingsBox::incr2(QLineEdit* edit, bool up) {
    ctx_.guard([&] { edit->setText(steppedThicknessText(edit->text(), up ? 1 : -1)); });
}

// ---- check boxes ---------------------------------------------------------------------

void FrameSettingsBox::CheckBox1Click() {
    // Panel1 and Panel2 share one place in the layout; only the one in use is shown.
    const bool pictured = CheckBox1->isChecked();
    ctx_.doc.Controls.FramePictured = pictured;
    Panel2->setVisible(!pictured);
    Panel1->setVisible(pictured);
    ctx_.showr();
}

void FrameSettingsBox::CheckBox2Click() {
    ctx_.doc.PictureFrame.Uniform = CheckBox2->isChecked();
    ctx_.showr();
}

void FrameSettingsBox::CheckBox7Click() {
    ctx_.doc.PictureFrame.EachSide = CheckBox7->isChecked();
    ctx_.showr();
}

// ---- colour and picture --------------------------------------------------------------

void FrameSettingsBox::Panel3Click() {
    const std::optional<Colour> c = chooseColour(ctx_.doc.FrameColour);
    if (!c)
        return;
    ctx_.doc.FrameColour = *c;
    Panel3->setColourWithInverseCaption(*c);
    ctx_.showr();
}

void FrameSettingsBox::showFramePicture() {
    Imageramka->setPixmap(QPixmap::fromImage(ctx_.doc.Controls.FramePicture));
}

void FrameSettingsBox::SpeedButton2Click() {
    const QString path = chooseFile(centrePictureFilter());
    if (!path.isEmpty())
        openFramePicture(path);
}

bool FrameSettingsBox::openFramePicture(const QString& path) {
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

DesignPage* createFrameSettingsBox(DesignContext& ctx, QWidget* parent) {
    return new FrameSettingsBox(ctx, parent);
}

} // namespace kelvane
