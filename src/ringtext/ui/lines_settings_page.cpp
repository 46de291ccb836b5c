#include "ringtext/ui/lines_settings_page.h"

#include "frame/frame_sample.h"
#include "frame/uncolor.h"
#include "platform/number_text.h"
#include "platform/picture_file.h"
#include "ringtext/decimal_steppers.h"
#include "ringtext/quote_conversion.h"
#include "ringtext/separators.h"
#include "ui/choice_dialogs.h"
#include "ui/colour_panel.h"
#include "ui/form_builders.h"
#include "ui/page_factory.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kelvane {

namespace {

QLineEdit* field(QWidget* parent, const char* name) {
    return fixedWidthEdit(parent, name, 60);
}

// The field with its arrows right beside it (a grid column would drift them apart).
QHBoxLayout* fieldWithArrows(QLineEdit* e, UpDown* arrows) {
    auto* box = new QHBoxLayout;
    box->setSpacing(0);
    box->addWidget(e);
    if (arrows)
        box->addWidget(arrows);
    box->addStretch(1);
    return box;
}

// A labelled edit: the label above the field and its arrows, in one column of a grid.
QLineEdit* labelledField(QGridLayout* grid, QWidget* parent, const char* name,
                         const QString& caption, int row, int column, UpDown* arrows,
                         QLabel** labelOut = nullptr) {
    QLabel* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    QLineEdit* e = field(parent, name);
    l->setBuddy(e);
    grid->addWidget(l, row, column);
    grid->addLayout(fieldWithArrows(e, arrows), row + 1, column);
    if (labelOut)
        *labelOut = l;
    return e;
}

// The page holds the row's fields, its underline (with the pictured underline's extra
// row) and the options within the window's fixed height: captions sit close above their
// fields.
void tighten(QGridLayout* grid) {
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
}

} // namespace

LinesSettingsPage::LinesSettingsPage(DesignContext& ctx, QWidget* parent)
    : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("LinesSettingsPage"));
    build();
    chooseFile = [this](const QString& filter) { return askFileToOpen(ctx_.window, filter); };
    chooseColour = [this](Colour current) { return askColour(ctx_.window, current); };
    connectHandlers();
}

