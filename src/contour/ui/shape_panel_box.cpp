/*
 * The "Model of the shape" group: it builds the five kind buttons, the 150 x 150 panel, the size
 * and corner / segment spin boxes and four coordinate fields, and routes their signals into the
 * shared SealDocument held in ctx_. Panel events reach sformMouseMove and sformMouseUp, which hand
 * the pixels to the shape_panel functions (trackShapePanelMouse, polylineMouseUp,
 * setShapeFromSketch) and then redraw with clearform followed by showform. checkinst sets which
 * fields are shown and what their captions say for the current ShapeKind. chooseKind calls
 * checkinst and clears ShapeSet, so the next panel click fixes a new shape. Field edits pass
 * through radiusChanged or endChanged, which write the document and redraw.
 */
#include "contour/ui/shape_panel_box.h"

#include "contour/contour_path.h"
#include "contour/decimal_step.h"
#include "contour/shape_panel.h"
#include "contour/ui/shape_panel_view.h"
#include "platform/number_text.h"
#include "ui/form_builders.h"
#include "ui/up_down.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace kelvane {

// Uses the same context that tr() has inside ShapePanelBox, so this text is translated along with
// the class's other strings.
QString polylineFullText() {
    return QCoreApplication::translate("kelvane::ShapePanelBox",
                                       "The polyline is full: %1 segments at most")
        .arg(kMaxPolylineSegments);
}

namespace {

// Wide enough for a typical coordinate such as "17.333".
constexpr int kFieldWidth = 52;

// A checkable, auto-raised 26 x 26 tool button that shows the kind's glyph, with the kind's name
// as its tooltip; the QButtonGroup in the constructor turns the five into a radio set.
QToolButton* kindButton(QWidget* parent, const char* name, const QString& hint, const char* glyph) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(QString::fromUtf8(glyph));
    b->setToolTip(hint);
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setFixedSize(26, 26);
    return b;
}

// A fixed-width line edit named after its handler, so findChild can reach it by that name; the
// connection below keeps long values readable.
QLineEdit* field(QWidget* parent, const char* name) {
    auto* e = fixedWidthEdit(parent, name, kFieldWidth);
    // A value put in by the program (a click on the panel, the arrows, a copy from the
    // other radius, a settings file) shows its leading digits: "17.3333333333333" would
    // otherwise show only its tail. While the user types, the cursor stays where it is.
    QObject::connect(e, &QLineEdit::textChanged, e, [e] {
        // Focus separates the two cases: a field being typed in has the focus, while a text set by
        // the program normally arrives while it does not.
        if (!e->hasFocus())
            e->setCursorPosition(0);
    });
    return e;
}

} // namespace

