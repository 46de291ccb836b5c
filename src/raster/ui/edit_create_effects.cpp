// EditCreatePage: the group "Edit the seal" — strokes, clicks on the viewport,
// transforms and the ink colour.
#include "raster/ui/edit_create_page.h"

#include "platform/number_text.h"
#include "raster/ink_colour.h"
#include "raster/pressed_ink.h"
#include "ui/form_builders.h"
#include "ui/up_down.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelvane {

namespace {

// A tool button with the given object name and caption, owned by parent through Qt's parent-child
// ownership.
QToolButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    return b;
}

// Every number field of this group comes from fixedWidthEdit with the same width argument, 38.
QLineEdit* makeEdit(QWidget* parent, const char* name) {
    return fixedWidthEdit(parent, name, 38);
}

// A row with one-pixel spacing and no margins, so an edit and its arrows sit side by side. The
// grid that receives it through addLayout takes ownership of it.
QHBoxLayout* tight() {
    auto* row = new QHBoxLayout;
    row->setSpacing(1);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

// The direction buttons in grid order, with the target each aims at.
struct DirectionButton {
    const char* name;
    const char* arrow;
    Direction direction;
};
// Listed in row-major order: entry i goes to arrow-grid row i / 3, column i % 3. For example,
// index 2 (the north-east arrow) lands at row 0, column 2, and the centre dot at index 4 sits in
// the middle.
constexpr DirectionButton kDirectionButtons[] = {
    {"SpeedButton27", "\u2196", Direction::TopLeft},
    {"SpeedButton26", "\u2191", Direction::Top},
    {"SpeedButton25", "\u2197", Direction::TopRight},
    {"SpeedButton24", "\u2190", Direction::Left},
    {"SpeedButton23", "\u00B7", Direction::Centre},
    {"SpeedButton22", "\u2192", Direction::Right},
    {"SpeedButton21", "\u2199", Direction::BottomLeft},
    {"SpeedButton20", "\u2193", Direction::Bottom},
    {"SpeedButton19", "\u2198", Direction::BottomRight},
};

} // namespace

