#include "centre/ui/centre_picture_box.h"

#include "frame/uncolor.h"
#include "platform/number_text.h"
#include "platform/picture_file.h"
#include "ui/choice_dialogs.h"
#include "ui/colour_panel.h"
#include "ui/form_builders.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSlider>
#include <QToolButton>
#include <cmath>

namespace kelvane {

namespace {

constexpr int kImageSide = 64; // Image4, the sample of the current picture

// A labelled edit: the edit named name, its caption above it named name + "Label".
QLineEdit* labeledEdit(QWidget* parent, QGridLayout* grid, int row, int column, const char* name,
                       const char* caption, QList<QWidget*>& group) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    auto* edit = fixedWidthEdit(parent, name, 40);
    label->setBuddy(edit);
    grid->addWidget(label, row, column, 1, 2);
    grid->addWidget(edit, row + 1, column);
    group << label << edit;
    return edit;
}

UpDown* upDown(QWidget* parent, QGridLayout* grid, int row, int column, const char* name,
               QList<QWidget*>& group) {
    auto* ud = named(new UpDown(parent), name);
    grid->addWidget(ud, row, column, Qt::AlignLeft);
    group << ud;
    return ud;
}

} // namespace

CentrePictureBox::CentrePictureBox(DesignContext& ctx, QWidget* parent) : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("CentrePictureBox"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);

    // Row 0-1: which picture, whether it is shown, its sample, file, colour, brightness.
    CheckBox12 = new QCheckBox(QStringLiteral("Picture 1 in the center"), this);
    CheckBox12->setObjectName(QStringLiteral("CheckBox12"));
    CheckBox12->setChecked(true);
    UpDown32 = new UpDown(this, Qt::Horizontal);
    UpDown32->setObjectName(QStringLiteral("UpDown32"));
    UpDown32->setToolTip(QStringLiteral("Next/Prev picture"));
    UpDown32->setRange(1, 5);
    UpDown32->setPosition(5);
    auto* pick = new QHBoxLayout;
    pick->addWidget(CheckBox12);
    pick->addWidget(UpDown32);
    pick->addStretch(1);
    grid->addLayout(pick, 0, 0, 1, 9);

    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setFixedSize(kImageSide, kImageSide);
    Image4->setAlignment(Qt::AlignCenter);
    Image4->setFrameShape(QFrame::Box);
    grid->addWidget(Image4, 0, 9, 4, 1);

    SpeedButton16 = new QToolButton(this);
    SpeedButton16->setObjectName(QStringLiteral("SpeedButton16"));
    SpeedButton16->setText(QStringLiteral("Open"));
    Panel5 = new ColourPanel(QStringLiteral("Choose color"), this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setFixedSize(80, 22);
    Label27 = new QLabel(QStringLiteral("Brightness"), this);
    Label27->setObjectName(QStringLiteral("Label27"));
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, 254);
    TrackBar1->setValue(127);
    TrackBar1->setFixedWidth(84);
    auto* side = new QGridLayout;
    side->addWidget(SpeedButton16, 0, 0);
    side->addWidget(Panel5, 1, 0);
    side->addWidget(Label27, 0, 1);
    side->addWidget(TrackBar1, 1, 1);
    grid->addLayout(side, 0, 10, 4, 1);
    pictureControls_ << Image4 << SpeedButton16 << Panel5 << Label27 << TrackBar1;

    // Rows 1-3: size (left) and displacement (right).
    CheckBox13 = new QCheckBox(QStringLiteral("Auto Size"), this);
    CheckBox13->setObjectName(QStringLiteral("CheckBox13"));
    CheckBox13->setChecked(true);
    grid->addWidget(CheckBox13, 1, 0, 1, 4);
    pictureControls_ << CheckBox13;
    LabeledEdit11 = labeledEdit(this, grid, 2, 0, "LabeledEdit11", "Width in %", pictureControls_);
    UpDown27 = upDown(this, grid, 3, 1, "UpDown27", pictureControls_);
    LabeledEdit12 = labeledEdit(this, grid, 2, 2, "LabeledEdit12", "Height in %", pictureControls_);
    UpDown28 = upDown(this, grid, 3, 3, "UpDown28", pictureControls_);
    for (UpDown* ud : {UpDown27, UpDown28})
        ud->setRange(1, 999);
    Label33 = new QLabel(QStringLiteral("Picture disposition"), this);
    Label33->setObjectName(QStringLiteral("Label33"));
    grid->addWidget(Label33, 1, 4, 1, 4);
    pictureControls_ << Label33;
    LabeledEdit15 = labeledEdit(this, grid, 2, 4, "LabeledEdit15", "On X", pictureControls_);
    UpDown31 = upDown(this, grid, 3, 5, "UpDown31", pictureControls_);
    LabeledEdit14 = labeledEdit(this, grid, 2, 6, "LabeledEdit14", "On Y", pictureControls_);
    UpDown30 = upDown(this, grid, 3, 7, "UpDown30", pictureControls_);
    for (UpDown* ud : {UpDown30, UpDown31})
        ud->setRange(-32768, 32767); // decimal steppers: the position is not used
    grid->setColumnStretch(8, 1);
    grid->setRowStretch(4, 1);
    // Hidden picture controls keep their room: without it the box shrinks and the page
    // slides CheckBox12 and UpDown32 down, away from where the user just unchecked it.
    for (QWidget* w : pictureControls_) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }

    // The form's texts; the handlers are connected afterwards, so these store nothing.
    LabeledEdit11->setText(QStringLiteral("90"));
    LabeledEdit12->setText(QStringLiteral("90"));
    UpDown27->setPosition(90);
    UpDown28->setPosition(90);
    LabeledEdit14->setText(QStringLiteral("0"));
    LabeledEdit15->setText(QStringLiteral("0"));

    chooseFile = [this](const QString& filter) { return askFileToOpen(ctx_.window, filter); };
    chooseColour = [this](Colour initial) { return askColour(ctx_.window, initial); };

    connect(UpDown32, &UpDown::clicked, this, [this] { UpDown32Click(); });
    connect(CheckBox12, &QCheckBox::toggled, this, [this] { CheckBox12Click(); });
    connect(CheckBox13, &QCheckBox::toggled, this, [this] { CheckBox13Click(); });
    connect(LabeledEdit11, &QLineEdit::textChanged, this, [this] { LabeledEdit11Change(); });
    connect(LabeledEdit12, &QLineEdit::textChanged, this, [this] { LabeledEdit12Change(); });
    connect(LabeledEdit14, &QLineEdit::textChanged, this, [this] { LabeledEdit14Change(); });
    connect(LabeledEdit15, &QLineEdit::textChanged, this, [this] { LabeledEdit15Change(); });
    connect(UpDown27, &UpDown::clicked, this, [this] { UpDown27Click(); });
    connect(UpDown28, &UpDown::clicked, this, [this] { UpDown28Click(); });
    connect(UpDown30, &UpDown::clicked, this, [this](bool up) { UpDown30Click(up); });
    connect(UpDown31, &UpDown::clicked, this, [this](bool up) { UpDown31Click(up); });
    connect(Panel5, &ColourPanel::clicked, this, [this] { Panel5Click(); });
    connect(SpeedButton16, &QToolButton::clicked, this, [this] { SpeedButton16Click(); });
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
}

