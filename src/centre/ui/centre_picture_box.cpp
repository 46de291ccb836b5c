/*
 * Holds the controls for one centre picture at a time, the one current() picks from the document
 * by CurrentCentrePicture. Each control's handler writes its value into that picture's record and
 * then calls ctx_.showr(). The picker changes CurrentCentrePicture, and refreshFromDocument then
 * writes the record back into the controls. Each of those writes runs the control's own handler
 * again. The percentage and offset edits hold the values; their arrows only write new text into
 * them. Opening a file thresholds the picture once, at the brightness slider's value at that
 * moment, and stores the result as the record's bitmap.
 */
#include "centre/ui/centre_picture_box.h"

#include "centre/centre_pictures.h"
#include "frame/uncolor.h"
#include "logo/picture_opening.h"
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
#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

// showBitmap scales a picture into this square less 2 pixels, so that it fits inside the label's
// box frame.
constexpr int kImageSide = 64; // the sample of the current picture

// A labelled edit: the edit named name, its caption above it named name + "Label".
QLineEdit* labeledEdit(QWidget* parent, QGridLayout* grid, int row, int column, const char* name,
                       const QString& caption, QList<QWidget*>& group) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    auto* edit = fixedWidthEdit(parent, name, 40);
    label->setBuddy(edit);
    // The caption spans two columns, so the up-down that callers put at row + 1, column + 1 sits
    // under its right half, beside the edit.
    grid->addWidget(label, row, column, 1, 2);
    grid->addWidget(edit, row + 1, column);
    // The group is the list shown and hidden with the picture checkbox, so every captioned field
    // joins it.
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
    pictureShown_ = new QCheckBox(tr("Picture 1 in the center"), this);
    pictureShown_->setObjectName(QStringLiteral("CheckBox12"));
    pictureShown_->setChecked(true);
    picturePicker_ = new UpDown(this, Qt::Horizontal);
    picturePicker_->setObjectName(QStringLiteral("UpDown32"));
    picturePicker_->setToolTip(tr("Next/Prev picture"));
    picturePicker_->setRange(1, 5);
    // Position 5 stands for picture 1, because UpDown32Click takes 6 - position; the positions 5
    // down to 1 select pictures 1 to 5.
    picturePicker_->setPosition(5);
    auto* pick = new QHBoxLayout;
    pick->addWidget(pictureShown_);
    pick->addWidget(picturePicker_);
    pick->addStretch(1);
    grid->addLayout(pick, 0, 0, 1, 9);

    sample_ = new QLabel(this);
    sample_->setObjectName(QStringLiteral("Image4"));
    sample_->setFixedSize(kImageSide, kImageSide);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFrameShape(QFrame::Box);
    // Column 9, spanning rows 0 to 3, so the sample stays beside both the picker row and the size
    // and displacement rows.
    grid->addWidget(sample_, 0, 9, 4, 1);

    openFile_ = new QToolButton(this);
    openFile_->setObjectName(QStringLiteral("SpeedButton16"));
    openFile_->setText(tr("Open"));
    pictureColour_ = new ColourPanel(tr("Choose color"), this);
    pictureColour_->setObjectName(QStringLiteral("Panel5"));
    pictureColour_->setFixedSize(80, 22);
    brightnessLabel_ = new QLabel(tr("Brightness"), this);
    brightnessLabel_->setObjectName(QStringLiteral("Label27"));
    brightness_ = new QSlider(Qt::Horizontal, this);
    brightness_->setObjectName(QStringLiteral("TrackBar1"));
    // The threshold used is 255 minus this value, so the range 0 to 254 gives thresholds 255 down
    // to 1, and the default 127 gives 128.
    brightness_->setRange(0, 254);
    brightness_->setValue(127);
    brightness_->setFixedWidth(84);
    auto* side = new QGridLayout;
    side->addWidget(openFile_, 0, 0);
    side->addWidget(pictureColour_, 1, 0);
    side->addWidget(brightnessLabel_, 0, 1);
    side->addWidget(brightness_, 1, 1);
    grid->addLayout(side, 0, 10, 4, 1);
    pictureControls_ << sample_ << openFile_ << pictureColour_ << brightnessLabel_ << brightness_;

    // Rows 1-3: size (left) and displacement (right).
    autoSize_ = new QCheckBox(tr("Auto Size"), this);
    autoSize_->setObjectName(QStringLiteral("CheckBox13"));
    autoSize_->setChecked(true);
    grid->addWidget(autoSize_, 1, 0, 1, 4);
    pictureControls_ << autoSize_;
    widthPercent_ =
        labeledEdit(this, grid, 2, 0, "LabeledEdit11", tr("Width in %"), pictureControls_);
    widthArrows_ = upDown(this, grid, 3, 1, "UpDown27", pictureControls_);
    heightPercent_ =
        labeledEdit(this, grid, 2, 2, "LabeledEdit12", tr("Height in %"), pictureControls_);
    heightArrows_ = upDown(this, grid, 3, 3, "UpDown28", pictureControls_);
    // These steppers start from the value in their edit, because each text handler sets their
    // position.
    for (UpDown* ud : {widthArrows_, heightArrows_})
        ud->setRange(1, 999);
    dispositionLabel_ = new QLabel(tr("Picture disposition"), this);
    dispositionLabel_->setObjectName(QStringLiteral("Label33"));
    grid->addWidget(dispositionLabel_, 1, 4, 1, 4);
    pictureControls_ << dispositionLabel_;
    offsetX_ = labeledEdit(this, grid, 2, 4, "LabeledEdit15", tr("On X"), pictureControls_);
    offsetXArrows_ = upDown(this, grid, 3, 5, "UpDown31", pictureControls_);
    offsetY_ = labeledEdit(this, grid, 2, 6, "LabeledEdit14", tr("On Y"), pictureControls_);
    offsetYArrows_ = upDown(this, grid, 3, 7, "UpDown30", pictureControls_);
    for (UpDown* ud : {offsetYArrows_, offsetXArrows_})
        ud->setRange(-32768, 32767); // decimal steppers: the position is not used
    grid->setColumnStretch(8, 1);
    grid->setRowStretch(4, 1);
    // Hidden picture controls keep their room: without it the box shrinks and the page
    // slides "Picture n in the center" and its arrows down, away from where the user just
    // unchecked it.
    for (QWidget* w : pictureControls_) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }

    // The form's texts; the handlers are connected afterwards, so these store nothing.
    widthPercent_->setText(QStringLiteral("90"));
    heightPercent_->setText(QStringLiteral("90"));
    // The positions match the texts, so the first click on an arrow steps from 90.
    widthArrows_->setPosition(90);
    heightArrows_->setPosition(90);
    offsetY_->setText(QStringLiteral("0"));
    offsetX_->setText(QStringLiteral("0"));

    // The handlers ask through these members. By default they call askFileToOpen and askColour
    // over ctx_.window.
    chooseFile = [this](const QString& filter) { return askFileToOpen(ctx_.window, filter); };
    chooseColour = [this](Colour initial) { return askColour(ctx_.window, initial); };

    connect(picturePicker_, &UpDown::clicked, this, [this] { UpDown32Click(); });
    connect(pictureShown_, &QCheckBox::toggled, this, [this] { CheckBox12Click(); });
    connect(autoSize_, &QCheckBox::toggled, this, [this] { CheckBox13Click(); });
    connect(widthPercent_, &QLineEdit::textChanged, this, [this] { LabeledEdit11Change(); });
    connect(heightPercent_, &QLineEdit::textChanged, this, [this] { LabeledEdit12Change(); });
    connect(offsetY_, &QLineEdit::textChanged, this, [this] { LabeledEdit14Change(); });
    connect(offsetX_, &QLineEdit::textChanged, this, [this] { LabeledEdit15Change(); });
    // The width and height arrows ignore the direction they report and copy their new position
    // into the text. The offset arrows pass the direction on to stepOffset.
    connect(widthArrows_, &UpDown::clicked, this, [this] { UpDown27Click(); });
    connect(heightArrows_, &UpDown::clicked, this, [this] { UpDown28Click(); });
    connect(offsetYArrows_, &UpDown::clicked, this, [this](bool up) { UpDown30Click(up); });
    connect(offsetXArrows_, &UpDown::clicked, this, [this](bool up) { UpDown31Click(up); });
    connect(pictureColour_, &ColourPanel::clicked, this, [this] { Panel5Click(); });
    connect(openFile_, &QToolButton::clicked, this, [this] { SpeedButton16Click(); });
    connect(brightness_, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });
}