// Lays the group out in a two-column grid of rows 0 to 12, then connects each control to its
// handler. Every handler runs through ctx_.guard.
void EditCreatePage::buildEditGroup(QGroupBox* group) {
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    // Wraps a member handler in a lambda that calls it through ctx_.guard, so each connection
    // below takes the same form. Signal arguments such as the new text, index or value are
    // dropped, since every handler here takes none and reads the control itself.
    auto guarded = [this](void (EditCreatePage::*h)()) {
        return [this, h] { ctx_.guard([&] { (this->*h)(); }); };
    };

    // Direction grid and the stroke mode.
    auto* direction = new QLabel(tr("Direction"), group);
    direction->setObjectName(QStringLiteral("Label36"));
    grid->addWidget(direction, 0, 0);
    auto* arrows = new QGridLayout;
    arrows->setSpacing(0);
    for (int i = 0; i < 9; ++i) {
        const DirectionButton& d = kDirectionButtons[i];
        auto* b = makeButton(group, d.name, QString::fromUtf8(d.arrow));
        b->setFixedSize(18, 18);
        arrows->addWidget(b, i / 3, i % 3);
        // The direction is captured by value, so each button keeps its own target after the loop
        // moves on.
        const Direction target = d.direction;
        connect(b, &QToolButton::clicked, this,
                [this, target] { ctx_.guard([&] { directionClick(target); }); });
    }
    // The nine arrows span grid rows 1 to 3 of column 0, beside the mode buttons in column 1.
    grid->addLayout(arrows, 1, 0, 3, 1);
    smudgeButton_ = makeButton(group, "SpeedButton28", tr("Smudge"));
    discrepancyButton_ = makeButton(group, "SpeedButton29", tr("Discrepancy"));
    // A QButtonGroup is exclusive by default, so checking one mode unchecks the other.
    auto* modes = new QButtonGroup(group);
    for (QToolButton* b : {smudgeButton_, discrepancyButton_}) {
        b->setCheckable(true);
        modes->addButton(b);
    }
    // setChecked does not emit clicked, so this changes only the button and leaves
    // ctx_.doc.SmudgeMode as it was.
    smudgeButton_->setChecked(true);
    grid->addWidget(smudgeButton_, 1, 1);
    grid->addWidget(discrepancyButton_, 2, 1);
    auto* autoCorr = makeButton(group, "SpeedButton31", tr("Auto corr."));
    grid->addWidget(autoCorr, 3, 1);

    // Lines and gap, captions above their fields.
    strokeCount_ = makeEdit(group, "Edit17");
    strokeCountArrows_ = rangedUpDown(group, "UpDown40", 1, 10000, 1000, strokeCount_);
    smudgeGap_ = makeEdit(group, "Edit18");
    smudgeGapArrows_ = rangedUpDown(group, "UpDown41", 1, 20, 3, smudgeGap_);
    auto* linesLabel = new QLabel(tr("Lines"), group);
    linesLabel->setObjectName(QStringLiteral("Label38"));
    auto* gapLabel = new QLabel(tr("Smudge gap"), group);
    gapLabel->setObjectName(QStringLiteral("Label39"));
    grid->addWidget(linesLabel, 4, 0);
    grid->addWidget(gapLabel, 4, 1);
    auto* lines = tight();
    lines->addWidget(strokeCount_);
    lines->addWidget(strokeCountArrows_);
    lines->addStretch(1);
    grid->addLayout(lines, 5, 0);
    auto* gap = tight();
    gap->addWidget(smudgeGap_);
    gap->addWidget(smudgeGapArrows_);
    gap->addStretch(1);
    grid->addLayout(gap, 5, 1);

    // Rotation.
    rotationAngle_ = makeEdit(group, "Edit14");
    rotationAngleArrows_ = rangedUpDown(group, "UpDown39", -360, 360, 0, rotationAngle_);
    auto* rotate = makeButton(group, "SpeedButton30", tr("Rotate"));
    smearedRotation_ = new QCheckBox(tr("Smudge"), group);
    smearedRotation_->setObjectName(QStringLiteral("CheckBox17"));
    auto* angleLabel = new QLabel(tr("Rotation angle"), group);
    angleLabel->setObjectName(QStringLiteral("Label37"));
    // From row 6 on, each row spans both columns and holds a single row layout or caption.
    grid->addWidget(angleLabel, 6, 0, 1, 2);
    // The group shares the page with the 200-pixel viewport and the sheet: the smeared
    // rotation's box goes under the angle rather than beside "Rotate".
    auto* rotation = tight();
    rotation->addWidget(rotationAngle_);
    rotation->addWidget(rotationAngleArrows_);
    rotation->addSpacing(2);
    rotation->addWidget(rotate);
    rotation->addStretch(1);
    grid->addLayout(rotation, 7, 0, 1, 2);
    // Pressed ink (new controls, not in the parameter file) beside the smeared rotation's
    // box, its level beside the colour bars: the group has no row to spare, the bars take
    // the height the rows leave, and a row holds little beside its own controls. The
    // level is typed or wheeled; arrows would not fit.
    auto* pressed = makeButton(group, "PressedInkButton", tr("Pressed ink"));
    pressedInkLevel_ = new QSpinBox(group);
    pressedInkLevel_->setObjectName(QStringLiteral("PressedInkLevel"));
    // The level ranges from 0 to kMaxPressedInkLevel and starts at kDefaultPressedInkLevel. It is
    // read only when "Pressed ink" is clicked.
    pressedInkLevel_->setRange(0, kMaxPressedInkLevel);
    pressedInkLevel_->setValue(kDefaultPressedInkLevel);
    pressedInkLevel_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pressedInkLevel_->setToolTip(tr("Level of the pressed ink, 0 to 100"));
    auto* smearedAndPressed = tight();
    smearedAndPressed->addWidget(smearedRotation_);
    smearedAndPressed->addSpacing(3);
    smearedAndPressed->addWidget(pressed);
    smearedAndPressed->addStretch(1);
    grid->addLayout(smearedAndPressed, 8, 0, 1, 2);

    // Negative, mirror and the click action.
    auto* negative = makeButton(group, "SpeedButton34", tr("Negative"));
    auto* mirror = makeButton(group, "SpeedButton40", tr("Mirror"));
    clickAction_ = new QComboBox(group);
    clickAction_->setObjectName(QStringLiteral("ComboBox2"));
    // The item index is the click action stored in the document: 0 None, 1 Fill, 2 Correction.
    // correctionDrag and Image5MouseUp test it by these numbers.
    clickAction_->addItems({tr("None"), tr("Fill"), tr("Correction")});
    clickAction_->setCurrentIndex(0);
    auto* transforms = tight();
    transforms->addWidget(negative);
    transforms->addWidget(mirror);
    transforms->addStretch(1);
    grid->addLayout(transforms, 9, 0, 1, 2);
    auto* clickRow = tight();
    auto* onClick = new QLabel(tr("On click"), group);
    onClick->setObjectName(QStringLiteral("Label41"));
    clickRow->addWidget(onClick);
    clickRow->addSpacing(3);
    clickRow->addWidget(clickAction_);
    clickRow->addStretch(1);
    grid->addLayout(clickRow, 10, 0, 1, 2);

    // Ink colour: the caption with the swatch and "Choose", the three vertical bars below.
    auto* swatchRow = tight();
    auto* colourLabel = new QLabel(tr("Color"), group);
    colourLabel->setObjectName(QStringLiteral("Label40"));
    swatchRow->addWidget(colourLabel);
    swatchRow->addSpacing(3);
    auto* colour = tight();
    colour->setSpacing(3);
    // Pointers to the three slider members, so the loop can create each bar and store it in its
    // own member.
    QSlider** bars[] = {&inkRed_, &inkGreen_, &inkBlue_};
    const char* names[] = {"TrackBar2", "TrackBar3", "TrackBar4"};
    const char* captions[] = {"R:", "G:", "B:"};
    for (int i = 0; i < 3; ++i) {
        colour->addWidget(new QLabel(QString::fromLatin1(captions[i]), group));
        auto* bar = new QSlider(Qt::Vertical, group);
        bar->setObjectName(QString::fromLatin1(names[i]));
        bar->setRange(0, 255);
        bar->setValue(0);
        bar->setInvertedAppearance(true); // 0 at the top, as the form's bars
        bar->setMinimumHeight(40);        // grows into the rest of the group: finer steps
        colour->addWidget(bar);
        *bars[i] = bar;
    }
    // The swatch starts black, matching all three bars starting at 0. TrackBar2Change recolours
    // it.
    inkSwatch_ = new QLabel(group);
    inkSwatch_->setObjectName(QStringLiteral("Shape3"));
    inkSwatch_->setFixedSize(16, 16);
    inkSwatch_->setStyleSheet(
        QStringLiteral("background: #000000; border: 1px solid gray; border-radius: 3px;"));
    swatchRow->addWidget(inkSwatch_);
    swatchRow->addSpacing(3);
    auto* choose = makeButton(group, "SpeedButton33", tr("Choose"));
    swatchRow->addWidget(choose);
    swatchRow->addStretch(1);
    grid->addLayout(swatchRow, 11, 0, 1, 2);
    colour->addSpacing(3);
    // The pressed-ink level sits to the right of the three bars, aligned with their tops.
    colour->addWidget(pressedInkLevel_, 0, Qt::AlignTop);
    colour->addStretch(1);
    grid->addLayout(colour, 12, 0, 1, 2);
    // The bars take the height the other controls leave: a tall bar makes a colour
    // easier to pick than 256 values squeezed into a few pixels.
    grid->setRowStretch(12, 1);

    connect(smudgeButton_, &QToolButton::clicked, this,
            guarded(&EditCreatePage::SpeedButton28Click));
    connect(discrepancyButton_, &QToolButton::clicked, this,
            guarded(&EditCreatePage::SpeedButton29Click));
    connect(autoCorr, &QToolButton::clicked, this, guarded(&EditCreatePage::SpeedButton31Click));
    connect(strokeCount_, &QLineEdit::textChanged, this, guarded(&EditCreatePage::Edit17Change));
    connect(smudgeGap_, &QLineEdit::textChanged, this, guarded(&EditCreatePage::Edit18Change));
    connect(rotationAngle_, &QLineEdit::textChanged, this, guarded(&EditCreatePage::Edit14Change));
    connect(rotate, &QToolButton::clicked, this, guarded(&EditCreatePage::SpeedButton30Click));
    connect(smearedRotation_, &QCheckBox::toggled, this, guarded(&EditCreatePage::CheckBox17Click));
    connect(negative, &QToolButton::clicked, this, guarded(&EditCreatePage::SpeedButton34Click));
    connect(mirror, &QToolButton::clicked, this, guarded(&EditCreatePage::SpeedButton40Click));
    connect(pressed, &QToolButton::clicked, this, guarded(&EditCreatePage::pressedInkClick));
    connect(clickAction_, &QComboBox::activated, this, guarded(&EditCreatePage::ComboBox2Change));
    // All three bars share one handler. That handler reads all three values, so a change to any
    // one bar rebuilds the whole colour.
    for (QSlider* bar : {inkRed_, inkGreen_, inkBlue_})
        connect(bar, &QSlider::valueChanged, this, guarded(&EditCreatePage::TrackBar2Change));
    connect(choose, &QToolButton::clicked, this, guarded(&EditCreatePage::SpeedButton33Click));
}

