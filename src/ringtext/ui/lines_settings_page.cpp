/*
 * Builds and drives the page that edits one ring row at a time (yields, offset, character size,
 * alignment, inversion, separator and underline), plus the options shared by all rows. build lays
 * out the controls, then connectHandlers ties each control to a handler. Field and box handlers
 * write into row(), the record of CurrentRingRow clamped to 1..kRingLineCount, or into
 * document-wide settings, and most then call ctx_.showr(). changel works the other way, copying
 * the current record into the controls; it runs at start-up, after a file is read and when the row
 * arrows pick another row.
 */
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
    // Every plain field on the page is 60 pixels wide.
    return fixedWidthEdit(parent, name, 60);
}

// The field with its arrows right beside it (a grid column would drift them apart).
QHBoxLayout* fieldWithArrows(QLineEdit* e, UpDown* arrows) {
    // Zero spacing keeps the arrows against the field, and the trailing stretch holds both at the
    // left. With null arrows, only the field and the stretch go in.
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
    // The label's name is the field's name plus "Label". As its buddy, the field takes the focus
    // from the label's shortcut. The label goes at row and the field one row below, in the same
    // column.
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
    // The hooks are std::function members set after build, so a caller can replace them; both open
    // their dialog on ctx_.window.
    chooseFile = [this](const QString& filter) { return askFileToOpen(ctx_.window, filter); };
    chooseColour = [this](Colour current) { return askColour(ctx_.window, current); };
    connectHandlers();
}

