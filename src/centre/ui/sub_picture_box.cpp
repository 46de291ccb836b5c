#include "centre/ui/sub_picture_box.h"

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
#include <cmath>

namespace kelvane {

namespace {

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
    auto* group = new QGroupBox(QStringLiteral("Subpicture"), this);
    group->setObjectName(QStringLiteral("GroupBox7"));
    outer->addWidget(group);
    // One row per line of the sketch in the header; each row takes only the width it
    // needs, so the group fits beside the shape panel.
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(6, 2, 6, 4);
    rows->setSpacing(2);

    CheckBox18 = new QCheckBox(QStringLiteral("Use subpicture"), group);
    CheckBox18->setObjectName(QStringLiteral("CheckBox18"));
    Button1 = new QPushButton(QStringLiteral("Open"), group);
    Button1->setObjectName(QStringLiteral("Button1"));
    Image6 = new QLabel(group);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setFixedSize(40, 40);
    Image6->setFrameShape(QFrame::Box);
    Image6->setAlignment(Qt::AlignCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(CheckBox18);
    top->addWidget(Button1);
    top->addStretch(1);
    top->addWidget(Image6);
    rows->addLayout(top);

    TrackBar5 = sizeBar(group, "TrackBar5");
    TrackBar6 = sizeBar(group, "TrackBar6");
    auto* size = new QHBoxLayout;
    size->addWidget(namedLabel(group, "Label45", QStringLiteral("Size")));
    size->addSpacing(4);
    size->addWidget(namedLabel(group, nullptr, QStringLiteral("X:")));
    size->addWidget(TrackBar5);
    size->addSpacing(4);
    size->addWidget(namedLabel(group, nullptr, QStringLiteral("Y:")));
    size->addWidget(TrackBar6);
    size->addStretch(1);
    rows->addLayout(size);

    Edit19 = new QLineEdit(QStringLiteral("0"), group);
    Edit19->setObjectName(QStringLiteral("Edit19"));
    Edit20 = new QLineEdit(QStringLiteral("0"), group);
    Edit20->setObjectName(QStringLiteral("Edit20"));
    UpDown42 = new UpDown(group);
    UpDown42->setObjectName(QStringLiteral("UpDown42"));
    UpDown43 = new UpDown(group);
    UpDown43->setObjectName(QStringLiteral("UpDown43"));
    auto* displacement = new QHBoxLayout;
    displacement->setSpacing(3);
    displacement->addWidget(namedLabel(group, "Label46", QStringLiteral("Displacement")));
    displacement->addSpacing(4);
    displacement->addWidget(namedLabel(group, "Label48", QStringLiteral("X")));
    displacement->addWidget(Edit19);
    displacement->addWidget(UpDown42);
    displacement->addSpacing(4);
    displacement->addWidget(namedLabel(group, "Label49", QStringLiteral("Y")));
    displacement->addWidget(Edit20);
    displacement->addWidget(UpDown43);
    for (QLineEdit* edit : {Edit19, Edit20})
        edit->setFixedWidth(40);
    for (UpDown* ud : {UpDown42, UpDown43})
        ud->setRange(-32768, 32767); // decimal steppers: the position is not used
    displacement->addStretch(1);
    rows->addLayout(displacement);

    chooseFile = [this](const QString& filter) { return askFileToOpen(ctx_.window, filter); };
    connect(CheckBox18, &QCheckBox::toggled, this, [this] { CheckBox18Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Edit19, &QLineEdit::textChanged, this, [this] { Edit19Change(); });
    connect(Edit20, &QLineEdit::textChanged, this, [this] { Edit20Change(); });
    connect(UpDown42, &UpDown::clicked, this, [this](bool up) { UpDown42Click(up); });
    connect(UpDown43, &UpDown::clicked, this, [this](bool up) { UpDown43Click(up); });
    connect(TrackBar5, &QSlider::valueChanged, this, [this] { TrackBar5Change(); });
    connect(TrackBar6, &QSlider::valueChanged, this, [this] { TrackBar5Change(); });
}

void SubPictureBox::CheckBox18Click() {
    ctx_.doc.Controls.UseSubPicture = CheckBox18->isChecked();
    ctx_.showr();
}

void SubPictureBox::Button1Click() {
    const QString path = chooseFile(subPictureFilter());
    if (!path.isEmpty())
        openPictureFile(path);
}

bool SubPictureBox::openPictureFile(const QString& path) {
    bool read = false;
    ctx_.guard([&] {
        const QImage picture = readPictureFile(path);
        ctx_.doc.Controls.SubPicture = picture;
        Image6->setPixmap(QPixmap::fromImage(picture).scaled(
            Image6->size() - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        read = true;
        ctx_.showr();
    });
    return read;
}

void SubPictureBox::Edit19Change() {
    ctx_.guard([&] {
        ctx_.doc.SubPictureOffsetX = textToFloat(Edit19->text());
        ctx_.showr();
    });
}

void SubPictureBox::Edit20Change() {
    ctx_.guard([&] {
        ctx_.doc.SubPictureOffsetY = textToFloat(Edit20->text());
        ctx_.showr();
    });
}

void SubPictureBox::stepDisplacement(QLineEdit* edit, bool up) {
    ctx_.guard([&] {
        const double v = textToFloat(edit->text()) + (up ? 0.1 : -0.1);
        edit->setText(std::abs(v) < 0.00001 ? QStringLiteral("0") : floatToText(v));
    });
}

void SubPictureBox::UpDown42Click(bool up) {
    stepDisplacement(Edit19, up);
}

void SubPictureBox::UpDown43Click(bool up) {
    stepDisplacement(Edit20, up);
}

// Both size track bars.
void SubPictureBox::TrackBar5Change() {
    ctx_.doc.Controls.SubPictureWidthPercent = TrackBar5->value();
    ctx_.doc.Controls.SubPictureHeightPercent = TrackBar6->value();
    ctx_.showr();
}

DesignPage* createSubPictureBox(DesignContext& ctx, QWidget* parent) {
    return new SubPictureBox(ctx, parent);
}

} // namespace kelvane
