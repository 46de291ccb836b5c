// EditCreatePage: construction, start-up, creation and the viewport.
#include "raster/ui/edit_create_page.h"

#include "platform/number_text.h"
#include "raster/sheet_placement.h"
#include "ui/colour_panel.h"
#include "ui/form_builders.h"
#include "ui/program_settings.h"
#include "ui/up_down.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <chrono>

namespace kelvane {

namespace {

// Each button of the page is text only and gets an object name, as the other widgets of the page
// do.
QToolButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// An edit with its up-down on its right.
QWidget* editWithUpDown(QWidget* parent, QLineEdit* edit, UpDown* upDown) {
    // The edit and its up-down are moved into a box with no margins or spacing. The trailing
    // stretch keeps the pair packed to the left, so the grid cell can be wider than they are.
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    edit->setParent(box);
    upDown->setParent(box);
    row->addWidget(edit);
    row->addWidget(upDown);
    row->addStretch(1);
    return box;
}

} // namespace

// rng_ and undo_ are declared before editor_, so they already exist when the body hands them to
// the editor. They are also destroyed after it.
EditCreatePage::EditCreatePage(DesignContext& ctx, QWidget* parent)
    : DesignPage(ctx, parent), undo_(ctx.tempDirectory),
      viewport_(kViewControlSize, kViewControlSize, QImage::Format_RGB32) {
    setObjectName(QStringLiteral("EditCreatePage"));
    // Until the first "Create", the viewport holds plain opaque white.
    viewport_.fill(0xFFFFFFFFu);
    // The editor works on the shared document, state and raster, and reports back through three
    // hooks. Messages go to ctx_.showMessage only when it is set, status text goes through
    // status(), and a redraw runs showim().
    editor_ = std::make_unique<ImprintEditor>(ctx.doc, ctx.state, ctx.raster, rng_, undo_,
                                              EditorHooks{[this](const QString& m) {
                                                              if (ctx_.showMessage)
                                                                  ctx_.showMessage(m);
                                                          },
                                                          [this](const QString& s) { status(s); },
                                                          [this] { showim(); }});

    // There are three columns side by side, and only the edit group has a stretch factor, so it
    // alone takes any extra width.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(3);
    auto* createColumn = new QWidget(this);
    buildCreateColumn(createColumn);
    row->addWidget(createColumn);
    auto* editGroup = new QGroupBox(tr("Edit the seal"), this);
    editGroup->setObjectName(QStringLiteral("GroupBox6"));
    buildEditGroup(editGroup);
    row->addWidget(editGroup, 1);
    auto* sheetGroup = new QGroupBox(tr("Print the seal"), this);
    sheetGroup->setObjectName(QStringLiteral("GroupBox5"));
    buildSheetGroup(sheetGroup);
    row->addWidget(sheetGroup);

    // The two PNG filters differ only in their caption. The caption chosen decides
    // transparentPaper, so the clear filter's text must stay distinct from the plain one.
    chooseSaveFile = [this] {
        const QString png = tr("PNG picture (*.png)");
        const QString clear = tr("PNG picture, transparent paper (*.png)");
        const QString bmp = tr("Bitmap picture (*.bmp)");
        const QString jpeg = tr("JPEG picture (*.jpg *.jpeg)");
        QFileDialog dialog(ctx_.window, tr("Save seal picture"));
        // Qt's own dialog, so that it can carry the choice of smooth edges.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* smooth = new QCheckBox(tr("Smooth edges"), &dialog);
        smooth->setObjectName(QStringLiteral("SaveSmoothEdges"));
        smooth->setChecked(smoothEdges_->isChecked());
        // The smooth-edges box is added as a new bottom row spanning every column, but only when
        // Qt's dialog is laid out on a grid. Otherwise the box is not shown, and its checked state
        // is still returned.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(smooth, grid->rowCount(), 0, 1, grid->columnCount());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDirectory(lastFolder(QStringLiteral("sealpicture")));
        dialog.setNameFilters({png, clear, bmp, jpeg});
        dialog.setDefaultSuffix(QStringLiteral("png"));
        // The default suffix follows the chosen filter: "bmp" for the bitmap filter, "jpg" for
        // JPEG, and "png" for both PNG filters.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& f) {
            dialog.setDefaultSuffix(f == bmp    ? QStringLiteral("bmp")
                                    : f == jpeg ? QStringLiteral("jpg")
                                                : QStringLiteral("png"));
        });
        // A cancel, or an accept with no file, returns an empty path, which N2Click takes as
        // "nothing to save".
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return SaveChoice{};
        rememberFolder(QStringLiteral("sealpicture"), dialog.selectedFiles().first());
        // The page's own box takes the dialog's choice, so the next copy and the next save dialog
        // start from it.
        smoothEdges_->setChecked(smooth->isChecked());
        return SaveChoice{dialog.selectedFiles().first(), dialog.selectedNameFilter() == clear,
                          smooth->isChecked()};
    };
    runPrintDialog = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, ctx_.window);
        return dialog.exec() == QDialog::Accepted;
    };
    // QColorDialog::getColor returns an invalid colour on cancel, which is the contract
    // chooseColour promises.
    chooseColour = [this](QColor initial) { return QColorDialog::getColor(initial, ctx_.window); };
    connectWindowCommands();
}

