/*
 * Builds the upper half of the centre page: a text editor that edits the document's CentreLines
 * text directly, a shared font row that acts on that editor, and five numeric fields with arrow
 * steppers. Each field handler parses the text inside ctx_.guard, stores it in a document field
 * and calls ctx_.showr() to redraw. The arrows of the three length fields only rewrite the field's
 * text, so the store and redraw come through the field's textChanged signal. startup() runs once
 * per StartupStep; some steps set document defaults and later steps put them into controls.
 */
#include "centre/ui/centre_text_box.h"

#include "platform/number_text.h"
#include "ringtext/quote_conversion.h"
#include "ringtext/selection_attributes.h"
#include "ringtext/ui/editor_popup.h"
#include "ringtext/ui/font_control_row.h"
#include "ui/form_builders.h"
#include "ui/page_factory.h"
#include "ui/up_down.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <cmath>

namespace kelvane {

namespace {

QLineEdit* field(QWidget* parent, const char* name) {
    return fixedWidthEdit(parent, name, 40);
}

// With a field given, the arrows come from rangedUpDown with 1, 999 and 100 and are tied to that
// field; these are the percent fields. Without one, a plain UpDown gets the full 16-bit range, and
// the click handlers step the field's decimal text themselves.
UpDown* arrows(QWidget* parent, const char* name, QLineEdit* tiedTo) {
    if (tiedTo)
        return rangedUpDown(parent, name, 1, 999, 100, tiedTo);
    auto* u = named(new UpDown(parent), name);
    u->setRange(-32768, 32767);
    return u;
}

// "caption [edit]^v" as one cell of the grid.
QWidget* labelled(QWidget* parent, const char* labelName, const QString& caption, QLineEdit* edit,
                  UpDown* upDown) {
    auto* cell = new QWidget(parent);
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto* l = new QLabel(caption, cell);
    l->setObjectName(QString::fromLatin1(labelName));
    l->setBuddy(edit);
    row->addWidget(l);
    row->addStretch(1);
    // The edit and arrows are created elsewhere and are moved into this cell so that they sit in
    // its row layout.
    edit->setParent(cell);
    upDown->setParent(cell);
    row->addWidget(edit);
    // The -2 cancels the row's spacing of 2, so the arrows sit flush against the edit.
    row->addSpacing(-2);
    row->addWidget(upDown);
    return cell;
}

} // namespace

CentreTextBox::CentreTextBox(DesignContext& ctx, QWidget* parent) : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("CentreTextBox"));
    row_ = new FontControlRow(ctx, FontControlRow::Kind::Centre, this);
    // The lambda reads centreLines_ when it is called, not when it is made, so it returns the
    // editor created just below.
    row_->editor = [this] { return centreLines_; };

    centreLines_ = new QTextEdit(this);
    centreLines_->setObjectName(QStringLiteral("editorc"));
    centreLines_->setLineWrapMode(QTextEdit::NoWrap);
    // The document's default font is saved before the editor takes the document and is set again
    // afterwards, so the document keeps its own typing font after being attached.
    const QFont typing = ctx.doc.CentreLines->defaultFont();
    centreLines_->setDocument(ctx.doc.CentreLines.get());
    ctx.doc.CentreLines->setDefaultFont(typing);

    // The form's values: percentages 100 (their arrows tied to the fields).
    charWidth_ = field(this, "LabeledEdit9");
    charHeight_ = field(this, "LabeledEdit10");
    charWidthArrows_ = arrows(this, "UpDown25", charWidth_);
    charHeightArrows_ = arrows(this, "UpDown26", charHeight_);
    charSpacing_ = field(this, "LabeledEdit16");
    lineSpacing_ = field(this, "LabeledEdit17");
    contourThickness_ = field(this, "LabeledEdit13");
    charSpacingArrows_ = arrows(this, "UpDown33", nullptr);
    lineSpacingArrows_ = arrows(this, "UpDown34", nullptr);
    contourThicknessArrows_ = arrows(this, "UpDown29", nullptr);

    auto* label28 = new QLabel(tr("Central Lines"), this);
    label28->setObjectName(QStringLiteral("Label28"));
    auto* label34 = new QLabel(tr("Space"), this);
    label34->setObjectName(QStringLiteral("Label34"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(1);
    grid->addWidget(label28, 0, 0, 1, 3);
    grid->addWidget(row_, 1, 0, 1, 3);
    grid->addWidget(
        labelled(this, "LabeledEdit9Label", tr("Symb. width"), charWidth_, charWidthArrows_), 2, 0);
    grid->addWidget(labelled(this, "LabeledEdit10Label", tr("Symb. height in %"), charHeight_,
                             charHeightArrows_),
                    2, 1);
    grid->addWidget(labelled(this, "LabeledEdit13Label", tr("Thickness of contour"),
                             contourThickness_, contourThicknessArrows_),
                    2, 2);
    grid->addWidget(label34, 3, 0);
    grid->addWidget(labelled(this, "LabeledEdit16Label", tr("Between symbols"), charSpacing_,
                             charSpacingArrows_),
                    3, 1);
    grid->addWidget(
        labelled(this, "LabeledEdit17Label", tr("Between lines"), lineSpacing_, lineSpacingArrows_),
        3, 2);
    grid->addWidget(centreLines_, 4, 0, 1, 3);
    grid->setRowStretch(4, 1);
    centreLines_->setMinimumHeight(40);

    editorMenu_ = attachEditorPopup(ctx, centreLines_, this);

    // Cursor moves and selection changes both refresh the font row, so it shows the attributes at
    // the caret even when nothing is selected.
    connect(centreLines_, &QTextEdit::textChanged, this, [this] { editorcChange(); });
    connect(centreLines_, &QTextEdit::cursorPositionChanged, this,
            [this] { editorcSelectionChange(); });
    connect(centreLines_, &QTextEdit::selectionChanged, this, [this] { editorcSelectionChange(); });
    connect(charWidth_, &QLineEdit::textChanged, this, [this] { LabeledEdit9Change(); });
    connect(charHeight_, &QLineEdit::textChanged, this, [this] { LabeledEdit10Change(); });
    connect(charSpacing_, &QLineEdit::textChanged, this, [this] { LabeledEdit16Change(); });
    connect(lineSpacing_, &QLineEdit::textChanged, this, [this] { LabeledEdit17Change(); });
    connect(contourThickness_, &QLineEdit::textChanged, this, [this] { LabeledEdit13Change(); });
    connect(charSpacingArrows_, &UpDown::clicked, this, [this](bool up) { UpDown33Click(up); });
    connect(lineSpacingArrows_, &UpDown::clicked, this, [this](bool up) { UpDown34Click(up); });
    connect(contourThicknessArrows_, &UpDown::clicked, this,
            [this](bool up) { UpDown29Click(up); });
}

void CentreTextBox::editorcChange() {
    ctx_.guard([&] {
        // Quote conversion rewrites the shared document in place before the redraw, and only while
        // the QuotationMarks control is on.
        if (ctx_.doc.Controls.QuotationMarks)
            convertQuotes(*ctx_.doc.CentreLines);
        ctx_.showr();
    });
}

void CentreTextBox::editorcSelectionChange() {
    ctx_.guard([&] { row_->refreshFromSelection(); });
}

void CentreTextBox::fontnamecChange() {
    row_->fontNameChange();
}
void CentreTextBox::FontsizecChange() {
    row_->fontSizeChange();
}
void CentreTextBox::SpeedButton11Click() {
    row_->boldClick();
}
void CentreTextBox::SpeedButton12Click() {
    row_->italicClick();
}
void CentreTextBox::SpeedButton13Click() {
    row_->fontDialogClick();
}
void CentreTextBox::ComboBox4Change() {
    row_->charsetChange();
}
void CentreTextBox::Edit15Change() {
    row_->mmPerPointChange();
}
void CentreTextBox::UpDown24Click(bool up) {
    row_->mmPerPointStep(up);
}

void CentreTextBox::percentChange(QLineEdit* edit, std::int32_t& value) {
    ctx_.guard([&] {
        // A value below 1 is stored as 1 while the field keeps the typed text: "-5" shows "-5" but
        // stores 1.
        value = std::max(1, textToInt(edit->text())); // the text is left as typed
        ctx_.showr();
    });
}

void CentreTextBox::lengthChange(QLineEdit* edit, double& value) {
    ctx_.guard([&] {
        // The typed value is kept separately so the text is rewritten only when the clamp changed
        // it.
        const double typed = textToFloat(edit->text());
        value = std::max(typed, 0.0);
        // The stored value replaces a corrected text ("-1" shows "0"); a text that reads
        // as the stored value stays as typed, so that "0." can become "0.5".
        if (value != typed)
            edit->setText(floatToText(value));
        ctx_.showr();
    });
}

void CentreTextBox::lengthStep(QLineEdit* edit, bool up) {
    ctx_.guard([&] {
        // The step works on the field's text, not the stored value. Stepping down from "0" gives
        // -0.1, and lengthChange, reached through textChanged, stores 0 and rewrites the field to
        // "0".
        double v = textToFloat(edit->text()) + (up ? 0.1 : -0.1);
        // Repeated 0.1 steps leave rounding error: 0.3 minus three steps is about 3e-17. Snapping
        // to 0 keeps floatToText from showing a tiny number.
        if (std::abs(v) < 0.00001)
            v = 0;
        edit->setText(floatToText(v));
    });
}

void CentreTextBox::LabeledEdit9Change() {
    percentChange(charWidth_, ctx_.doc.CentreCharWidthPercent);
}
void CentreTextBox::LabeledEdit10Change() {
    percentChange(charHeight_, ctx_.doc.CentreCharHeightPercent);
}
void CentreTextBox::LabeledEdit16Change() {
    lengthChange(charSpacing_, ctx_.doc.CentreCharSpacing);
}
void CentreTextBox::LabeledEdit17Change() {
    lengthChange(lineSpacing_, ctx_.doc.CentreLineSpacing);
}
void CentreTextBox::LabeledEdit13Change() {
    lengthChange(contourThickness_, ctx_.doc.InnerContourThickness);
}
void CentreTextBox::UpDown33Click(bool up) {
    lengthStep(charSpacing_, up);
}
void CentreTextBox::UpDown34Click(bool up) {
    lengthStep(lineSpacing_, up);
}
void CentreTextBox::UpDown29Click(bool up) {
    lengthStep(contourThickness_, up);
}

// Steps not listed here do nothing. Each setText below fires the field's textChanged, so the
// change handler stores the value again and redraws.
void CentreTextBox::startup(StartupStep step) {
    switch (step) {
    case StartupStep::CharsetLists:
        row_->fillCharsetNames();
        break;
    case StartupStep::CentreSpacing:
        // Defaults are stored here, but the contour thickness is only shown in
        // InnerContourAndColour. Likewise CentreMmPerPoint is set in CentreCharSize and shown in
        // FontSizes, so those steps must run in that order.
        ctx_.doc.CentreCharSpacing = 0.1;
        ctx_.doc.CentreLineSpacing = 0.1;
        charSpacing_->setText(floatToText(ctx_.doc.CentreCharSpacing));
        lineSpacing_->setText(floatToText(ctx_.doc.CentreLineSpacing));
        ctx_.doc.InnerContourThickness = 0.3;
        break;
    case StartupStep::InnerContourAndColour:
        contourThickness_->setText(floatToText(ctx_.doc.InnerContourThickness));
        break;
    case StartupStep::CentreCharSize:
        ctx_.doc.CentreCharWidthPercent = 100;
        ctx_.doc.CentreCharHeightPercent = 100;
        ctx_.doc.CentreMmPerPoint = 0.5;
        break;
    case StartupStep::FontLists:
        row_->fillFontList(installedFontFamilies());
        break;
    case StartupStep::FontSizes:
        row_->mmPerPoint->setText(floatToText(ctx_.doc.CentreMmPerPoint));
        // Size 15 matches the 15 points applied to the editor in EditorFonts.
        row_->fontSizeUpDown->setPosition(15);
        break;
    case StartupStep::EditorFonts: {
        // Arial 15 is applied through the editor's cursor, and the cursor is put back so the
        // editor types with it. The selection handler is then called directly, so the font row
        // shows the new attributes.
        QTextCursor c = attributeCursor(centreLines_->textCursor());
        applyFontName(c, QStringLiteral("Arial"));
        applyPointSize(c, 15);
        centreLines_->setTextCursor(c);
        editorcSelectionChange();
        break;
    }
    default:
        break;
    }
}

// Factory used to host this group on the centre page.
DesignPage* createCentreTextBox(DesignContext& ctx, QWidget* parent) {
    return new CentreTextBox(ctx, parent);
}

} // namespace kelvane