// Outer column: the row group, the underline group, the options grid, then a stretch that keeps
// them all at the top.
void LinesSettingsPage::build() {
    auto* outer = new QVBoxLayout(this);

    // ---- the current row ----
    rowBox_ = named(new QGroupBox(tr("Line %1").arg(1), this), "GroupBox3");
    auto* rowGrid = new QGridLayout(rowBox_);
    headYieldArrows_ = named(new UpDown(rowBox_), "UpDown11");
    footYieldArrows_ = named(new UpDown(rowBox_), "UpDown12");
    offsetArrows_ = named(new UpDown(rowBox_), "UpDown13");
    // Ranges are -100..100 for the offset and 1..999 for width and height. A record value outside
    // them is still shown exactly by changel, which sets the text after positioning the arrows.
    offsetArrows_->setRange(-100, 100);
    charWidthArrows_ = named(new UpDown(rowBox_), "UpDown18");
    charWidthArrows_->setRange(1, 999);
    charHeightArrows_ = named(new UpDown(rowBox_), "UpDown19");
    charHeightArrows_->setRange(1, 999);
    separatorArrows_ = named(new UpDown(rowBox_), "UpDown20");
    // Separator kinds run from 1 to kSeparatorKindCount and start on 1, which FirstRingRow then
    // stores in row 1.
    separatorArrows_->setRange(1, kSeparatorKindCount);
    separatorArrows_->setPosition(1);
    nextPrevLineArrows_ = named(new UpDown(rowBox_), "UpDown21");
    nextPrevLineArrows_->setRange(1, kRingLineCount);
    // The row arrows start at their top position, which UpDown21Click maps to row 1: position p
    // means row kRingLineCount + 1 − p.
    nextPrevLineArrows_->setPosition(kRingLineCount);
    nextPrevLineArrows_->setToolTip(tr("Next/Prev line"));

    //   Head yield       Foot yeild        unsymmetrical (%)
    //   [    ][^v]       [    ][^v]        [    ][^v]
    //   Symb. width      Symb. height in % Line alignment
    //   [    ][^v]       [    ][^v]        [Bottom    v]
    //   Inversion        Separator         Next/Prev line
    //   [x]              [ * ][^v]         [^v]
    tighten(rowGrid);
    headYield_ =
        labelledField(rowGrid, rowBox_, "LabeledEdit1", tr("Head yield "), 0, 0, headYieldArrows_);
    footYield_ =
        labelledField(rowGrid, rowBox_, "LabeledEdit2", tr("Foot yeild"), 0, 1, footYieldArrows_);
    offsetPercent_ = labelledField(rowGrid, rowBox_, "LabeledEdit3", tr("unsymmetrical (%)"), 0, 2,
                                   offsetArrows_);
    charWidth_ =
        labelledField(rowGrid, rowBox_, "LabeledEdit4", tr("Symb. width"), 2, 0, charWidthArrows_);
    charHeight_ = labelledField(rowGrid, rowBox_, "LabeledEdit6", tr("Symb. height in %"), 2, 1,
                                charHeightArrows_);
    rowGrid->addWidget(namedLabel(rowBox_, "Label20", tr("Line alignment")), 2, 2);
    alignment_ = named(new QComboBox(rowBox_), "ComboBox1");
    // Each item carries the English name the design file keeps; the interface shows it
    // in its own language.
    static const char* const kAlignmentNames[] = {QT_TR_NOOP("Bottom"), QT_TR_NOOP("Top"),
                                                  QT_TR_NOOP("Center")};
    // Items go in as Bottom, Top, Center, and ComboBox1Change stores the item index, not this
    // data, as the row's Alignment: 0 bottom, 1 top, 2 centre.
    for (const char* name : kAlignmentNames)
        alignment_->addItem(tr(name), QString::fromLatin1(name));
    alignment_->setCurrentIndex(0);
    rowGrid->addWidget(alignment_, 3, 2, Qt::AlignLeft);
    rowGrid->addWidget(namedLabel(rowBox_, "Label16", tr("Inversion")), 4, 0);
    inversion_ = named(new QCheckBox(rowBox_), "CheckBox5");
    rowGrid->addWidget(inversion_, 5, 0);
    separatorGlyph_ =
        labelledField(rowGrid, rowBox_, "LabeledEdit8", tr("Separator"), 4, 1, separatorArrows_);
    // The field is read-only because its glyph and font come from showSeparator, which the arrows
    // drive.
    separatorGlyph_->setReadOnly(true);
    // The row arrows carry no field of their own: their caption says what they step.
    rowGrid->addWidget(namedLabel(rowBox_, "Label21", tr("Next/Prev line")), 4, 2);
    rowGrid->addWidget(nextPrevLineArrows_, 5, 2, Qt::AlignLeft);
    // Equal stretch keeps the three columns the same width.
    for (int column = 0; column < 3; ++column)
        rowGrid->setColumnStretch(column, 1);
    outer->addWidget(rowBox_);

    // ---- its underline ----
    underlineBox_ = named(new QGroupBox(tr("Underline"), this), "GroupBox4");
    auto* lineGrid = new QGridLayout(underlineBox_);
    thicknessArrows_ = named(new UpDown(underlineBox_), "UpDown15");
    pictureCountArrows_ = named(new UpDown(underlineBox_), "UpDown17");
    pictureCountArrows_->setRange(1, 999);
    //   Thickness        Pictured  Color
    //   [    ][^v]       [x]       [Choose]  [Load] [picture]
    //   Line  Amount of pics [    ][^v]  [ ] To each side  [x] Auto stretch
    // The third row and "Load" with the picture are shown for a pictured underline only.
    tighten(lineGrid);
    underlineThickness_ = labelledField(lineGrid, underlineBox_, "LabeledEdit5", tr("Thickness"), 0,
                                        0, thicknessArrows_);
    lineGrid->addWidget(namedLabel(underlineBox_, "Label17", tr("Pictured")), 0, 1);
    pictured_ = named(new QCheckBox(underlineBox_), "CheckBox6");
    lineGrid->addWidget(pictured_, 1, 1);
    lineGrid->addWidget(namedLabel(underlineBox_, "Label18", tr("Color")), 0, 2);
    underlineColour_ = named(new ColourPanel(tr("Choose"), underlineBox_), "Panel4");
    underlineColour_->setFixedSize(60, 20);
    underlineColour_->setColourWithInverseCaption(0);
    lineGrid->addWidget(underlineColour_, 1, 2);
    loadPicture_ = named(new QToolButton(underlineBox_), "SpeedButton14");
    loadPicture_->setText(tr("Load"));
    picturePreview_ = named(new QLabel(underlineBox_), "Image1");
    picturePreview_->setFixedSize(50, 20);
    picturePreview_->setScaledContents(true);
    auto* picture = new QHBoxLayout;
    picture->setSpacing(8);
    picture->addWidget(loadPicture_);
    picture->addWidget(picturePreview_);
    picture->addStretch(1);
    lineGrid->addLayout(picture, 1, 3);
    lineLabel_ = namedLabel(underlineBox_, "Label19", tr("Line"));
    pictureCountLabel_ = namedLabel(underlineBox_, "LabeledEdit7Label", tr("Amount of pics"));
    pictureCount_ = field(underlineBox_, "LabeledEdit7");
    pictureCountLabel_->setBuddy(pictureCount_);
    toEachSide_ = named(new QCheckBox(tr("To each side"), underlineBox_), "CheckBox8");
    autoStretch_ = named(new QCheckBox(tr("Auto stretch"), underlineBox_), "CheckBox9");
    // Auto stretch starts checked, as Auto Distribution does below.
    autoStretch_->setChecked(true);
    auto* pictures = new QHBoxLayout;
    pictures->setSpacing(8);
    pictures->addWidget(lineLabel_);
    pictures->addWidget(pictureCountLabel_);
    pictures->addLayout(fieldWithArrows(pictureCount_, pictureCountArrows_), 0);
    pictures->addWidget(toEachSide_);
    pictures->addWidget(autoStretch_);
    pictures->addStretch(1);
    lineGrid->addLayout(pictures, 2, 0, 1, 4);
    for (int column = 0; column < 4; ++column)
        lineGrid->setColumnStretch(column, 1);
    outer->addWidget(underlineBox_);
    // The form starts with a line underline on a circle: the picture controls are hidden,
    // and the two band options are for contours made of segments.
    setPictureControlsVisible(false);
    toEachSide_->hide();
    autoStretch_->hide();

    // ---- options of all rows ----
    auto* options = new QGridLayout;
    autoDistribution_ = named(new QCheckBox(tr("Auto Distribution"), this), "CheckBox4");
    autoDistribution_->setChecked(true);
    charSpacingLabel_ = namedLabel(this, "Label15", tr("Space between symbols"));
    charSpacing_ = field(this, "Edit10");
    charSpacingArrows_ = named(new UpDown(this), "UpDown10");
    minimalSpace_ = named(new QCheckBox(tr("Minimal space"), this), "CheckBox3");
    splitToSides_ = named(new QCheckBox(tr("Splitting to sides"), this), "CheckBox10");
    separatorsInCorners_ = named(new QCheckBox(tr("Separators in corners"), this), "CheckBox11");
    separatorsInCorners_->hide(); // read by no drawing step; only its state travels in the file
    quotationMarks_ = named(new QCheckBox(tr("Quotation marks"), this), "CheckBox14");
    options->addWidget(autoDistribution_, 0, 0);
    options->addWidget(charSpacingLabel_, 0, 1);
    options->addLayout(fieldWithArrows(charSpacing_, charSpacingArrows_), 0, 2);
    options->addWidget(minimalSpace_, 1, 0);
    options->addWidget(splitToSides_, 1, 1);
    options->addWidget(quotationMarks_, 1, 2);
    options->addWidget(separatorsInCorners_, 2, 0);
    charSpacingLabel_->hide(); // shown only while "Auto Distribution" is off
    charSpacing_->hide();
    charSpacingArrows_->hide();
    outer->addLayout(options);
    outer->addStretch(1);

    // Tied arrows set their field's text (whose handler stores it); the decimal fields
    // step in their own click handlers instead.
    offsetArrows_->setAssociate(offsetPercent_);
    pictureCountArrows_->setAssociate(pictureCount_);
    charWidthArrows_->setAssociate(charWidth_);
    charHeightArrows_->setAssociate(charHeight_);
    // The read-only separator field shows the arrows' starting kind 1 before any handler is
    // connected.
    showSeparator(separatorArrows_->position());
}