// The undo snapshots are cleared before the page is destroyed.
EditCreatePage::~EditCreatePage() {
    undo_.clear();
}

// Left column: "Create" with the size, the viewport with "+", "C" and the scroll bars,
// "Undo" and "Paste in MS Word".
void EditCreatePage::buildCreateColumn(QWidget* column) {
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);

    createButton_ = makeButton(column, "SpeedButton3", tr("Create"));
    auto* sizeLabel = namedLabel(column, "Label35", tr("Size in pixels"));
    rasterSize_ = fixedWidthEdit(column, "Edit13", 40);
    // The edit text and the arrows both start at 1000. Later, Edit13Change and UpDown22Click keep
    // them in step.
    rasterSize_->setText(QStringLiteral("1000"));
    rasterSizeArrows_ = rangedUpDown(column, "UpDown22", kMinRasterSize, kMaxRasterSize, 1000);
    rasterSizeArrows_->setIncrement(1);
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(createButton_);
    top->addWidget(sizeLabel);
    top->addWidget(editWithUpDown(column, rasterSize_, rasterSizeArrows_));
    top->addStretch(1);
    grid->addLayout(top, 0, 0, 1, 2);

    viewportLabel_ = new QLabel(column);
    viewportLabel_->setObjectName(QStringLiteral("Image5"));
    viewportLabel_->setFixedSize(kViewControlSize, kViewControlSize);
    viewportLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    viewportLabel_->setMouseTracking(false);
    // The filter routes the viewport's mouse events to the Image5 handlers. The viewport stays
    // hidden until the first successful "Create".
    viewportLabel_->installEventFilter(this);
    viewportLabel_->setVisible(false);
    grid->addWidget(viewportLabel_, 1, 0);
    verticalScroll_ = new QScrollBar(Qt::Vertical, column);
    verticalScroll_->setObjectName(QStringLiteral("ScrollBar2"));
    horizontalScroll_ = new QScrollBar(Qt::Horizontal, column);
    horizontalScroll_->setObjectName(QStringLiteral("ScrollBar1"));
    // The bars have an empty range until "Create" sets it from creationScrollLayout. They stay
    // hidden until "+" is checked.
    for (QScrollBar* s : {horizontalScroll_, verticalScroll_}) {
        s->setRange(0, 0);
        s->setSingleStep(5);
        s->setPageStep(20);
        s->setVisible(false);
    }
    grid->addWidget(verticalScroll_, 1, 1);
    grid->addWidget(horizontalScroll_, 2, 0);

    // The checked state of "+" is the one-to-one flag that viewState passes to renderView.
    oneToOneButton_ = makeButton(column, "SpeedButton17", QStringLiteral("+"));
    oneToOneButton_->setCheckable(true);
    oneToOneButton_->setVisible(false);
    centreViewButton_ = makeButton(column, "SpeedButton15", tr("C", "centres the view"));
    centreViewButton_->setVisible(false);
    // "Undo" appears only once showUndoButton finds at least one snapshot.
    undoButton_ = makeButton(column, "SpeedButton32", tr("Undo"));
    undoButton_->setVisible(false);
    pasteInWordButton_ = makeButton(column, "SpeedButton43", tr("Paste in MS Word"));
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(2);
    bottom->addWidget(oneToOneButton_);
    bottom->addWidget(centreViewButton_);
    bottom->addWidget(undoButton_);
    bottom->addStretch(1);
    bottom->addWidget(pasteInWordButton_);
    grid->addLayout(bottom, 3, 0, 1, 2);
    smoothEdges_ = new QCheckBox(tr("Smooth edges"), column);
    smoothEdges_->setObjectName(QStringLiteral("SmoothEdges"));
    smoothEdges_->setToolTip(tr("Copy and save the seal with anti-aliased edges, drawn from "
                                "its traced outlines"));
    grid->addWidget(smoothEdges_, 4, 0, 1, 2, Qt::AlignRight);
    // An empty last row takes the spare height, so the controls stay at the top.
    grid->setRowStretch(5, 1);
    // The column keeps the room of the viewport with its scroll bar from the start, so
    // that the other groups do not move under the mouse at "Create" or "+".
    column->setMinimumWidth(kViewControlSize + grid->spacing() +
                            verticalScroll_->sizeHint().width());

    // Every handler runs inside ctx_.guard. The member pointer is copied into the slot, so a
    // handler is bound once at connect time.
    auto guarded = [this](void (EditCreatePage::*h)()) {
        return [this, h] { ctx_.guard([&] { (this->*h)(); }); };
    };
    connect(createButton_, &QToolButton::clicked, this,
            guarded(&EditCreatePage::SpeedButton3Click));
    connect(rasterSize_, &QLineEdit::textChanged, this, guarded(&EditCreatePage::Edit13Change));
    connect(rasterSizeArrows_, &UpDown::clicked, this, guarded(&EditCreatePage::UpDown22Click));
    connect(oneToOneButton_, &QToolButton::clicked, this,
            guarded(&EditCreatePage::SpeedButton17Click));
    connect(centreViewButton_, &QToolButton::clicked, this,
            guarded(&EditCreatePage::SpeedButton15Click));
    // Both bars share one handler, because showim reads both values through viewState.
    connect(horizontalScroll_, &QScrollBar::valueChanged, this,
            guarded(&EditCreatePage::ScrollBar1Change));
    connect(verticalScroll_, &QScrollBar::valueChanged, this,
            guarded(&EditCreatePage::ScrollBar1Change));
    connect(undoButton_, &QToolButton::clicked, this, guarded(&EditCreatePage::SpeedButton32Click));
    connect(pasteInWordButton_, &QToolButton::clicked, this,
            guarded(&EditCreatePage::SpeedButton43Click));
}