// The editor changes the raster; showUndoButton follows, as in every other editing handler here.
void EditCreatePage::directionClick(Direction d) {
    editor_->direction(d);
    showUndoButton();
}

// Only the document's flag is set here; nothing is redrawn.
void EditCreatePage::SpeedButton28Click() {
    ctx_.doc.SmudgeMode = true;
}

void EditCreatePage::SpeedButton29Click() {
    ctx_.doc.SmudgeMode = false;
}

void EditCreatePage::SpeedButton31Click() {
    editor_->autoCorrection();
    showUndoButton();
}

// The edits tied to an up-down: the position takes the typed number (pinned into its
// range, which the edit then shows) and the document the position.
void EditCreatePage::Edit17Change() {
    // "Lines" may come with thousands separators ("1,000"), as a file of the design may
    // hold it; the number is read without them.
    QString text = strokeCount_->text();
    // Removes the locale's group separator, plain spaces and no-break spaces, so "1 000" also
    // reaches textToInt as "1000".
    text.remove(QLocale().groupSeparator());
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x00A0));
    strokeCountArrows_->setPosition(textToInt(text));
    // The document takes the pinned position rather than the parsed number, so it only ever holds
    // a value inside the up-down's range.
    ctx_.doc.Controls.StrokeCount = strokeCountArrows_->position();
}