void LinesSettingsPage::connectHandlers() {
    auto onText = [this](QLineEdit* e, void (LinesSettingsPage::*handler)()) {
        // Each edit's textChanged calls its member handler through the pointer, so typing, arrow
        // steps and changel all reach the same handler.
        connect(e, &QLineEdit::textChanged, this, [this, handler] { (this->*handler)(); });
    };
    onText(headYield_, &LinesSettingsPage::LabeledEdit1Change);
    onText(footYield_, &LinesSettingsPage::LabeledEdit2Change);
    onText(offsetPercent_, &LinesSettingsPage::LabeledEdit3Change);
    onText(charWidth_, &LinesSettingsPage::LabeledEdit4Change);
    onText(underlineThickness_, &LinesSettingsPage::LabeledEdit5Change);
    onText(charHeight_, &LinesSettingsPage::LabeledEdit6Change);
    onText(pictureCount_, &LinesSettingsPage::LabeledEdit7Change);
    onText(charSpacing_, &LinesSettingsPage::Edit10Change);

    auto onToggle = [this](QCheckBox* c, void (LinesSettingsPage::*handler)()) {
        connect(c, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
    };
    onToggle(minimalSpace_, &LinesSettingsPage::CheckBox3Click);
    onToggle(autoDistribution_, &LinesSettingsPage::CheckBox4Click);
    onToggle(inversion_, &LinesSettingsPage::CheckBox5Click);
    onToggle(pictured_, &LinesSettingsPage::CheckBox6Click);
    onToggle(toEachSide_, &LinesSettingsPage::CheckBox8Click);
    onToggle(autoStretch_, &LinesSettingsPage::CheckBox9Click);
    onToggle(splitToSides_, &LinesSettingsPage::CheckBox10Click);
    onToggle(separatorsInCorners_, &LinesSettingsPage::CheckBox11Click);
    onToggle(quotationMarks_, &LinesSettingsPage::CheckBox14Click);

    // activated fires only for a user's choice, not for setCurrentIndex, which is why changel has
    // to write the record back itself.
    connect(alignment_, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(charSpacingArrows_, &UpDown::clicked, this, [this](bool up) { UpDown10Click(up); });
    // The decimal fields step through incr3 and the spacing field through steppedThicknessText.
    // The separator and row arrows ignore the direction and read their new position instead.
    connect(headYieldArrows_, &UpDown::clicked, this, [this](bool up) { incr3(headYield_, up); });
    connect(footYieldArrows_, &UpDown::clicked, this, [this](bool up) { incr3(footYield_, up); });
    connect(thicknessArrows_, &UpDown::clicked, this,
            [this](bool up) { incr3(underlineThickness_, up); });
    connect(separatorArrows_, &UpDown::clicked, this, [this] { UpDown20Click(); });
    connect(nextPrevLineArrows_, &UpDown::clicked, this, [this] { UpDown21Click(); });
    connect(underlineColour_, &ColourPanel::clicked, this, [this] { Panel4Click(); });
    connect(loadPicture_, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
}

RingLine& LinesSettingsPage::row() {
    // Example: CurrentRingRow 0 gives row 1, and any value above kRingLineCount gives the last
    // row. RingLines is indexed from 1, so index 0 is never used here.
    const int n = std::clamp(int(ctx_.doc.CurrentRingRow), 1, kRingLineCount);
    return ctx_.doc.RingLines[std::size_t(n)];
}

// ---- start-up and file reading -------------------------------------------------------

void LinesSettingsPage::startup(StartupStep step) {
    SealDocument& doc = ctx_.doc;
    switch (step) {
    // Row 1 gets a head yield of 0.2 and the separator arrows' kind, and the separator field then
    // shows that kind.
    case StartupStep::FirstRingRow:
        doc.CurrentRingRow = 1;
        doc.RingLines[1].HeadYield = 0.2;
        doc.RingLines[1].SeparatorKind = std::uint8_t(separatorArrows_->position());
        showSeparator(separatorArrows_->position());
        break;
    case StartupStep::RingRowControls:
        // Shows row 1; running it again would show the same values.
        changel();
        break;
    case StartupStep::RingSpacing:
        // The doc-wide flags are read from the boxes' starting states, Minimal space off and Auto
        // Distribution on, so the document matches what the page shows.
        doc.RingCharSpacing = 0.2;
        charSpacing_->setText(floatToText(doc.RingCharSpacing));
        doc.MinimalSpace = minimalSpace_->isChecked();
        doc.AutoDistribution = autoDistribution_->isChecked();
        break;
    default:
        break;
    }
}

void LinesSettingsPage::parametersRead() {
    // A freshly read file is shown by displaying the current row's record again.
    changel();
}

// changel: the record of the current row into the controls. The record is copied first:
// each control set here runs its handler, which writes into the same record, and a
// control whose range is narrower than the value (the offset and count arrows) would
// otherwise write its clamped value back before the exact one is shown.
void LinesSettingsPage::changel() {
    // This is the same clamp as row(), so the title, the copied record and the write-back all use
    // one row.
    const int n = std::clamp(int(ctx_.doc.CurrentRingRow), 1, kRingLineCount);
    const RingLine r = ctx_.doc.RingLines[std::size_t(n)];
    rowBox_->setTitle(tr("Line %1").arg(n));
    toEachSide_->setChecked(r.UnderlineEachSide);
    autoStretch_->setChecked(r.UnderlineUniform);
    // Each arrow is positioned before its field's text is set. Tied arrows write their own,
    // possibly clamped, text, and the exact value set next replaces it.
    pictureCountArrows_->setPosition(r.UnderlinePictureCount);
    pictureCount_->setText(intToText(r.UnderlinePictureCount));
    underlineThickness_->setText(floatToText(r.UnderlineThickness));
    charWidthArrows_->setPosition(r.CharWidthPercent);
    charWidth_->setText(intToText(r.CharWidthPercent));
    charHeightArrows_->setPosition(r.CharHeightPercent);
    charHeight_->setText(intToText(r.CharHeightPercent));
    // A stored alignment outside 0..2 shows the nearest item, and the write-back below keeps the
    // stored value.
    alignment_->setCurrentIndex(std::clamp(int(r.Alignment), 0, 2));
    headYield_->setText(floatToText(r.HeadYield));
    footYield_->setText(floatToText(r.FootYield));
    pictured_->setChecked(r.UnderlinePictured);
    inversion_->setChecked(r.Inverted);
    offsetArrows_->setPosition(r.OffsetPercent);
    offsetPercent_->setText(intToText(r.OffsetPercent));
    underlineColour_->setColourWithInverseCaption(r.UnderlineColour);
    separatorArrows_->setPosition(validSeparatorKind(r.SeparatorKind));
    // The picture preview and the separator glyph are updated for the new row too.
    showUnderlinePicture();
    showSeparator(r.SeparatorKind);
    // The alignment box runs no handler when set from code; keep the record as it was.
    ctx_.doc.RingLines[std::size_t(n)] = r;
}

// ---- the row's fields ----------------------------------------------------------------

void LinesSettingsPage::LabeledEdit1Change() {
    ctx_.guard([&] {
        // Each field handler parses its text inside ctx_.guard and stores it in the current row's
        // record.
        row().HeadYield = textToFloat(headYield_->text());
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit2Change() {
    ctx_.guard([&] {
        row().FootYield = textToFloat(footYield_->text());
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit3Change() {
    ctx_.guard([&] {
        row().OffsetPercent = textToInt(offsetPercent_->text());
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit4Change() {
    ctx_.guard([&] {
        // Width and height below 1 are stored as 1: typing 0 stores 1 while the field still shows
        // 0.
        row().CharWidthPercent = std::max(textToInt(charWidth_->text()), 1);
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit6Change() {
    ctx_.guard([&] {
        row().CharHeightPercent = std::max(textToInt(charHeight_->text()), 1);
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit5Change() {
    ctx_.guard([&] {
        // A negative thickness is stored as 0.0.
        row().UnderlineThickness = std::max(textToFloat(underlineThickness_->text()), 0.0);
        ctx_.showr();
    });
}

void LinesSettingsPage::LabeledEdit7Change() {
    ctx_.guard([&] {
        // A picture count below 1 is stored as 1, matching the lower end of the count arrows'
        // 1..999.
        row().UnderlinePictureCount = std::max(textToInt(pictureCount_->text()), 1);
        ctx_.showr();
    });
}

void LinesSettingsPage::ComboBox1Change() {
    // No current item (-1) stores 0, bottom alignment.
    row().Alignment = std::max(alignment_->currentIndex(), 0);
    ctx_.showr();
}

// The toggle handlers store the box state in the current row directly, with no parsing and no
// guard.
void LinesSettingsPage::CheckBox5Click() {
    row().Inverted = inversion_->isChecked();
    ctx_.showr();
}

void LinesSettingsPage::setPictureControlsVisible(bool visible) {
    // The count field, its label and arrows, the "Line" label, Load and the preview are shown and
    // hidden together.
    for (QWidget* w :
         std::initializer_list<QWidget*>{pictureCount_, pictureCountLabel_, pictureCountArrows_,
                                         lineLabel_, loadPicture_, picturePreview_})
        w->setVisible(visible);
}

void LinesSettingsPage::CheckBox6Click() {
    const bool pictured = pictured_->isChecked();
    // Example: checking Pictured on a segmented contour shows the picture controls and both band
    // options; on an ellipse or a circle, only the picture controls appear.
    row().UnderlinePictured = pictured;
    setPictureControlsVisible(pictured);
    // The band options act only on contours made of segments; on an ellipse or a circle
    // they are left as they are.
    if (ctx_.doc.ShapeKind != kShapeEllipse && ctx_.doc.ShapeKind != kShapeCircle) {
        toEachSide_->setVisible(pictured);
        autoStretch_->setVisible(pictured);
    }
    ctx_.showr();
}

void LinesSettingsPage::CheckBox8Click() {
    row().UnderlineEachSide = toEachSide_->isChecked();
    ctx_.showr();
}

void LinesSettingsPage::CheckBox9Click() {
    row().UnderlineUniform = autoStretch_->isChecked();
    ctx_.showr();
}

// The step goes through the field's text: the helper returns the stepped text, and setText fires
// the field's handler, which stores the value.
void LinesSettingsPage::incr3(QLineEdit* edit, bool up) {
    ctx_.guard([&] { edit->setText(incr3Text(edit->text(), up ? 1 : -1)); });
}

void LinesSettingsPage::incr4(QLineEdit* edit, bool up) {
    ctx_.guard([&] { edit->setText(incr4Text(edit->text(), up ? 1 : -1)); });
}

// ---- separator, row choice, colour and picture ---------------------------------------

void LinesSettingsPage::showSeparator(int kind) {
    // The glyph may need its own font family, so the field's font takes the look's family and
    // keeps its other settings.
    const SeparatorLook look = separatorLook(kind);
    QFont f = separatorGlyph_->font();
    f.setFamily(look.family);
    separatorGlyph_->setFont(f);
    separatorGlyph_->setText(look.text);
}

void LinesSettingsPage::UpDown20Click() {
    // validSeparatorKind bounds the arrows' position before it is stored and shown.
    const int kind = validSeparatorKind(separatorArrows_->position());
    row().SeparatorKind = std::uint8_t(kind);
    showSeparator(kind);
    ctx_.showr();
}

void LinesSettingsPage::UpDown21Click() {
    // Example: with the arrows at position kRingLineCount − 1, the current row becomes 2, and
    // changel then shows that row's record.
    ctx_.doc.CurrentRingRow = std::uint8_t(kRingLineCount + 1 - nextPrevLineArrows_->position());
    changel();
}

void LinesSettingsPage::Panel4Click() {
    // The dialog starts on the row's colour. A cancelled choice (nullopt) leaves the record and
    // the panel as they were.
    const std::optional<Colour> c = chooseColour(row().UnderlineColour);
    if (!c)
        return;
    row().UnderlineColour = *c;
    underlineColour_->setColourWithInverseCaption(*c);
    ctx_.showr();
}

void LinesSettingsPage::showUnderlinePicture() {
    const QImage& picture = ctx_.doc.UnderlinePictures[std::size_t(
        std::clamp(int(ctx_.doc.CurrentRingRow), 1, kRingLineCount))];
    // A null image clears the preview by giving it an empty pixmap.
    picturePreview_->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void LinesSettingsPage::SpeedButton14Click() {
    // An empty path means the file dialog was cancelled, and nothing is loaded.
    const QString path = chooseFile(subPictureFilter()); // any picture Qt reads
    if (!path.isEmpty())
        loadUnderlinePicture(path);
}

bool LinesSettingsPage::loadUnderlinePicture(const QString& path) {
    bool taken = false;
    // taken is set only after the picture has been stored and shown, so false is returned whenever
    // the lambda stops before that point.
    ctx_.guard([&] {
        // FileError names the file and the cause; an empty picture is refused, not kept.
        const QImage picture = readBandPicture(path);
        const int n = std::clamp(int(ctx_.doc.CurrentRingRow), 1, kRingLineCount);
        // The picture is stored for the current row after uncolorMask, replacing any earlier one.
        ctx_.doc.UnderlinePictures[std::size_t(n)] = uncolorMask(picture, 128);
        showUnderlinePicture();
        taken = true;
        ctx_.showr();
    });
    return taken;
}

// ---- options of all rows -------------------------------------------------------------

void LinesSettingsPage::CheckBox4Click() {
    const bool automatic = autoDistribution_->isChecked();
    ctx_.doc.AutoDistribution = automatic;
    // Unchecking Auto Distribution shows the spacing label, field and arrows; checking it hides
    // them again.
    charSpacingLabel_->setVisible(!automatic);
    charSpacing_->setVisible(!automatic);
    charSpacingArrows_->setVisible(!automatic);
    ctx_.showr();
}

void LinesSettingsPage::Edit10Change() {
    ctx_.guard([&] {
        // Negative spacing is stored as 0.0.
        ctx_.doc.RingCharSpacing = std::max(textToFloat(charSpacing_->text()), 0.0);
        ctx_.showr();
    });
}

void LinesSettingsPage::UpDown10Click(bool up) {
    // The step only writes text; Edit10Change then stores the value.
    ctx_.guard(
        [&] { charSpacing_->setText(steppedThicknessText(charSpacing_->text(), up ? 1 : -1)); });
}

void LinesSettingsPage::CheckBox3Click() {
    // These doc-wide boxes write straight to the document without ctx_.guard, unlike the text
    // fields.
    ctx_.doc.MinimalSpace = minimalSpace_->isChecked();
    ctx_.showr();
}

void LinesSettingsPage::CheckBox10Click() {
    ctx_.doc.SplitToSides = splitToSides_->isChecked();
    ctx_.showr();
}

void LinesSettingsPage::CheckBox11Click() {
    // No showr() call here: the flag is only stored so that it travels in the file.
    ctx_.doc.Controls.SeparatorsInCorners = separatorsInCorners_->isChecked();
}

void LinesSettingsPage::CheckBox14Click() {
    ctx_.guard([&] {
        ctx_.doc.Controls.QuotationMarks = quotationMarks_->isChecked();
        // Turning the option on converts the text already in the top, bottom and centre documents
        // at once. Null documents are skipped, and turning the option off converts nothing back.
        if (quotationMarks_->isChecked())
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