void LinesSettingsPage::build() {
    auto* outer = new QVBoxLayout(this);

    // ---- the current row ----
    GroupBox3 = named(new QGroupBox(QStringLiteral("Line 1"), this), "GroupBox3");
    auto* rowGrid = new QGridLayout(GroupBox3);
    UpDown11 = named(new UpDown(GroupBox3), "UpDown11");
    UpDown12 = named(new UpDown(GroupBox3), "UpDown12");
    UpDown13 = named(new UpDown(GroupBox3), "UpDown13");
    UpDown13->setRange(-100, 100);
    UpDown18 = named(new UpDown(GroupBox3), "UpDown18");
    UpDown18->setRange(1, 999);
    UpDown19 = named(new UpDown(GroupBox3), "UpDown19");
    UpDown19->setRange(1, 999);
    UpDown20 = named(new UpDown(GroupBox3), "UpDown20");
    UpDown20->setRange(1, kSeparatorKindCount);
    UpDown20->setPosition(1);
    UpDown21 = named(new UpDown(GroupBox3), "UpDown21");
    UpDown21->setRange(1, kRingLineCount);
    UpDown21->setPosition(kRingLineCount);
    UpDown21->setToolTip(QStringLiteral("Next/Prev line"));

    //   Head yield       Foot yeild        unsymmetrical (%)
    //   [    ][^v]       [    ][^v]        [    ][^v]
    //   Symb. width      Symb. height in % Line alignment
    //   [    ][^v]       [    ][^v]        [Bottom    v]
    //   Inversion        Separator         Next/Prev line
    //   [x]              [ * ][^v]         [^v]
    tighten(rowGrid);
    LabeledEdit1 = labelledField(rowGrid, GroupBox3, "LabeledEdit1", QStringLiteral("Head yield "),
                                 0, 0, UpDown11);
    LabeledEdit2 = labelledField(rowGrid, GroupBox3, "LabeledEdit2", QStringLiteral("Foot yeild"),
                                 0, 1, UpDown12);
    LabeledEdit3 = labelledField(rowGrid, GroupBox3, "LabeledEdit3",
                                 QStringLiteral("unsymmetrical (%)"), 0, 2, UpDown13);
    LabeledEdit4 = labelledField(rowGrid, GroupBox3, "LabeledEdit4", QStringLiteral("Symb. width"),
                                 2, 0, UpDown18);
    LabeledEdit6 = labelledField(rowGrid, GroupBox3, "LabeledEdit6",
                                 QStringLiteral("Symb. height in %"), 2, 1, UpDown19);
    rowGrid->addWidget(namedLabel(GroupBox3, "Label20", QStringLiteral("Line alignment")), 2, 2);
    ComboBox1 = named(new QComboBox(GroupBox3), "ComboBox1");
    ComboBox1->addItems(
        {QStringLiteral("Bottom"), QStringLiteral("Top"), QStringLiteral("Center")});
    ComboBox1->setCurrentIndex(0);
    rowGrid->addWidget(ComboBox1, 3, 2, Qt::AlignLeft);
    rowGrid->addWidget(namedLabel(GroupBox3, "Label16", QStringLiteral("Inversion")), 4, 0);
    CheckBox5 = named(new QCheckBox(GroupBox3), "CheckBox5");
    rowGrid->addWidget(CheckBox5, 5, 0);
    LabeledEdit8 = labelledField(rowGrid, GroupBox3, "LabeledEdit8", QStringLiteral("Separator"), 4,
                                 1, UpDown20);
    LabeledEdit8->setReadOnly(true);
    // The row arrows carry no field of their own: their caption says what they step.
    rowGrid->addWidget(namedLabel(GroupBox3, "Label21", QStringLiteral("Next/Prev line")), 4, 2);
    rowGrid->addWidget(UpDown21, 5, 2, Qt::AlignLeft);
    for (int column = 0; column < 3; ++column)
        rowGrid->setColumnStretch(column, 1);
    outer->addWidget(GroupBox3);

    // ---- its underline ----
    GroupBox4 = named(new QGroupBox(QStringLiteral("Underline"), this), "GroupBox4");
    auto* lineGrid = new QGridLayout(GroupBox4);
    UpDown15 = named(new UpDown(GroupBox4), "UpDown15");
    UpDown17 = named(new UpDown(GroupBox4), "UpDown17");
    UpDown17->setRange(1, 999);
    //   Thickness        Pictured  Color
    //   [    ][^v]       [x]       [Choose]  [Load] [picture]
    //   Line  Amount of pics [    ][^v]  [ ] To each side  [x] Auto stretch
    // The third row and "Load" with the picture are shown for a pictured underline only.
    tighten(lineGrid);
    LabeledEdit5 = labelledField(lineGrid, GroupBox4, "LabeledEdit5", QStringLiteral("Thickness"),
                                 0, 0, UpDown15);
    lineGrid->addWidget(namedLabel(GroupBox4, "Label17", QStringLiteral("Pictured")), 0, 1);
    CheckBox6 = named(new QCheckBox(GroupBox4), "CheckBox6");
    lineGrid->addWidget(CheckBox6, 1, 1);
    lineGrid->addWidget(namedLabel(GroupBox4, "Label18", QStringLiteral("Color")), 0, 2);
    Panel4 = named(new ColourPanel(QStringLiteral("Choose"), GroupBox4), "Panel4");
    Panel4->setFixedSize(60, 20);
    Panel4->setColourWithInverseCaption(0);
    lineGrid->addWidget(Panel4, 1, 2);
    SpeedButton14 = named(new QToolButton(GroupBox4), "SpeedButton14");
    SpeedButton14->setText(QStringLiteral("Load"));
    Image1 = named(new QLabel(GroupBox4), "Image1");
    Image1->setFixedSize(50, 20);
    Image1->setScaledContents(true);
    auto* picture = new QHBoxLayout;
    picture->setSpacing(8);
    picture->addWidget(SpeedButton14);
    picture->addWidget(Image1);
    picture->addStretch(1);
    lineGrid->addLayout(picture, 1, 3);
    Label19 = namedLabel(GroupBox4, "Label19", QStringLiteral("Line"));
    LabeledEdit7Label =
        namedLabel(GroupBox4, "LabeledEdit7Label", QStringLiteral("Amount of pics"));
    LabeledEdit7 = field(GroupBox4, "LabeledEdit7");
    LabeledEdit7Label->setBuddy(LabeledEdit7);
    CheckBox8 = named(new QCheckBox(QStringLiteral("To each side"), GroupBox4), "CheckBox8");
    CheckBox9 = named(new QCheckBox(QStringLiteral("Auto stretch"), GroupBox4), "CheckBox9");
    CheckBox9->setChecked(true);
    auto* pictures = new QHBoxLayout;
    pictures->setSpacing(8);
    pictures->addWidget(Label19);
    pictures->addWidget(LabeledEdit7Label);
    pictures->addLayout(fieldWithArrows(LabeledEdit7, UpDown17), 0);
    pictures->addWidget(CheckBox8);
    pictures->addWidget(CheckBox9);
    pictures->addStretch(1);
    lineGrid->addLayout(pictures, 2, 0, 1, 4);
    for (int column = 0; column < 4; ++column)
        lineGrid->setColumnStretch(column, 1);
    outer->addWidget(GroupBox4);
    // The form starts with a line underline on a circle: the picture controls are hidden,
    // and the two band options are for contours made of segments.
    setPictureControlsVisible(false);
    CheckBox8->hide();
    CheckBox9->hide();

    // ---- options of all rows ----
    auto* options = new QGridLayout;
    CheckBox4 = named(new QCheckBox(QStringLiteral("Auto Distribution"), this), "CheckBox4");
    CheckBox4->setChecked(true);
    Label15 = namedLabel(this, "Label15", QStringLiteral("Space between symbols"));
    Edit10 = field(this, "Edit10");
    UpDown10 = named(new UpDown(this), "UpDown10");
    CheckBox3 = named(new QCheckBox(QStringLiteral("Minimal space"), this), "CheckBox3");
    CheckBox10 = named(new QCheckBox(QStringLiteral("Splitting to sides"), this), "CheckBox10");
    CheckBox11 = named(new QCheckBox(QStringLiteral("Separators in corners"), this), "CheckBox11");
    CheckBox11->hide(); // read by no drawing step; only its state travels in the file
    CheckBox14 = named(new QCheckBox(QStringLiteral("Quotation marks"), this), "CheckBox14");
    options->addWidget(CheckBox4, 0, 0);
    options->addWidget(Label15, 0, 1);
    options->addLayout(fieldWithArrows(Edit10, UpDown10), 0, 2);
    options->addWidget(CheckBox3, 1, 0);
    options->addWidget(CheckBox10, 1, 1);
    options->addWidget(CheckBox14, 1, 2);
    options->addWidget(CheckBox11, 2, 0);
    Label15->hide(); // shown only while "Auto Distribution" is off
    Edit10->hide();
    UpDown10->hide();
    outer->addLayout(options);
    outer->addStretch(1);

    // Tied arrows set their field's text (whose handler stores it); the decimal fields
    // step in their own click handlers instead.
    UpDown13->setAssociate(LabeledEdit3);
    UpDown17->setAssociate(LabeledEdit7);
    UpDown18->setAssociate(LabeledEdit4);
    UpDown19->setAssociate(LabeledEdit6);
    showSeparator(UpDown20->position());
}