// The tool bar's and the menu's commands for the created seal live on this page.
void EditCreatePage::connectWindowCommands() {
    // Without a main window, no tool-bar or menu command is connected.
    if (!ctx_.window)
        return;
    auto guarded = [this](void (EditCreatePage::*h)()) {
        return [this, h] { ctx_.guard([&] { (this->*h)(); }); };
    };
    // Each name is looked up among the window's children. A name with no matching button is
    // skipped silently, since findChild then returns null.
    const std::pair<const char*, void (EditCreatePage::*)()> buttons[] = {
        {"SpeedButton37", &EditCreatePage::N2Click},
        {"SpeedButton38", &EditCreatePage::SpeedButton18Click},
        {"SpeedButton42", &EditCreatePage::SpeedButton43Click},
    };
    for (const auto& [name, handler] : buttons)
        if (auto* b = ctx_.window->findChild<QToolButton*>(QString::fromLatin1(name)))
            connect(b, &QToolButton::clicked, this, guarded(handler));
    if (auto* a = ctx_.window->findChild<QAction*>(QStringLiteral("N2")))
        connect(a, &QAction::triggered, this, guarded(&EditCreatePage::N2Click));
    if (auto* a = ctx_.window->findChild<QAction*>(QStringLiteral("PrintItem")))
        connect(a, &QAction::triggered, this, guarded(&EditCreatePage::SpeedButton18Click));
}