void CentrePictureBox::startup(StartupStep step) {
    if (step == StartupStep::DefaultCentrePicture)
        showBitmap(ctx_.doc.CentrePictures[1].Bitmap); // the default picture
    if (step == StartupStep::InnerContourAndColour)
        Panel5->setColourWithInverseCaption(ctx_.doc.CentrePictures[1].Colour);
}

CentrePicture& CentrePictureBox::current() {
    const int i = std::clamp(int(ctx_.doc.CurrentCentrePicture), 1, kCentrePictureCount);
    return ctx_.doc.CentrePictures[i];
}

void CentrePictureBox::showBitmap(const QImage& bitmap) {
    if (bitmap.isNull()) {
        Image4->clear();
        return;
    }
    Image4->setPixmap(
        QPixmap::fromImage(bitmap.convertToFormat(QImage::Format_RGB32))
            .scaled(Image4->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void CentrePictureBox::showPictureControls(bool on) {
    for (QWidget* w : pictureControls_)
        w->setVisible(on);
}

void CentrePictureBox::UpDown32Click() {
    ctx_.doc.CurrentCentrePicture = 6 - UpDown32->position();
    refreshFromDocument();
}

void CentrePictureBox::refreshFromDocument() {
    // Written in this order; each text set runs its field's handler, which stores the
    // same value again into the (already current) picture.
    const int n = std::clamp(int(ctx_.doc.CurrentCentrePicture), 1, kCentrePictureCount);
    const CentrePicture pic = ctx_.doc.CentrePictures[n];
    showBitmap(pic.Bitmap);
    CheckBox12->setChecked(pic.Shown);
    CheckBox12->setText(QStringLiteral("Picture ") + QString::number(n) +
                        QStringLiteral(" in center"));
    Panel5->setColourWithInverseCaption(pic.Colour);
    CheckBox13->setChecked(pic.AutoSize);
    LabeledEdit11->setText(intToText(pic.WidthPercent));
    LabeledEdit12->setText(intToText(pic.HeightPercent));
    LabeledEdit15->setText(floatToText(pic.OffsetX));
    LabeledEdit14->setText(floatToText(pic.OffsetY));
}

void CentrePictureBox::CheckBox12Click() {
    current().Shown = CheckBox12->isChecked();
    showPictureControls(CheckBox12->isChecked());
    ctx_.showr();
}

void CentrePictureBox::CheckBox13Click() {
    current().AutoSize = CheckBox13->isChecked();
    ctx_.showr();
}

// The percentage fields take any integer: 0 or less simply draws nothing. The up-down
// beside each follows the text, so that its arrows step from the value shown.
void CentrePictureBox::LabeledEdit11Change() {
    ctx_.guard([&] {
        current().WidthPercent = textToInt(LabeledEdit11->text());
        UpDown27->setPosition(current().WidthPercent);
        ctx_.showr();
    });
}

void CentrePictureBox::LabeledEdit12Change() {
    ctx_.guard([&] {
        current().HeightPercent = textToInt(LabeledEdit12->text());
        UpDown28->setPosition(current().HeightPercent);
        ctx_.showr();
    });
}

void CentrePictureBox::UpDown27Click() {
    LabeledEdit11->setText(intToText(UpDown27->position()));
}

void CentrePictureBox::UpDown28Click() {
    LabeledEdit12->setText(intToText(UpDown28->position()));
}

void CentrePictureBox::LabeledEdit15Change() {
    ctx_.guard([&] {
        current().OffsetX = textToFloat(LabeledEdit15->text());
        ctx_.showr();
    });
}

void CentrePictureBox::LabeledEdit14Change() {
    ctx_.guard([&] {
        current().OffsetY = textToFloat(LabeledEdit14->text());
        ctx_.showr();
    });
}

void CentrePictureBox::stepOffset(QLineEdit* edit, bool up) {
    ctx_.guard([&] {
        double v = textToFloat(edit->text()) + (up ? 0.1 : -0.1);
        // Stepping back to zero leaves a residue of the binary fractions (-2.8E-17);
        // show it as the 0 it stands for.
        if (std::abs(v) < 0.00001)
            v = 0;
        edit->setText(floatToText(v));
    });
}

void CentrePictureBox::UpDown31Click(bool up) {
    stepOffset(LabeledEdit15, up);
}

void CentrePictureBox::UpDown30Click(bool up) {
    stepOffset(LabeledEdit14, up);
}

void CentrePictureBox::Panel5Click() {
    const std::optional<Colour> c = chooseColour(current().Colour);
    if (!c)
        return;
    current().Colour = *c;
    Panel5->setColourWithInverseCaption(*c);
    ctx_.showr();
}

void CentrePictureBox::SpeedButton16Click() {
    const QString path = chooseFile(centrePictureFilter());
    if (!path.isEmpty())
        openPictureFile(path);
}

bool CentrePictureBox::openPictureFile(const QString& path) {
    bool read = false;
    ctx_.guard([&] {
        const QImage mask = uncolorMask(readPictureFile(path), 255 - TrackBar1->value());
        // Only a picture that was read changes the record, its opening colour included.
        CentrePicture& pic = current();
        pic.OpenedColour = pic.Colour;
        pic.Bitmap = mask;
        showBitmap(mask);
        read = true;
        ctx_.showr();
    });
    return read;
}

void CentrePictureBox::TrackBar1Change() {
    ctx_.doc.Controls.Brightness = TrackBar1->value();
    // Centre pictures take the threshold when they are opened; only a sub-picture in use
    // follows it at once.
    if (ctx_.doc.Controls.UseSubPicture && !ctx_.doc.Controls.SubPicture.isNull())
        ctx_.showr();
}

} // namespace kelvane