void EditCreatePage::Edit18Change() {
    smudgeGapArrows_->setPosition(textToInt(smudgeGap_->text()));
    ctx_.doc.Controls.SmudgeGap = smudgeGapArrows_->position();
}

void EditCreatePage::Edit14Change() {
    rotationAngleArrows_->setPosition(textToInt(rotationAngle_->text()));
    ctx_.doc.Controls.RotationAngle = rotationAngleArrows_->position();
}

void EditCreatePage::ComboBox2Change() {
    // currentIndex is -1 when no item is selected; max stores 0 (None) in that case.
    ctx_.doc.Controls.ClickAction = std::max(clickAction_->currentIndex(), 0);
}

void EditCreatePage::CheckBox17Click() {
    ctx_.doc.Controls.SmearedRotation = smearedRotation_->isChecked();
}

void EditCreatePage::SpeedButton30Click() {
    // The angle is taken from the up-down, so it is already pinned into its range.
    const int angle = rotationAngleArrows_->position();
    // A zero angle changes nothing, and the undo button is not shown.
    if (angle == 0)
        return;
    // The edit is rewritten with the angle actually used before the editor turns the raster. The
    // turn is smeared when the box is ticked.
    rotationAngle_->setText(QString::number(angle));
    editor_->rotate(angle, smearedRotation_->isChecked());
    showUndoButton();
}