void EditCreatePage::startup(StartupStep step) {
    switch (step) {
    case StartupStep::RasterEffects: {
        // The generator of the raster effects, seeded from the clock.
        rng_.seed(std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count()));
        ctx_.doc.SmudgeMode = true;
        smudgeButton_->setChecked(true);
        break;
    }
    // All four document values are written before any edit text changes. Each setText then runs
    // its guarded change handler, and those handlers already see the full 21 x 29.7 sheet when
    // they limit, resize the panel or pull the place back.
    case StartupStep::SheetPlacement:
        ctx_.doc.SheetWidth = 21.0;
        ctx_.doc.SheetHeight = 29.7;
        ctx_.doc.SheetPlaceX = 10.5;
        ctx_.doc.SheetPlaceY = 10.0;
        sheetPlaceX_->setText(floatToText(ctx_.doc.SheetPlaceX));
        sheetPlaceY_->setText(floatToText(ctx_.doc.SheetPlaceY));
        sheetHeight_->setText(floatToText(ctx_.doc.SheetHeight));
        sheetWidth_->setText(floatToText(ctx_.doc.SheetWidth));
        break;
    case StartupStep::StatusAndSheetSample:
        // The cross is drawn once the sheet panel has its size.
        showcr();
        break;
    default:
        break;
    }
}

// After a parameter file: the values that the file gave to the up-downs, the mode
// buttons and the sheet, shown and stored.
void EditCreatePage::parametersRead() {
    // The file has already set the up-down positions, and here they are copied into the document.
    // Setting the raster-size text runs Edit13Change, which pins the value and stores it again.
    ControlValues& v = ctx_.doc.Controls;
    v.RasterSize = rasterSizeArrows_->position();
    rasterSize_->setText(QString::number(v.RasterSize));
    v.StrokeCount = strokeCountArrows_->position();
    v.SmudgeGap = smudgeGapArrows_->position();
    v.RotationAngle = rotationAngleArrows_->position();
    smudgeButton_->setChecked(ctx_.doc.SmudgeMode);
    discrepancyButton_->setChecked(!ctx_.doc.SmudgeMode);
    // isHidden, unlike isVisible, is false for a button that was never hidden even while the page
    // is off screen. So "+" counts only after a "Create" has shown it.
    const bool oneToOne = oneToOneButton_->isChecked() && !oneToOneButton_->isHidden();
    horizontalScroll_->setVisible(oneToOne);
    verticalScroll_->setVisible(oneToOne);
    centreViewButton_->setVisible(oneToOne);
    inkSwatch_->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid gray; border-radius: 3px;")
            .arg(toQColor(ctx_.doc.InkColour).name()));
    // The panel is resized only when the sheet's size changes, which is what makes Panel7Resize
    // run. showcr follows regardless, because the place can change without any resize.
    setPanelSize(sheetPanelSize(ctx_.doc.SheetWidth, ctx_.doc.SheetHeight));
    showcr();
}

// Mouse events on the viewport are consumed here, so the label never sees them. On the sheet
// panel, a release is handled but still passed on to the base filter.
bool EditCreatePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewportLabel_) {
        // Only a mouse event may be taken as one: the image also gets paint, resize and
        // hover events.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            ctx_.guard([&] { Image5MouseDown(static_cast<QMouseEvent*>(event)); });
            return true;
        case QEvent::MouseMove:
            ctx_.guard([&] { Image5MouseMove(static_cast<QMouseEvent*>(event)); });
            return true;
        case QEvent::MouseButtonRelease:
            ctx_.guard([&] { Image5MouseUp(static_cast<QMouseEvent*>(event)); });
            return true;
        default:
            break;
        }
    } else if (watched == sheetPanel_ && event->type() == QEvent::MouseButtonRelease) {
        // The point is in the panel's own coordinates, which is what placeFromPanelClick expects.
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        ctx_.guard([&] { Panel7MouseUp(p); });
    }
    return DesignPage::eventFilter(watched, event);
}