// Builds the form for the start-up circle: only the single radius row is shown, and the kind, size
// and corner values are set before any signal is connected, so building the form runs none of the
// handlers.
ShapePanelBox::ShapePanelBox(DesignContext& ctx, QWidget* parent) : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("ShapePanelBox"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = named(new QGroupBox(tr("Model of the shape"), this), "GroupBox1");
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 6, 6, 6);

    auto* kinds = new QHBoxLayout;
    polylineButton_ = kindButton(group, "SpeedButton4", tr("Polyline"), "⟋");
    polygonButton_ = kindButton(group, "SpeedButton5", tr("Polygon"), "⬠");
    ellipseButton_ = kindButton(group, "SpeedButton6", tr("Ellipse"), "⬭");
    circleButton_ = kindButton(group, "SpeedButton7", tr("Circle"), "◯");
    rectangleButton_ = kindButton(group, "SpeedButton8", tr("Rectangle"), "▭");
    auto* exclusive = new QButtonGroup(this); // one down at a time
    for (QToolButton* b :
         {polylineButton_, polygonButton_, ellipseButton_, circleButton_, rectangleButton_}) {
        exclusive->addButton(b);
        kinds->addWidget(b);
    }
    kinds->addStretch();
    circleButton_->setChecked(true); // the start-up circle
    grid->addLayout(kinds, 0, 0, 1, 2);

    // The size and the corner count stand in a narrow column beside the panel, the four
    // coordinate fields in two rows below it: nothing may lie over the panel, whose every
    // pixel takes clicks.
    panel_ = new ShapePanelView(group);
    // Column 0 holds only the panel, and the size and corner controls sit in column 1 beside it.
    grid->addWidget(panel_, 1, 0, Qt::AlignLeft | Qt::AlignTop);

    shapeSizeCaption_ = named(new QLabel(tr("Shape size in mm"), group), "Label2");
    shapeSize_ = named(new QSpinBox(group), "SpinEdit1");
    // The shape size runs from 1 to 200 mm; startup reads the initial 40 into ShapeSize.
    shapeSize_->setRange(1, 200);
    shapeSize_->setValue(40);
    cornersCaption_ = named(new QLabel(tr("Amount of corners"), group), "label3");
    cornersOrSegment_ = named(new QSpinBox(group), "spinedit2");
    // 3..100 is the polygon range; checkinst lowers the minimum to 0 for a polyline, where the
    // same box selects a segment and 0 means none.
    cornersOrSegment_->setRange(3, 100);
    cornersOrSegment_->setValue(3);
    auto* side = new QVBoxLayout;
    for (QLabel* l : {shapeSizeCaption_, cornersCaption_})
        l->setWordWrap(true);
    side->addWidget(shapeSizeCaption_);
    side->addWidget(shapeSize_);
    side->addSpacing(6);
    side->addWidget(cornersCaption_);
    side->addWidget(cornersOrSegment_);
    side->addStretch();
    grid->addLayout(side, 1, 1);
    // Keeps the narrow side column from collapsing under its word-wrapped captions.
    grid->setColumnMinimumWidth(1, 58);

    radiusXCaption_ = named(new QLabel(tr("Radius"), group), "Label10");
    radiusYCaption_ = named(new QLabel(tr("Radius Y"), group), "Label11");
    x2Caption_ = named(new QLabel(QStringLiteral("X2"), group), "Label12");
    y2Caption_ = named(new QLabel(QStringLiteral("Y2"), group), "Label13");
    radiusX_ = field(group, "Edit6");
    radiusY_ = field(group, "Edit7");
    x2_ = field(group, "Edit8");
    y2_ = field(group, "Edit9");
    radiusXArrows_ = named(new UpDown(group), "UpDown6");
    radiusYArrows_ = named(new UpDown(group), "UpDown7");
    x2Arrows_ = named(new UpDown(group), "UpDown8");
    y2Arrows_ = named(new UpDown(group), "UpDown9");
    //   Radius X [radiusX_]^v   X2 [x2_]^v
    //   Radius Y [radiusY_]^v   Y2 [y2_]^v
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(3);
    addFieldRow(fields, 0, 0, radiusXCaption_, radiusX_, radiusXArrows_);
    addFieldRow(fields, 1, 0, radiusYCaption_, radiusY_, radiusYArrows_);
    fields->setColumnMinimumWidth(3, 4); // a gap between the two pairs
    addFieldRow(fields, 0, 4, x2Caption_, x2_, x2Arrows_);
    addFieldRow(fields, 1, 4, y2Caption_, y2_, y2Arrows_);
    // "Radius X" is the longest caption the first column takes.
    radiusXCaption_->setMinimumWidth(
        radiusXCaption_->fontMetrics().horizontalAdvance(tr("Radius X")));
    // The stretch on column 7 takes up the spare width, so the two field pairs keep their size and
    // stay at the left.
    fields->setColumnStretch(7, 1);
    grid->addLayout(fields, 2, 0, 1, 2);
    // The empty stretching row 3 holds the group's content against the top.
    grid->setRowStretch(3, 1);

    // The form as the start-up circle has it.
    for (QWidget* w : std::initializer_list<QWidget*>{
             cornersCaption_, cornersOrSegment_, radiusYCaption_, radiusY_, radiusYArrows_,
             x2Caption_, y2Caption_, x2_, y2_, x2Arrows_, y2Arrows_})
        w->hide();
    // Paints the white panel with its centre mark. The cursor stays as it is here, because
    // clearform only switches it to a cross while ShapeSet is false.
    clearform();

    // Each kind button ends in chooseKind with its own kind constant.
    connect(polylineButton_, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(polygonButton_, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(ellipseButton_, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(circleButton_, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(rectangleButton_, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(shapeSize_, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(cornersOrSegment_, &QSpinBox::valueChanged, this, [this] { spinedit2Change(); });
    connect(panel_, &ShapePanelView::mouseMoved, this,
            [this](int x, int y) { sformMouseMove(x, y); });
    connect(panel_, &ShapePanelView::mouseReleased, this,
            [this](Qt::MouseButton b, int x, int y) { sformMouseUp(b, x, y); });
    // QLineEdit raises textChanged for texts set by the program as well as for typing, so
    // showValue, incr and the copies between the two radius fields all run these handlers too.
    connect(radiusX_, &QLineEdit::textChanged, this, [this] { Edit6Change(); });
    connect(radiusY_, &QLineEdit::textChanged, this, [this] { Edit7Change(); });
    connect(x2_, &QLineEdit::textChanged, this, [this] { Edit8Change(); });
    connect(y2_, &QLineEdit::textChanged, this, [this] { Edit9Change(); });
    // The arrows only rewrite the text; the resulting textChanged lets the field's own handler
    // apply the new value.
    connect(radiusXArrows_, &UpDown::clicked, this, [this](bool up) { incr(radiusX_, up); });
    connect(radiusYArrows_, &UpDown::clicked, this, [this](bool up) { incr(radiusY_, up); });
    connect(x2Arrows_, &UpDown::clicked, this, [this](bool up) { incr(x2_, up); });
    connect(y2Arrows_, &UpDown::clicked, this, [this](bool up) { incr(y2_, up); });
}

// The window runs these steps in its own order; a step this group has no part in falls through to
// default and changes nothing.
void ShapePanelBox::startup(StartupStep step) {
    SealDocument& doc = ctx_.doc;
    switch (step) {
    case StartupStep::ShapeSizeAndFrameCount:
        doc.ShapeSize = shapeSize_->value();
        break;
    case StartupStep::FrameLinesAndRadius:
        // The start radius is 19 mm. Setting the two texts runs Edit6Change and Edit7Change, which
        // return at once while ShapeKind is still kShapeNone.
        doc.ContourRadius = 19.0;
        radiusX_->setText(floatToText(doc.ContourRadius));
        radiusY_->setText(floatToText(doc.ContourRadius));
        break;
    case StartupStep::ContourShape:
        // ShapeSet is true, so a click on the panel does not replace the start-up circle until a
        // kind button clears it.
        doc.ShapeSet = true;
        doc.PolygonCorners = cornersOrSegment_->value();
        doc.ShapeKind = kShapeCircle;
        doc.ContourRadiusPx = mmtop(doc, kShapePanelSize, doc.ContourRadius);
        break;
    case StartupStep::FirstDrawing:
        // Draws the start-up circle for the first time, once the steps before it have filled in
        // the document.
        clearform();
        showform();
        break;
    case StartupStep::StatusAndSheetSample:
        // Arrow cursor, because the start-up shape is already set.
        panel_->setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
}

// Called after a parameter file has filled the document: redraws the panel and relabels the fields
// for the file's kind.
void ShapePanelBox::parametersRead() {
    clearform();
    showform();
    checkinst();
    // checkinst disables the radius fields and enables them again only for a polyline, so the
    // other kinds get them back here.
    if (ctx_.doc.ShapeKind != kShapePolyline)
        for (QWidget* w :
             std::initializer_list<QWidget*>{radiusX_, radiusY_, radiusXArrows_, radiusYArrows_})
            w->setEnabled(true);
    // A file saved before its shape was fixed reopens waiting for a click, which the cross cursor
    // shows.
    panel_->setCursor(ctx_.doc.ShapeSet ? Qt::ArrowCursor : Qt::CrossCursor);
}

// ---- panel ---------------------------------------------------------------------------

void ShapePanelBox::clearform() {
    // Only the cross is set here; the arrow comes back from setShapeFromClick, startup or
    // parametersRead.
    if (!ctx_.doc.ShapeSet)
        panel_->setCursor(Qt::CrossCursor);
    // Drawing goes into the view's canvas; update() schedules the paintEvent that copies that
    // image to the screen.
    kelvane::clearform(panel_->canvas());
    panel_->update();
}

void ShapePanelBox::showform() {
    kelvane::showform(ctx_.doc, panel_->canvas());
    panel_->update();
}

// Finds the widget by its object name anywhere under the main window, or under this widget's own
// top-level window when ctx_.window is null. A name that is not found is ignored.
void ShapePanelBox::setVisibleNamed(const char* name, bool visible) {
    QWidget* top = ctx_.window ? ctx_.window : window();
    if (auto* w = top->findChild<QWidget*>(QString::fromLatin1(name)))
        w->setVisible(visible);
}

// Sets the default layout first (the X and Y radius rows shown but disabled, the end fields and
// the selector hidden, the option boxes shown) and then adjusts it per kind. A rectangle falls to
// default and keeps that layout unchanged.
void ShapePanelBox::checkinst() {
    SealDocument& doc = ctx_.doc;
    doc.PolylineDrawing = false;
    setVisibleNamed("CheckBox2", true);
    setVisibleNamed("CheckBox7", true);
    QWidget* top = ctx_.window ? ctx_.window : window();
    auto* rowOptions = top->findChild<QCheckBox*>(QStringLiteral("CheckBox6"));
    const bool rowPictured = rowOptions && rowOptions->isChecked();
    // CheckBox8 and CheckBox9 are shown only while CheckBox6 is checked; otherwise their
    // visibility is left as it was.
    if (rowPictured) {
        setVisibleNamed("CheckBox8", true);
        setVisibleNamed("CheckBox9", true);
    }
    radiusXCaption_->setText(tr("Radius X"));
    radiusYCaption_->setText(tr("Radius Y"));
    for (QWidget* w : std::initializer_list<QWidget*>{radiusYCaption_, radiusY_, radiusYArrows_})
        w->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{x2Caption_, y2Caption_, cornersCaption_, cornersOrSegment_,
                                         x2_, y2_, x2Arrows_, y2Arrows_})
        w->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{radiusX_, radiusY_, radiusXArrows_, radiusYArrows_})
        w->setEnabled(false);

    auto hideSegmentOptions = [this] {
        for (const char* name : {"CheckBox2", "CheckBox7", "CheckBox8", "CheckBox9"})
            setVisibleNamed(name, false);
    };
    switch (doc.ShapeKind) {
    case kShapePolyline:
        for (QWidget* w : std::initializer_list<QWidget*>{x2Caption_, y2Caption_, cornersCaption_,
                                                          cornersOrSegment_})
            w->show();
        // A fresh switch to Polyline clears the four coordinates to 0 and selects segment 0. After
        // a file read, the file's coordinates and selected segment stay.
        if (!ctx_.loadingParameters) {
            for (QLineEdit* e : {radiusX_, radiusY_, x2_, y2_})
                e->setText(QStringLiteral("0"));
            cornersCaption_->setText(tr("Lines"));
            cornersOrSegment_->setMinimum(0);
            cornersOrSegment_->setValue(0);
        }
        // The minimum is set in both cases, so that segment 0 (none) can be selected after a file
        // read too.
        cornersOrSegment_->setMinimum(0);
        radiusXCaption_->setText(QStringLiteral("X1"));
        radiusYCaption_->setText(QStringLiteral("Y1"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{radiusX_, radiusY_, radiusXArrows_, radiusYArrows_})
            w->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{x2_, y2_, x2Arrows_, y2Arrows_})
            w->show();
        break;
    // A polygon has a single radius and uses the selector for its corner count.
    case kShapePolygon:
        radiusXCaption_->setText(tr("Radius"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{radiusYCaption_, radiusY_, radiusYArrows_})
            w->hide();
        cornersCaption_->setText(tr("Corners"));
        cornersCaption_->show();
        cornersOrSegment_->show();
        cornersOrSegment_->setMinimum(3);
        // After a file is read the selector holds the file's corner count; resetting it
        // to 3 would run its handler spinedit2Change and lose that count.
        if (!ctx_.loadingParameters)
            cornersOrSegment_->setValue(3);
        break;
    // An ellipse keeps both radius rows from the default layout, disabled until a click fixes it.
    case kShapeEllipse:
        hideSegmentOptions();
        break;
    case kShapeCircle:
        radiusXCaption_->setText(tr("Radius"));
        for (QWidget* w :
             std::initializer_list<QWidget*>{radiusYCaption_, radiusY_, radiusYArrows_})
            w->hide();
        hideSegmentOptions();
        break;
    default:
        break;
    }
}

// ---- kind buttons --------------------------------------------------------------------

void ShapePanelBox::chooseKind(std::uint8_t kind) {
    ctx_.guard([&] {
        SealDocument& doc = ctx_.doc;
        doc.ShapeKind = kind;
        // Restores the polygon range, since a polyline may have lowered the minimum to 0 and
        // raised the maximum to its segment count.
        if (kind == kShapePolygon)
            cornersOrSegment_->setRange(3, 100);
        checkinst();
        if (kind == kShapePolyline) {
            doc.ContourSegmentCount = 0;
            doc.PolylineTrailingSegment = doc.PolylineDrawing = false;
        }
        if (kind == kShapePolygon)
            cornersOrSegment_->setValue(3);
        doc.ShapeSet = false;
        clearform();
    });
}

void ShapePanelBox::SpeedButton4Click() {
    chooseKind(kShapePolyline);
}
void ShapePanelBox::SpeedButton5Click() {
    chooseKind(kShapePolygon);
}
void ShapePanelBox::SpeedButton6Click() {
    chooseKind(kShapeEllipse);
}
void ShapePanelBox::SpeedButton7Click() {
    chooseKind(kShapeCircle);
}
void ShapePanelBox::SpeedButton8Click() {
    chooseKind(kShapeRectangle);
}

// ---- size and selector ---------------------------------------------------------------

void ShapePanelBox::SpinEdit1Change() {
    ctx_.doc.ShapeSize = shapeSize_->value();
    clearform();
    showform();
    ctx_.showr();
}

// The selector's value goes into PolygonCorners for every kind except kShapeNone, including the
// selected segment number of a polyline.
void ShapePanelBox::spinedit2Change() {
    ctx_.guard([&] {
        SealDocument& doc = ctx_.doc;
        if (doc.ShapeKind == kShapeNone)
            return;
        doc.PolygonCorners = cornersOrSegment_->value();
        if (doc.ShapeKind != kShapePolyline)
            return;
        // The clamp keeps the index within 0..kMaxContourSegments before it indexes
        // ContourSegments; index 0 shows record 0.
        const int k = std::clamp(cornersOrSegment_->value(), 0, kMaxContourSegments);
        const ContourSegment s = doc.ContourSegments[k];
        // Each showValue runs the field's handler, which passes the shown coordinate on to
        // setPolylineStart or setPolylineEnd.
        showValue(radiusX_, s.X1);
        showValue(radiusY_, s.Y1);
        showValue(x2_, s.X2);
        showValue(y2_, s.Y2);
    });
}

// ---- mouse ---------------------------------------------------------------------------

void ShapePanelBox::sformMouseMove(int x, int y) {
    SealDocument& doc = ctx_.doc;
    if (ctx_.setStatus)
        ctx_.setStatus(shapePanelStatusText(doc, x, y));
    trackShapePanelMouse(doc, x, y);
    if (!doc.ShapeSet) {
        clearform();
        showform();
    }
}

void ShapePanelBox::showValue(QLineEdit* edit, double value) {
    edit->setText(floatToText(value)); // runs the field's handler when the text changes
    edit->setCursorPosition(0);        // a long value shows its leading digits
}

// Turns the sketch into the fixed shape: the fields show its millimetre sizes, the pixel sizes are
// restored, and setShapeFromSketch builds the contour.
void ShapePanelBox::setShapeFromClick() {
    SealDocument& doc = ctx_.doc;
    for (QWidget* w :
         std::initializer_list<QWidget*>{radiusX_, radiusY_, radiusXArrows_, radiusYArrows_})
        w->setEnabled(true);
    // The fields show the sketch's sizes first; their handlers recompute the pixel sizes
    // from the shown texts, so the sketch is kept aside and applied last.
    const int r = doc.ContourRadiusPx, rx = doc.ContourRadiusXPx, ry = doc.ContourRadiusYPx;
    switch (doc.ShapeKind) {
    // A polygon and a circle show their one radius in both fields; an ellipse and a rectangle show
    // their separate X and Y radii.
    case kShapePolygon:
    case kShapeCircle:
        showValue(radiusX_, ptomm(doc, r));
        showValue(radiusY_, ptomm(doc, r));
        break;
    case kShapeEllipse:
    case kShapeRectangle:
        showValue(radiusX_, ptomm(doc, rx));
        showValue(radiusY_, ptomm(doc, ry));
        break;
    default:
        break;
    }
    // Undoes what the field handlers wrote through updatePanelPixelSizes from the
    // one-decimal-or-so texts, so the shape keeps the exact pixel sizes of the sketch.
    doc.ContourRadiusPx = r;
    doc.ContourRadiusXPx = rx;
    doc.ContourRadiusYPx = ry;
    setShapeFromSketch(doc);
    panel_->setCursor(Qt::ArrowCursor);
}

// Returns false, with the status set, when polylineMouseUp refuses a 997th segment. Any button
// other than right or middle counts as left.
bool ShapePanelBox::polylineClick(Qt::MouseButton button, int x, int y) {
    SealDocument& doc = ctx_.doc;
    const PolylineButton b = button == Qt::RightButton    ? PolylineButton::Right
                             : button == Qt::MiddleButton ? PolylineButton::Middle
                                                          : PolylineButton::Left;
    const PolylineClick click = polylineMouseUp(doc, b, x, y);
    if (click.full) {
        if (ctx_.setStatus)
            ctx_.setStatus(polylineFullText());
        return false;
    }
    const int n = doc.ContourSegmentCount;
    // Widen the range first: a spin box clamps its value to the range it has.
    cornersOrSegment_->setRange(std::min(0, click.selected), std::max(n, click.selected));
    cornersOrSegment_->setValue(click.selected);
    // setValue already makes spinedit2Change show the segment when the value changes; showing it
    // here covers the case where the same segment stays selected, since no signal is raised then.
    if (click.selected > 0) {
        const ContourSegment s = doc.ContourSegments[click.selected];
        showValue(radiusX_, s.X1);
        showValue(radiusY_, s.Y1);
        showValue(x2_, s.X2);
        showValue(y2_, s.Y2);
    }
    // min and max keep the selected segment inside the final range even when it lies outside
    // lowerBound..n.
    cornersOrSegment_->setRange(std::min(click.lowerBound, click.selected),
                                std::max(n, click.selected));
    return true;
}

// Clicks only act while the shape is unset. Any kind other than a polyline or one of the kinds
// from kShapePolygon up to kShapeRectangle in value only redraws.
void ShapePanelBox::sformMouseUp(Qt::MouseButton button, int x, int y) {
    ctx_.guard([&] {
        SealDocument& doc = ctx_.doc;
        if (doc.ShapeSet)
            return;
        if (doc.ShapeKind == kShapePolyline) {
            if (!polylineClick(button, x, y))
                return; // refused: nothing changed, the status bar says why
        } else if (doc.ShapeKind >= kShapePolygon && doc.ShapeKind <= kShapeRectangle) {
            setShapeFromClick();
        }
        clearform();
        showform();
        ctx_.showr();
    });
}

// ---- fields --------------------------------------------------------------------------

void ShapePanelBox::radiusChanged(QLineEdit* own, QLineEdit* other, bool x) {
    ctx_.guard([&] {
        SealDocument& doc = ctx_.doc;
        if (doc.ShapeKind == kShapeNone)
            return;
        const double v = textToFloat(own->text());
        doc.ContourRadius = std::abs(v);
        (x ? doc.ContourRadiusX : doc.ContourRadiusY) = std::abs(v);
        updatePanelPixelSizes(doc);
        // A circle's and a polygon's two fields stay equal (a copy that changes nothing
        // raises no further change).
        // Setting even the same text moves a field's cursor to its end, hence the test.
        if ((doc.ShapeKind == kShapeCircle || doc.ShapeKind == kShapePolygon) &&
            other->text() != own->text())
            other->setText(own->text());
        // Rectangles and polygons are rebuilt from the new radii; circles and ellipses are drawn
        // from the pixel sizes alone.
        if (doc.ShapeKind == kShapeRectangle)
            BuildRectangle(doc);
        if (doc.ShapeKind == kShapePolygon)
            BuildPolygon(doc, 0);
        // The selected segment's start takes the value; setPolylineStart leaves segment 0 and
        // numbers beyond ContourSegmentCount alone.
        if (doc.ShapeKind == kShapePolyline)
            setPolylineStart(doc, cornersOrSegment_->value(), x, v);
        clearform();
        showform();
        // An unset shape only updates its sketch, and showr waits until the shape is fixed.
        if (doc.ShapeSet)
            ctx_.showr();
    });
}

// Runs for every kind except kShapeNone, but setPolylineEnd only changes segments
// 1..ContourSegmentCount, so it writes nothing while segment 0 is selected.
void ShapePanelBox::endChanged(QLineEdit* own, bool x) {
    ctx_.guard([&] {
        SealDocument& doc = ctx_.doc;
        if (doc.ShapeKind == kShapeNone)
            return;
        const double v = textToFloat(own->text());
        setPolylineEnd(doc, cornersOrSegment_->value(), x, v);
        clearform();
        showform();
        if (doc.ShapeSet)
            ctx_.showr();
    });
}

// Edit6 is the X side and Edit7 the Y side of one shared handler; each names the other as the
// field to keep equal.
void ShapePanelBox::Edit6Change() {
    radiusChanged(radiusX_, radiusY_, true);
}
void ShapePanelBox::Edit7Change() {
    radiusChanged(radiusY_, radiusX_, false);
}
void ShapePanelBox::Edit8Change() {
    endChanged(x2_, true);
}
void ShapePanelBox::Edit9Change() {
    endChanged(y2_, false);
}

// The field's textChanged handler applies the stepped text.
void ShapePanelBox::incr(QLineEdit* edit, bool up) {
    ctx_.guard([&] {
        edit->setText(steppedCoordinateText(edit->text(), up ? 1 : -1));
        edit->setCursorPosition(0); // the arrows leave the focus in a field just typed in
    });
}

} // namespace kelvane
