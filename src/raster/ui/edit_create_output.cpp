// EditCreatePage: the group "Print the seal" (sheet and place), and the commands that
// take the created seal out: print, copy for a word processor, save as a picture, undo.
#include "raster/ui/edit_create_page.h"

#include "export/image_export.h"
#include "export/smooth_picture.h"
#include "platform/number_text.h"
#include "raster/print_layout.h"
#include "raster/seal_feedback.h"
#include "raster/sheet_placement.h"
#include "ui/colour_panel.h"
#include "ui/form_builders.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QToolButton>
#include <cmath>

namespace kelvane {

void EditCreatePage::buildSheetGroup(QGroupBox* group) {
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(1);
    auto guarded = [this](void (EditCreatePage::*h)()) {
        return [this, h] { ctx_.guard([&] { (this->*h)(); }); };
    };

    // A labelled edit with its decimal stepper (the up-down steps the text only).
    auto field = [&](const char* name, const char* upDownName, const QString& label,
                     void (EditCreatePage::*handler)()) {
        auto* caption = new QLabel(label, group);
        column->addWidget(caption);
        auto* row = new QHBoxLayout;
        row->setSpacing(0);
        auto* edit = fixedWidthEdit(group, name, 50);
        caption->setBuddy(edit);
        auto* upDown = named(new UpDown(group), upDownName);
        upDown->setRange(-32768, 32767);
        row->addWidget(edit);
        row->addWidget(upDown);
        row->addStretch(1);
        column->addLayout(row);
        connect(edit, &QLineEdit::textChanged, this, guarded(handler));
        connect(upDown, &UpDown::clicked, this,
                [this, edit](bool up) { ctx_.guard([&] { stepSheetField(edit, up ? 1 : -1); }); });
        return edit;
    };
    sheetWidth_ = field("LabeledEdit18", "UpDown35", tr("Sheet width in cm"),
                        &EditCreatePage::LabeledEdit18Change);
    sheetHeight_ = field("LabeledEdit19", "UpDown36", tr("Sheet height in cm"),
                         &EditCreatePage::LabeledEdit19Change);

    // The sheet in miniature, placed by hand inside a 121-pixel-wide strip.
    auto* strip = new QWidget(group);
    strip->setFixedSize(kSheetGroupWidth, kSheetPanelMax);
    sheetPanel_ = new ColourPanel(tr("Sheet"), strip);
    sheetPanel_->setObjectName(QStringLiteral("Panel7"));
    sheetPanel_->setToolTip(tr("Seal on the sheet"));
    sheetPanel_->setColour(kWhite);
    sheetPanel_->setGeometry(sheetPanelLeft(QSize(kSheetPanelMax, kSheetPanelMax)), 0,
                             kSheetPanelMax, kSheetPanelMax);
    sheetPanel_->installEventFilter(this);
    crossUpright_ = new QWidget(sheetPanel_);
    crossUpright_->setObjectName(QStringLiteral("Shape1"));
    crossBar_ = new QWidget(sheetPanel_);
    crossBar_->setObjectName(QStringLiteral("Shape2"));
    for (QWidget* arm : {crossUpright_, crossBar_}) {
        arm->setAttribute(Qt::WA_StyledBackground);
        arm->setAttribute(Qt::WA_TransparentForMouseEvents); // clicks go to the panel
        arm->setStyleSheet(QStringLiteral("background: #000000;"));
    }
    column->addWidget(strip);

    sheetPlaceX_ =
        field("LabeledEdit20", "UpDown37", tr("On X"), &EditCreatePage::LabeledEdit20Change);
    sheetPlaceY_ =
        field("LabeledEdit21", "UpDown38", tr("On Y"), &EditCreatePage::LabeledEdit21Change);
    auto* print = new QToolButton(group);
    print->setObjectName(QStringLiteral("SpeedButton18"));
    print->setText(tr("Print"));
    exMode_ = new QCheckBox(tr("EX-mode"), group);
    exMode_->setObjectName(QStringLiteral("CheckBox16")); // read by nothing
    // Both share a row where the strip's width holds them; longer captions (the Russian
    // interface's) put the box under the button instead of widening the group.
    const bool oneRow = print->sizeHint().width() + exMode_->sizeHint().width() <= kSheetGroupWidth;
    auto* bottom = oneRow ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    bottom->addWidget(print, 0, oneRow ? Qt::Alignment() : Qt::AlignLeft);
    bottom->addWidget(exMode_);
    column->addLayout(bottom);
    column->addStretch(1);
    connect(print, &QToolButton::clicked, this, guarded(&EditCreatePage::SpeedButton18Click));
    showcr();
}

// incr3: the field's value plus step tenths, a result within 0.00001 of zero snapped to
// 0; the field's own handler then applies its limits.
void EditCreatePage::stepSheetField(QLineEdit* edit, int step) {
    double v = textToFloat(edit->text()) + step / 10.0;
    if (std::abs(v) < 0.00001)
        v = 0;
    edit->setText(floatToText(v));
}

void EditCreatePage::sheetSideChanged(QLineEdit* edit, double& side) {
    side = limitSheetSide(textToFloat(edit->text()));
    const QString shown = floatToText(side);
    if (edit->text() != shown)
        edit->setText(shown); // runs this handler again, which then changes nothing
    setPanelSize(sheetPanelSize(ctx_.doc.SheetWidth, ctx_.doc.SheetHeight));
}

void EditCreatePage::sheetPlaceChanged(QLineEdit* edit, double& place) {
    place = limitSheetPlace(textToFloat(edit->text()));
    const QString shown = floatToText(place);
    if (edit->text() != shown)
        edit->setText(shown);
    showcr();
}

void EditCreatePage::LabeledEdit18Change() {
    sheetSideChanged(sheetWidth_, ctx_.doc.SheetWidth);
}

void EditCreatePage::LabeledEdit19Change() {
    sheetSideChanged(sheetHeight_, ctx_.doc.SheetHeight);
}

void EditCreatePage::LabeledEdit20Change() {
    sheetPlaceChanged(sheetPlaceX_, ctx_.doc.SheetPlaceX);
}

void EditCreatePage::LabeledEdit21Change() {
    sheetPlaceChanged(sheetPlaceY_, ctx_.doc.SheetPlaceY);
}

// The panel is resized here rather than by a layout, and Panel7Resize runs right after a
// real change of size, as the panel's resize event would run it.
void EditCreatePage::setPanelSize(QSize size) {
    const bool changed = sheetPanel_->size() != size;
    sheetPanel_->setGeometry(sheetPanelLeft(size), 0, size.width(), size.height());
    if (changed)
        Panel7Resize();
}

void EditCreatePage::Panel7Resize() {
    SealDocument& d = ctx_.doc;
    const PullBack pulled =
        pullPlaceOntoSheet(d.SheetPlaceX, d.SheetPlaceY, d.SheetWidth, d.SheetHeight);
    if (pulled.x)
        sheetPlaceX_->setText(floatToText(d.SheetPlaceX));
    if (pulled.y)
        sheetPlaceY_->setText(floatToText(d.SheetPlaceY));
    showcr();
}

void EditCreatePage::Panel7MouseUp(QPoint p) {
    const SealDocument& d = ctx_.doc;
    const QPointF place = placeFromPanelClick(p, sheetPanel_->size(), d.SheetWidth, d.SheetHeight);
    sheetPlaceX_->setText(floatToText(place.x()));
    sheetPlaceY_->setText(floatToText(place.y()));
}

void EditCreatePage::showcr() {
    const SealDocument& d = ctx_.doc;
    const QPoint c = crossPosition(sheetPanel_->size(), d.SheetWidth, d.SheetHeight, d.SheetPlaceX,
                                   d.SheetPlaceY);
    crossUpright_->setGeometry(c.x(), c.y() - kCrossArm, 1, 2 * kCrossArm + 1);
    crossBar_->setGeometry(c.x() - kCrossArm, c.y(), 2 * kCrossArm + 1, 1);
}

// Print: the sheet of the group as the printer's page, the seal at its real size with its
// centre on the place. "Print to PDF" in the dialog goes the same way.
void EditCreatePage::SpeedButton18Click() {
    if (!checkm(ctx_.state, ctx_.showMessage))
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Seal"));
    printer.setPageLayout(sheetPageLayout(ctx_.doc));
    printer.setFullPage(true); // places are measured from the paper's corner
    if (!runPrintDialog || !runPrintDialog(printer))
        return;
    printSeal(printer, ctx_.doc, ctx_.raster);
}

// The seal as a picture on the clipboard; it carries its real size, so a word processor
// pastes it ShapeSize millimetres wide.
void EditCreatePage::SpeedButton43Click() {
    if (!checkm(ctx_.state, ctx_.showMessage))
        return;
    QGuiApplication::clipboard()->setImage(
        smoothEdges_->isChecked()
            ? smoothSealImage(ctx_.raster.image(), SmoothPictureRequest{ctx_.raster.width(), false,
                                                                        double(ctx_.doc.ShapeSize)})
            : sealImage(ctx_.raster, ctx_.doc.ShapeSize));
    if (ctx_.setStatus)
        ctx_.setStatus(
            clipboardFeedback(ctx_.doc.ShapeSize, ctx_.raster.width(), ctx_.raster.height()));
}

void EditCreatePage::SpeedButton32Click() {
    editor_->undo();
    showUndoButton();
}

// Save seal picture: before the first "Create" the seal is first created at the size in
// force, so that the file always holds the design on screen.
void EditCreatePage::N2Click() {
    if (!ctx_.state.SealCreated) {
        SpeedButton3Click();
        if (!ctx_.state.SealCreated)
            return;
    }
    const SaveChoice choice = chooseSaveFile ? chooseSaveFile() : SaveChoice{};
    if (choice.path.isEmpty())
        return;
    const double mm = ctx_.doc.ShapeSize;
    if (choice.smoothEdges)
        savePicture(
            smoothSealImage(ctx_.raster.image(),
                            SmoothPictureRequest{ctx_.raster.width(), choice.transparentPaper, mm}),
            choice.path, PictureWriting{choice.transparentPaper, mm});
    else
        saveSealPicture(ctx_.raster, choice.path, choice.transparentPaper, mm);
    if (ctx_.setStatus)
        ctx_.setStatus(tr("Seal picture saved to %1").arg(QDir::toNativeSeparators(choice.path)));
}

} // namespace kelvane