// The state's statusText hook takes precedence over the context's setStatus. With neither set, the
// text is dropped.
void EditCreatePage::status(const QString& text) {
    if (ctx_.state.statusText)
        ctx_.state.statusText(text);
    else if (ctx_.setStatus)
        ctx_.setStatus(text);
}

ViewState EditCreatePage::viewState() const {
    return {oneToOneButton_->isChecked(), horizontalScroll_->value(), verticalScroll_->value()};
}

// The snapshots are cleared before the shape check. So a "Create" refused with "Set the shape!"
// still empties the undo history.
void EditCreatePage::SpeedButton3Click() {
    undo_.clear();
    if (!ShapeIsDefined(ctx_.doc)) {
        if (ctx_.showMessage)
            ctx_.showMessage(tr("Set the shape!"));
        return;
    }
    undoButton_->setVisible(false);
    viewportLabel_->setVisible(true);
    oneToOneButton_->setVisible(true);
    // The size comes from the arrows' position, which Edit13Change has already pinned. The edit is
    // then rewritten with that pinned number.
    const int size = rasterSizeArrows_->position();
    ctx_.doc.Controls.RasterSize = size;
    rasterSize_->setText(QString::number(size));
    const ScrollLayout scroll = creationScrollLayout(size);
    for (QScrollBar* s : {horizontalScroll_, verticalScroll_}) {
        const QSignalBlocker quiet(s); // one refresh at the end, not one per bar
        s->setRange(0, scroll.maximum);
        s->setValue(scroll.position);
    }
    // With a drawing callback, a fresh unpainted raster of the chosen size is drawn into, and a
    // failed draw leaves it white. Without one, the existing raster is only resized.
    if (ctx_.draw) {
        // The drawing paints every pixel first (its background), so the new raster is not
        // filled white before it: at 2800 px that is 31 MB written for nothing.
        ctx_.raster = Canvas::unpainted(size, size, ctx_.raster.highColour());
        if (!ctx_.draw(ctx_.raster, true))
            ctx_.raster.whiteness();
    } else {
        ctx_.raster.setSize(size, size);
    }
    showim();
}

// Only the arrows and the document get the pinned value. The edit keeps the typed text until
// "Create" or the arrows rewrite it.
void EditCreatePage::Edit13Change() {
    const int v = textToInt(rasterSize_->text());
    rasterSizeArrows_->setPosition(pinRasterSize(v));
    ctx_.doc.Controls.RasterSize = rasterSizeArrows_->position();
}

void EditCreatePage::UpDown22Click() {
    // Rewriting the text runs Edit13Change, which stores the new size in the document.
    rasterSize_->setText(QString::number(rasterSizeArrows_->position()));
}

// The scroll bars and "C" are shown only while "+" is checked, and the view is redrawn in either
// mode.
void EditCreatePage::SpeedButton17Click() {
    const bool down = oneToOneButton_->isChecked();
    horizontalScroll_->setVisible(down);
    verticalScroll_->setVisible(down);
    centreViewButton_->setVisible(down);
    showim();
}

// Signals are blocked while each bar moves to the middle of its range, so both bars move first and
// the view is redrawn once.
void EditCreatePage::SpeedButton15Click() {
    for (QScrollBar* s : {horizontalScroll_, verticalScroll_}) {
        const QSignalBlocker quiet(s);
        s->setValue(centredScrollPosition(s->maximum()));
    }
    showim();
}

void EditCreatePage::ScrollBar1Change() {
    showim();
}

void EditCreatePage::showim() {
    // The view is rendered into the fixed 200 x 200 buffer, then copied into the label as a
    // pixmap.
    renderView(ctx_.raster, viewState(), viewport_);
    viewportLabel_->setPixmap(QPixmap::fromImage(viewport_));
}

void EditCreatePage::showUndoButton() {
    undoButton_->setVisible(undo_.count() > 0);
}

// The page is created with the caller's parent, which becomes its Qt owner.
DesignPage* createEditCreatePage(DesignContext& ctx, QWidget* parent) {
    return new EditCreatePage(ctx, parent);
}

} // namespace kelvane
