/*
 * Builds the "Subpicture" group: a check box, an Open button with a 40×40 preview, two size
 * sliders and two displacement fields with arrow steppers. The check box and sliders write into
 * ctx_.doc.Controls, the offsets into document fields, and each handler then calls ctx_.showr().
 * The arrows only rewrite a field's text, and its textChanged does the storing. Open asks for a
 * path through the replaceable chooseFile, then reads the file with openSealPicture. The vector
 * size it passes comes from the larger slider percent; the bitmap and vector result go into
 * Controls.
 */
#include "centre/ui/sub_picture_box.h"

#include "centre/centre_pictures.h"
#include "logo/picture_opening.h"
#include "platform/number_text.h"
#include "platform/picture_file.h"
#include "ui/choice_dialogs.h"
#include "ui/form_builders.h"
#include "ui/page_factory.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kelvane {

namespace {

// A size is a percent from 1 to 200, starting at 100, so it is never zero.
QSlider* sizeBar(QWidget* parent, const char* name) {
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(1, 200);
    s->setValue(100);
    s->setFixedWidth(66);
    return s;
}

} // namespace

SubPictureBox::SubPictureBox(DesignContext& ctx, QWidget* parent) : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("SubPictureBox"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(tr("Subpicture"), this);
    group->setObjectName(QStringLiteral("GroupBox7"));
    outer->addWidget(group);
    // One row per line of the sketch in the header; each row takes only the width it
    // needs, so the group fits beside the shape panel.
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(6, 2, 6, 4);
    rows->setSpacing(2);

    useSubPicture_ = new QCheckBox(tr("Use subpicture"), group);
    useSubPicture_->setObjectName(QStringLiteral("CheckBox18"));
    openFile_ = new QPushButton(tr("Open"), group);
    openFile_->setObjectName(QStringLiteral("Button1"));
    sample_ = new QLabel(group);
    sample_->setObjectName(QStringLiteral("Image6"));
    sample_->setFixedSize(40, 40);
    sample_->setFrameShape(QFrame::Box);
    sample_->setAlignment(Qt::AlignCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(useSubPicture_);
    top->addWidget(openFile_);
    top->addStretch(1);
    top->addWidget(sample_);
    rows->addLayout(top);

    widthBar_ = sizeBar(group, "TrackBar5");
    heightBar_ = sizeBar(group, "TrackBar6");
    auto* size = new QHBoxLayout;
    size->addWidget(namedLabel(group, "Label45", tr("Size")));
    size->addSpacing(4);
    size->addWidget(namedLabel(group, nullptr, tr("X:")));
    size->addWidget(widthBar_);
    size->addSpacing(4);
    size->addWidget(namedLabel(group, nullptr, tr("Y:")));
    size->addWidget(heightBar_);
    size->addStretch(1);
    rows->addLayout(size);

    offsetX_ = new QLineEdit(QStringLiteral("0"), group);
    offsetX_->setObjectName(QStringLiteral("Edit19"));
    offsetY_ = new QLineEdit(QStringLiteral("0"), group);
    offsetY_->setObjectName(QStringLiteral("Edit20"));
    offsetXArrows_ = new UpDown(group);
    offsetXArrows_->setObjectName(QStringLiteral("UpDown42"));
    offsetYArrows_ = new UpDown(group);
    offsetYArrows_->setObjectName(QStringLiteral("UpDown43"));
    auto* displacement = new QHBoxLayout;
    displacement->setSpacing(3);
    displacement->addWidget(namedLabel(group, "Label46", tr("Displacement")));
    displacement->addSpacing(4);
    displacement->addWidget(namedLabel(group, "Label48", QStringLiteral("X")));
    displacement->addWidget(offsetX_);
    displacement->addWidget(offsetXArrows_);
    displacement->addSpacing(4);
    displacement->addWidget(namedLabel(group, "Label49", QStringLiteral("Y")));
    displacement->addWidget(offsetY_);
    displacement->addWidget(offsetYArrows_);
    for (QLineEdit* edit : {offsetX_, offsetY_})
        edit->setFixedWidth(40);
    for (UpDown* ud : {offsetXArrows_, offsetYArrows_})
        ud->setRange(-32768, 32767); // decimal steppers: the position is not used
    displacement->addStretch(1);
    rows->addLayout(displacement);

    // The default dialog opens over the main window; tests can replace chooseFile after
    // construction.
    chooseFile = [this](const QString& filter) { return askFileToOpen(ctx_.window, filter); };
    connect(useSubPicture_, &QCheckBox::toggled, this, [this] { CheckBox18Click(); });
    connect(openFile_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(offsetX_, &QLineEdit::textChanged, this, [this] { Edit19Change(); });
    connect(offsetY_, &QLineEdit::textChanged, this, [this] { Edit20Change(); });
    connect(offsetXArrows_, &UpDown::clicked, this, [this](bool up) { UpDown42Click(up); });
    connect(offsetYArrows_, &UpDown::clicked, this, [this](bool up) { UpDown43Click(up); });
    // Both sliders share one handler, which reads both, so a change to either stores both
    // percents.
    connect(widthBar_, &QSlider::valueChanged, this, [this] { TrackBar5Change(); });
    connect(heightBar_, &QSlider::valueChanged, this, [this] { TrackBar5Change(); });
}

void SubPictureBox::CheckBox18Click() {
    ctx_.doc.Controls.UseSubPicture = useSubPicture_->isChecked();
    ctx_.showr();
}

void SubPictureBox::Button1Click() {
    const QString path =
        chooseFile(subPictureFilter() + QStringLiteral(";;") + vectorPictureFilter());
    // An empty path means the dialog was cancelled; nothing changes.
    if (!path.isEmpty())
        openPictureFile(path);
}

bool SubPictureBox::openPictureFile(const QString& path) {
    bool read = false;
    ctx_.guard([&] {
        ControlValues& c = ctx_.doc.Controls;
        const OpenedPicture opened =
            openSealPicture(path, vectorPictureSide(ctx_.doc, std::max(c.SubPictureWidthPercent,
                                                                       c.SubPictureHeightPercent)));
        const QImage& picture = opened.image;
        c.SubPicture = picture;
        c.SubPictureVector = opened.vector;
        // The preview is scaled into the label's size less 2 px each way (38×38 inside the 40×40
        // boxed label), keeping its aspect ratio.
        sample_->setPixmap(QPixmap::fromImage(picture).scaled(
            sample_->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // read is set only after the picture, its vector form and the preview are stored, so the
        // result stays false if the lambda stops earlier.
        read = true;
        ctx_.showr();
    });
    return read;
}

void SubPictureBox::Edit19Change() {
    ctx_.guard([&] {
        // The offset is stored as parsed, with no clamp; negative displacements are kept.
        ctx_.doc.SubPictureOffsetX = textToFloat(offsetX_->text());
        ctx_.showr();
    });
}

void SubPictureBox::Edit20Change() {
    ctx_.guard([&] {
        ctx_.doc.SubPictureOffsetY = textToFloat(offsetY_->text());
        ctx_.showr();
    });
}

void SubPictureBox::stepDisplacement(QLineEdit* edit, bool up) {
    ctx_.guard([&] {
        const double v = textToFloat(edit->text()) + (up ? 0.1 : -0.1);
        // Near-zero results from 0.1 steps (0.1 - 0.1 after rounding) are written as "0". The new
        // text fires textChanged, which stores the offset and redraws.
        edit->setText(std::abs(v) < 0.00001 ? QStringLiteral("0") : floatToText(v));
    });
}

void SubPictureBox::UpDown42Click(bool up) {
    stepDisplacement(offsetX_, up);
}

void SubPictureBox::UpDown43Click(bool up) {
    stepDisplacement(offsetY_, up);
}

// Both size track bars.
void SubPictureBox::TrackBar5Change() {
    // Each value stays within the sliders' 1 to 200 range.
    ctx_.doc.Controls.SubPictureWidthPercent = widthBar_->value();
    ctx_.doc.Controls.SubPictureHeightPercent = heightBar_->value();
    ctx_.showr();
}

DesignPage* createSubPictureBox(DesignContext& ctx, QWidget* parent) {
    return new SubPictureBox(ctx, parent);
}

} // namespace kelvane