void LinesSettingsPage::connectHandlers() {
    auto onText = [this](QLineEdit* e, void (LinesSettingsPage::*handler)()) {
        connect(e, &QLineEdit::textChanged, this, [this, handler] { (this->*handler)(); });
    };
    onText(LabeledEdit1, &LinesSettingsPage::LabeledEdit1Change);
    onText(LabeledEdit2, &LinesSettingsPage::LabeledEdit2Change);
    onText(LabeledEdit3, &LinesSettingsPage::LabeledEdit3Change);
    onText(LabeledEdit4, &LinesSettingsPage::LabeledEdit4Change);
    onText(LabeledEdit5, &LinesSettingsPage::LabeledEdit5Change);
    onText(LabeledEdit6, &LinesSettingsPage::LabeledEdit6Change);
    onText(LabeledEdit7, &LinesSettingsPage::LabeledEdit7Change);
    onText(Edit10, &LinesSettingsPage::Edit10Change);

    auto onToggle = [this](QCheckBox* c, void (LinesSettingsPage::*handler)()) {
        connect(c, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
    };
    onToggle(CheckBox3, &LinesSettingsPage::CheckBox3Click);
    onToggle(CheckBox4, &LinesSettingsPage::CheckBox4Click);
    onToggle(CheckBox5, &LinesSettingsPage::CheckBox5Click);
    onToggle(CheckBox6, &LinesSettingsPage::CheckBox6Click);
    onToggle(CheckBox8, &LinesSettingsPage::CheckBox8Click);
    onToggle(CheckBox9, &LinesSettingsPage::CheckBox9Click);
    onToggle(CheckBox10, &LinesSettingsPage::CheckBox10Click);
    onToggle(CheckBox11, &LinesSettingsPage::CheckBox11Click);
    onToggle(CheckBox14, &LinesSettingsPage::CheckBox14Click);

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(UpDown10, &UpDown::clicked, this, [this](bool up) { UpDown10Click(up); });
    connect(UpDown11, &UpDown::clicked, this, [this](bool up) { incr3(LabeledEdit1, up); });
    connect(UpDown12, &UpDown::clicked, this, [this](bool up) { incr3(LabeledEdit2, up); });
    connect(UpDown15, &UpDown::clicked, this, [this](bool up) { incr3(LabeledEdit5, up); });
    connect(UpDown20, &UpDown::clicked, this, [this] { UpDown20Click(); });
    connect(UpDown21, &UpDown::clicked, this, [this] { UpDown21Click(); });
    connect(Panel4, &ColourPanel::clicked, this, [this] { Panel4Click(); });
    connect(SpeedButton14, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
}

RingLine& LinesSettingsPage::row() {
    const int n = std::clamp(int(ctx_.doc.CurrentRingRow), 1, kRingLineCount);
    return ctx_.doc.RingLines[std::size_t(n)];
}

// ---- start-up and file reading -------------------------------------------------------

void LinesSettingsPage::startup(int step) {
    SealDocument& doc = ctx_.doc;
    switch (step) {
    case 17:
        doc.CurrentRingRow = 1;
        doc.RingLines[1].HeadYield = 0.2;
        doc.RingLines[1].SeparatorKind = std::uint8_t(UpDown20->position());
        showSeparator(UpDown20->position());
        break;
    case 18:
        // Shows row 1; running it again would show the same values.
        changel();
        break;
    case 26:
        doc.RingCharSpacing = 0.2;
        Edit10->setText(floatToText(doc.RingCharSpacing));
        doc.MinimalSpace = CheckBox3->isChecked();
        doc.AutoDistribution = CheckBox4->isChecked();
        break;
    default:
        break;
    }
}

void LinesSettingsPage::parametersRead() {
    changel();
}

// changel: the record of the current row into the controls. The record is copied first:
// each control set here runs its handler, which writes into the same record, and a
// control whose range is narrower than the value (the offset and count arrows) would
// otherwise write its clamped value back before the exact one is shown.
void LinesSettingsPage::changel() {
    const int n = std::clamp(int(ctx_.doc.CurrentRingRow), 1, kRingLineCount);
    const RingLine r = ctx_.doc.RingLines[std::size_t(n)];
    GroupBox3->setTitle(QStringLiteral("Line %1").arg(n));
    CheckBox8->setChecked(r.UnderlineEachSide);
    CheckBox9->setChecked(r.UnderlineUniform);
    UpDown17->setPosition(r.UnderlinePictureCount);
    LabeledEdit7->setText(intToText(r.UnderlinePictureCount));
    LabeledEdit5->setText(floatToText(r.UnderlineThickness));
    UpDown18->setPosition(r.CharWidthPercent);
    LabeledEdit4->setText(intToText(r.CharWidthPercent));
    UpDown19->setPosition(r.CharHeightPercent);
    LabeledEdit6->setText(intToText(r.CharHeightPercent));
    ComboBox1->setCurrentIndex(std::clamp(int(r.Alignment), 0, 2));
    LabeledEdit1->setText(floatToText(r.HeadYield));
    LabeledEdit2->setText(floatToText(r.FootYield));
    CheckBox6->setChecked(r.UnderlinePictured);
    CheckBox5->setChecked(r.Inverted);
    UpDown13->setPosition(r.OffsetPercent);
    LabeledEdit3->setText(intToText(r.OffsetPercent));
    Panel4->setColourWithInverseCaption(r.UnderlineColour);
    UpDown20->setPosition(validSeparatorKind(r.SeparatorKind));
    showUnderlinePicture();
    showSeparator(r.SeparatorKind);
    // The alignment box runs no handler when set from code; keep the record as it was.
    ctx_.doc.RingLines[std::size_t(n)] = r;
}

// ---- the row's fields ----------------------------------------------------------------

void LinesSettingsPage::LabeledEdit1Change() {
    ctx_.guard([&] {
        row().HeadYield = textToFloat(LabeledEdit1->text());
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit2Change() {
    ctx_.guard([&] {
        row().FootYield = textToFloat(LabeledEdit2->text());
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit3Change() {
    ctx_.guard([&] {
        row().OffsetPercent = textToInt(LabeledEdit3->text());
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit4Change() {
    ctx_.guard([&] {
        row().CharWidthPercent = std::max(textToInt(LabeledEdit4->text()), 1);
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit6Change() {
    ctx_.guard([&] {
        row().CharHeightPercent = std::max(textToInt(LabeledEdit6->text()), 1);
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit5Change() {
    ctx_.guard([&] {
        row().UnderlineThickness = std::max(textToFloat(LabeledEdit5->text()), 0.0);
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit7Change() {
    ctx_.guard([&] {
        row().UnderlinePictureCount = std::max(textToInt(LabeledEdit7->text()), 1);
        ctx_.showr();
    });
}

void LinesSettingsPage::ComboBox1Change() {
    row().Alignment = std::max(ComboBox1->currentIndex(), 0);
    ctx_.showr();
}

void LinesSettingsPage::CheckBox5Click() {
    row().Inverted = CheckBox5->isChecked();
    ctx_.showr();
}

void LinesSettingsPage::setPictureControlsVisible(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{LabeledEdit7, LabeledEdit7Label, UpDown17,
                                                      Label19, SpeedButton14, Image1})
        w->setVisible(visible);
}

void LinesSettingsPage::CheckBox6Click() {
    const bool pictured = CheckBox6->isChecked();
    row().UnderlinePictured = pictured;
    setPictureControlsVisible(pictured);
    // The band options act only on contours made of segments; on an ellipse or a circle
    // they are left as they are.
    if (ctx_.doc.ShapeKind != kShapeEllipse && ctx_.doc.ShapeKind != kShapeCircle) {
        CheckBox8->setVisible(pictured);
        CheckBox9->setVisible(pictured);
    }
    ctx_.showr();
}

void LinesSettingsPage::CheckBox8Click() {
    row().UnderlineEachSide = CheckBox8->isChecked();
    ctx_.showr();
}

void LinesSettingsPage::CheckBox9Click() {
    row().UnderlineUniform = CheckBox9->isChecked();
    ctx_.showr();
}

void LinesSettingsPage::incr3(QLineEdit* edit, bool up) {
    ctx_.guard([&] { edit->setText(incr3Text(edit->text(), up ? 1 : -1)); });
}

void LinesSettingsPage::incr4(QLineEdit* edit, bool up) {
    ctx_.guard([&] { edit->setText(incr4Text(edit->text(), up ? 1 : -1)); });
}

// ---- separator, row choice, colour and picture ---------------------------------------

void LinesSettingsPage::showSeparator(int kind) {
    const SeparatorLook look = separatorLook(kind);
    QFont f = LabeledEdit8->font();
    f.setFamily(look.family);
    LabeledEdit8->setFont(f);
    LabeledEdit8->setText(look.text);
}

void LinesSettingsPage::UpDown20Click() {
    const int kind = validSeparatorKind(UpDown20->position());
    row().SeparatorKind = std::uint8_t(kind);
    showSeparator(kind);
    ctx_.showr();
}

void LinesSettingsPage::UpDown21Click() {
    ctx_.doc.CurrentRingRow = std::uint8_t(kRingLineCount + 1 - UpDown21->position());
    changel();
}

void LinesSettingsPage::Panel4Click() {
    const std::optional<Colour> c = chooseColour(row().UnderlineColour);
    if (!c)
        return;
    row().UnderlineColour = *c;
    Panel4->setColourWithInverseCaption(*c);
    ctx_.showr();
}

void LinesSettingsPage::showUnderlinePicture() {
    const QImage& picture = ctx_.doc.UnderlinePictures[std::size_t(
        std::clamp(int(ctx_.doc.CurrentRingRow), 1, kRingLineCount))];
    Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void LinesSettingsPage::SpeedButton14Click() {
    const QString path = chooseFile(subPictureFilter()); // any picture Qt reads
    if (!path.isEmpty())
        loadUnderlinePicture(path);
}

bool LinesSettingsPage::loadUnderlinePicture(const QString& path) {
    bool taken = false;
    ctx_.guard([&] {
        // FileError names the file and the cause; an empty picture is refused, not kept.
        const QImage picture = readBandPicture(path);
        const int n = std::clamp(int(ctx_.doc.CurrentRingRow), 1, kRingLineCount);
        ctx_.doc.UnderlinePictures[std::size_t(n)] = uncolorMask(picture, 128);
        showUnderlinePicture();
        taken = true;
        ctx_.showr();
    });
    return taken;
}

// ---- options of all rows -------------------------------------------------------------

void LinesSettingsPage::CheckBox4Click() {
    const bool automatic = CheckBox4->isChecked();
    ctx_.doc.AutoDistribution = automatic;
    Label15->setVisible(!automatic);
    Edit10->setVisible(!automatic);
    UpDown10->setVisible(!automatic);
    ctx_.showr();
}

void LinesSettingsPage::Edit10Change() {
    ctx_.guard([&] {
        ctx_.doc.RingCharSpacing = std::max(textToFloat(Edit10->text()), 0.0);
        ctx_.showr();
    });
}

void LinesSettingsPage::UpDown10Click(bool up) {
    ctx_.guard([&] { Edit10->setText(steppedThicknessText(Edit10->text(), up ? 1 : -1)); });
}

void LinesSettingsPage::CheckBox3Click() {
    ctx_.doc.MinimalSpace = CheckBox3->isChecked();
    ctx_.showr();
}

void LinesSettingsPage::CheckBox10Click() {
    ctx_.doc.SplitToSides = CheckBox10->isChecked();
    ctx_.showr();
}

void LinesSettingsPage::CheckBox11Click() {
    ctx_.doc.Controls.SeparatorsInCorners = CheckBox11->isChecked();
}

void LinesSettingsPage::CheckBox14Click() {
    ctx_.guard([&] {
        ctx_.doc.Controls.QuotationMarks = CheckBox14->isChecked();
        if (CheckBox14->isChecked())
            for (QTextDocument* d :
                 {ctx_.doc.TopLines.get(), ctx_.doc.BottomLines.get(), ctx_.doc.CentreLines.get()})
                if (d)
                    convertQuotes(*d);
        ctx_.showr();
    });
}

DesignPage* createLinesSettingsPage(DesignContext& ctx, QWidget* parent) {
    return new LinesSettingsPage(ctx, parent);
}

} // namespace kelvane