void EditCreatePage::SpeedButton34Click() {
    editor_->negative();
    showUndoButton();
}

void EditCreatePage::SpeedButton40Click() {
    editor_->mirror();
    showUndoButton();
}

void EditCreatePage::pressedInkClick() {
    // The level comes from the spin box at the moment of the click, not from the document.
    editor_->pressedInk(pressedInkLevel_->value());
    showUndoButton();
}

void EditCreatePage::TrackBar2Change() {
    const int r = inkRed_->value(), g = inkGreen_->value(), b = inkBlue_->value();
    // The document's ink colour comes through inkColourFromBars. The raw bar values are stored
    // separately in Controls.
    ctx_.doc.InkColour = inkColourFromBars(r, g, b);
    ctx_.doc.Controls.InkRed = r;
    ctx_.doc.Controls.InkGreen = g;
    ctx_.doc.Controls.InkBlue = b;
    // QColor::name gives "#rrggbb". The swatch and both arms of the sheet's cross take this
    // colour.
    const QString colour = toQColor(ctx_.doc.InkColour).name();
    inkSwatch_->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid gray; border-radius: 3px;").arg(colour));
    for (QWidget* arm : {crossUpright_, crossBar_})
        arm->setStyleSheet(QStringLiteral("background: %1;").arg(colour));
    status(inkColourText(r, g, b));
    // showr is optional and is called only when set.
    if (ctx_.showr)
        ctx_.showr();
}

void EditCreatePage::SpeedButton33Click() {
    const QColor c = chooseColour(toQColor(ctx_.doc.InkColour));
    // An invalid colour leaves the bars and the document unchanged.
    if (!c.isValid())
        return;
    // Setting a bar emits valueChanged only when its value actually changes. So TrackBar2Change
    // runs once for each bar that moves, and not at all if the same colour is picked.
    inkRed_->setValue(c.red());
    inkGreen_->setValue(c.green());
    inkBlue_->setValue(c.blue());
}

// A "Correction" path is drawn with exactly the left button, no Shift, Ctrl or Alt.
bool EditCreatePage::correctionDrag(const QMouseEvent* e) const {
    // buttons() is the set of buttons held down, so a drag with another button held as well does
    // not count.
    return ctx_.doc.Controls.ClickAction == 2 && e->buttons() == Qt::LeftButton &&
           e->modifiers() == Qt::NoModifier;
}

// Records the raster point under the cursor first, so a point outside the viewport image is still
// added to the path. Only points inside it are marked red and reshown.
void EditCreatePage::tracePoint(QPoint viewPoint) {
    editor_->recordPathPoint(
        viewToRaster(viewPoint, viewState(), ctx_.raster.width(), ctx_.raster.height()));
    if (viewport_.rect().contains(viewPoint)) {
        viewport_.setPixel(viewPoint, 0xFFFF0000u); // the red trace, wiped by showim
        viewportLabel_->setPixmap(QPixmap::fromImage(viewport_));
    }
}

void EditCreatePage::Image5MouseDown(QMouseEvent* e) {
    // Every press starts a new path, whatever the click action. Points are added only during a
    // correction drag.
    editor_->startPath();
    if (correctionDrag(e))
        tracePoint(e->position().toPoint());
}

void EditCreatePage::Image5MouseMove(QMouseEvent* e) {
    if (correctionDrag(e))
        tracePoint(e->position().toPoint());
}

void EditCreatePage::Image5MouseUp(QMouseEvent* e) {
    // Fill takes the raster point under the release, and Correction runs the path gathered since
    // the press. Any other action does nothing, but the undo button is still shown.
    switch (ctx_.doc.Controls.ClickAction) {
    case 1:
        editor_->fillAt(viewToRaster(e->position().toPoint(), viewState(), ctx_.raster.width(),
                                     ctx_.raster.height()));
        break;
    case 2:
        editor_->runCorrectionPath();
        break;
    default:
        break;
    }
    showUndoButton();
}

} // namespace kelvane