void CentrePictureBox::startup(StartupStep step) {
    // Picture 1 is the one shown at startup; its bitmap and colour are shown at two separate
    // startup steps.
    if (step == StartupStep::DefaultCentrePicture)
        showBitmap(ctx_.doc.CentrePictures[1].Bitmap); // the default picture
    if (step == StartupStep::InnerContourAndColour)
        pictureColour_->setColourWithInverseCaption(ctx_.doc.CentrePictures[1].Colour);
}

CentrePicture& CentrePictureBox::current() {
    // Clamping keeps an out-of-range CurrentCentrePicture inside the array. For example, 0 reads
    // picture 1, and anything above kCentrePictureCount reads the last picture.
    const int i = std::clamp(int(ctx_.doc.CurrentCentrePicture), 1, kCentrePictureCount);
    return ctx_.doc.CentrePictures[i];
}

void CentrePictureBox::showBitmap(const QImage& bitmap) {
    if (bitmap.isNull()) {
        sample_->clear();
        return;
    }
    // The picture is converted to 32 bits before the pixmap is made, so that a one-bit mask shows
    // as black and white. It is scaled smoothly inside the frame and keeps its proportions.
    sample_->setPixmap(
        QPixmap::fromImage(bitmap.convertToFormat(QImage::Format_RGB32))
            .scaled(sample_->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void CentrePictureBox::showPictureControls(bool on) {
    for (QWidget* w : pictureControls_)
        w->setVisible(on);
}

void CentrePictureBox::UpDown32Click() {
    // Position 5 gives picture 1 and position 1 gives picture 5. current() clamps any other
    // result.
    ctx_.doc.CurrentCentrePicture = 6 - picturePicker_->position();
    refreshFromDocument();
}

void CentrePictureBox::refreshFromDocument() {
    // Written in this order; each text set runs its field's handler, which stores the
    // same value again into the (already current) picture.
    const int n = std::clamp(int(ctx_.doc.CurrentCentrePicture), 1, kCentrePictureCount);
    // A copy: the handlers that the following writes run store into this same record, and the copy
    // keeps every later field as it was before the first of them.
    const CentrePicture pic = ctx_.doc.CentrePictures[n];
    showBitmap(pic.Bitmap);
    pictureShown_->setChecked(pic.Shown);
    pictureShown_->setText(tr("Picture %1 in center").arg(n));
    pictureColour_->setColourWithInverseCaption(pic.Colour);
    autoSize_->setChecked(pic.AutoSize);
    widthPercent_->setText(intToText(pic.WidthPercent));
    heightPercent_->setText(intToText(pic.HeightPercent));
    offsetX_->setText(floatToText(pic.OffsetX));
    offsetY_->setText(floatToText(pic.OffsetY));
}

void CentrePictureBox::CheckBox12Click() {
    current().Shown = pictureShown_->isChecked();
    // The picture's own controls follow the checkbox. They keep their room while hidden, so the
    // layout does not move.
    showPictureControls(pictureShown_->isChecked());
    ctx_.showr();
}

void CentrePictureBox::CheckBox13Click() {
    current().AutoSize = autoSize_->isChecked();
    ctx_.showr();
}

// The percentage fields take any integer: 0 or less simply draws nothing. The up-down
// beside each follows the text, so that its arrows step from the value shown.
void CentrePictureBox::LabeledEdit11Change() {
    ctx_.guard([&] {
        current().WidthPercent = textToInt(widthPercent_->text());
        widthArrows_->setPosition(current().WidthPercent);
        ctx_.showr();
    });
}

void CentrePictureBox::LabeledEdit12Change() {
    ctx_.guard([&] {
        current().HeightPercent = textToInt(heightPercent_->text());
        heightArrows_->setPosition(current().HeightPercent);
        ctx_.showr();
    });
}

void CentrePictureBox::UpDown27Click() {
    // The arrows write only the text. The text's handler then stores the value and sets the
    // arrows' position from it.
    widthPercent_->setText(intToText(widthArrows_->position()));
}

void CentrePictureBox::UpDown28Click() {
    heightPercent_->setText(intToText(heightArrows_->position()));
}

void CentrePictureBox::LabeledEdit15Change() {
    ctx_.guard([&] {
        // The offset is stored as a float. Its arrows' position is never set, because stepOffset
        // steps from the text.
        current().OffsetX = textToFloat(offsetX_->text());
        ctx_.showr();
    });
}

void CentrePictureBox::LabeledEdit14Change() {
    ctx_.guard([&] {
        current().OffsetY = textToFloat(offsetY_->text());
        ctx_.showr();
    });
}

void CentrePictureBox::stepOffset(QLineEdit* edit, bool up) {
    ctx_.guard([&] {
        // The step is taken from the text, not from the up-down's position. A typed 1.25, for
        // example, steps up to about 1.35.
        double v = textToFloat(edit->text()) + (up ? 0.1 : -0.1);
        // Stepping back to zero leaves a residue of the binary fractions (-2.8E-17);
        // show it as the 0 it stands for.
        if (std::abs(v) < 0.00001)
            v = 0;
        edit->setText(floatToText(v));
    });
}

void CentrePictureBox::UpDown31Click(bool up) {
    stepOffset(offsetX_, up);
}

void CentrePictureBox::UpDown30Click(bool up) {
    stepOffset(offsetY_, up);
}

void CentrePictureBox::Panel5Click() {
    // An empty result, when no colour was chosen, leaves the record and the panel as they were.
    const std::optional<Colour> c = chooseColour(current().Colour);
    if (!c)
        return;
    current().Colour = *c;
    pictureColour_->setColourWithInverseCaption(*c);
    ctx_.showr();
}

void CentrePictureBox::SpeedButton16Click() {
    const QString path =
        chooseFile(centrePictureFilter() + QStringLiteral(";;") + vectorPictureFilter());
    if (!path.isEmpty())
        openPictureFile(path);
}

bool CentrePictureBox::openPictureFile(const QString& path) {
    // read is set only after the record has been written, at the end of the guarded steps. It
    // stays false if they stop before that point.
    bool read = false;
    ctx_.guard([&] {
        CentrePicture& pic = current();
        const OpenedPicture opened = openSealPicture(
            path, vectorPictureSide(ctx_.doc, std::max(pic.WidthPercent, pic.HeightPercent)));
        // At the slider's default of 127 the threshold is 128. The mask keeps that threshold:
        // moving the slider later does not change the stored bitmap.
        const QImage mask = uncolorMask(opened.image, 255 - brightness_->value());
        // Only a picture that was read changes the record, its opening colour included.
        pic.OpenedColour = pic.Colour;
        pic.Bitmap = mask;
        pic.Vector = opened.vector;
        showBitmap(mask);
        read = true;
        ctx_.showr();
    });
    return read;
}

void CentrePictureBox::TrackBar1Change() {
    // The sub-picture reads this value each time it is drawn, as the threshold 255 - Brightness. A
    // centre picture reads it only when its file is opened.
    ctx_.doc.Controls.Brightness = brightness_->value();
    // Centre pictures take the threshold when they are opened; only a sub-picture in use
    // follows it at once.
    if (ctx_.doc.Controls.UseSubPicture && !ctx_.doc.Controls.SubPicture.isNull())
        ctx_.showr();
}

} // namespace kelvane
