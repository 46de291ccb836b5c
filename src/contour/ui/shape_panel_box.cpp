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

QString polylineFullText() {
    return QStringLiteral("The polyline is full: %1 segments at most").arg(kMaxPolylineSegments);
}

namespace {

// Wide enough for a typical coordinate such as "17.333".
constexpr int kFieldWidth = 52;

QToolButton* kindButton(QWidget* parent, const char* name, const char* hint, const char* glyph) {
    auto* b = named(new QToolButton(parent), name);
    b->setText(QString::fromUtf8(glyph));
    b->setToolTip(QString::fromLatin1(hint));
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setFixedSize(26, 26);
    return b;
}

QLineEdit* field(QWidget* parent, const char* name) {
    auto* e = fixedWidthEdit(parent, name, kFieldWidth);
    // A value put in by the program (a click on the panel, the arrows, a copy from the
    // other radius, a settings file) shows its leading digits: "17.3333333333333" would
    // otherwise show only its tail. While the user types, the cursor stays where it is.
    QObject::connect(e, &QLineEdit::textChanged, e, [e] {
        if (!e->hasFocus())
            e->setCursorPosition(0);
    });
    return e;
}

} // namespace

ShapePanelBox::ShapePanelBox(DesignContext& ctx, QWidget* parent) : DesignPage(ctx, parent) {
    setObjectName(QStringLiteral("ShapePanelBox"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = named(new QGroupBox(QStringLiteral("Model of the shape"), this), "GroupBox1");
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(6, 6, 6, 6);

    auto* kinds = new QHBoxLayout;
    SpeedButton4 = kindButton(group, "SpeedButton4", "Polyline", "⟋");
    SpeedButton5 = kindButton(group, "SpeedButton5", "Polygon", "⬠");
    SpeedButton6 = kindButton(group, "SpeedButton6", "Ellipse", "⬭");
    SpeedButton7 = kindButton(group, "SpeedButton7", "Circle", "◯");
    SpeedButton8 = kindButton(group, "SpeedButton8", "Rectangle", "▭");
    auto* exclusive = new QButtonGroup(this); // one down at a time
    for (QToolButton* b : {SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8}) {
        exclusive->addButton(b);
        kinds->addWidget(b);
    }
    kinds->addStretch();
    SpeedButton7->setChecked(true); // the start-up circle
    grid->addLayout(kinds, 0, 0, 1, 2);

    // The size and the corner count stand in a narrow column beside the panel, the four
    // coordinate fields in two rows below it: nothing may lie over the panel, whose every
    // pixel takes clicks.
    sform = new ShapePanelView(group);
    grid->addWidget(sform, 1, 0, Qt::AlignLeft | Qt::AlignTop);

    Label2 = named(new QLabel(QStringLiteral("Shape size in mm"), group), "Label2");
    SpinEdit1 = named(new QSpinBox(group), "SpinEdit1");
    SpinEdit1->setRange(1, 200);
    SpinEdit1->setValue(40);
    label3 = named(new QLabel(QStringLiteral("Amount of corners"), group), "label3");
    spinedit2 = named(new QSpinBox(group), "spinedit2");
    spinedit2->setRange(3, 100);
    spinedit2->setValue(3);
    auto* side = new QVBoxLayout;
    for (QLabel* l : {Label2, label3})
        l->setWordWrap(true);
    side->addWidget(Label2);
    side->addWidget(SpinEdit1);
    side->addSpacing(6);
    side->addWidget(label3);
    side->addWidget(spinedit2);
    side->addStretch();
    grid->addLayout(side, 1, 1);
    grid->setColumnMinimumWidth(1, 58);

    Label10 = named(new QLabel(QStringLiteral("Radius"), group), "Label10");
    Label11 = named(new QLabel(QStringLiteral("Radius Y"), group), "Label11");
    Label12 = named(new QLabel(QStringLiteral("X2"), group), "Label12");
    Label13 = named(new QLabel(QStringLiteral("Y2"), group), "Label13");
    Edit6 = field(group, "Edit6");
    Edit7 = field(group, "Edit7");
    Edit8 = field(group, "Edit8");
    Edit9 = field(group, "Edit9");
    UpDown6 = named(new UpDown(group), "UpDown6");
    UpDown7 = named(new UpDown(group), "UpDown7");
    UpDown8 = named(new UpDown(group), "UpDown8");
    UpDown9 = named(new UpDown(group), "UpDown9");
    //   Radius X [Edit6]^v   X2 [Edit8]^v
    //   Radius Y [Edit7]^v   Y2 [Edit9]^v
    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(3);
    addFieldRow(fields, 0, 0, Label10, Edit6, UpDown6);
    addFieldRow(fields, 1, 0, Label11, Edit7, UpDown7);
    fields->setColumnMinimumWidth(3, 4); // a gap between the two pairs
    addFieldRow(fields, 0, 4, Label12, Edit8, UpDown8);
    addFieldRow(fields, 1, 4, Label13, Edit9, UpDown9);
    // "Radius X" is the longest caption the first column takes.
    Label10->setMinimumWidth(Label10->fontMetrics().horizontalAdvance(QStringLiteral("Radius X")));
    fields->setColumnStretch(7, 1);
    grid->addLayout(fields, 2, 0, 1, 2);
    grid->setRowStretch(3, 1);

    // The form as the start-up circle has it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{label3, spinedit2, Label11, Edit7, UpDown7, Label12,
                                         Label13, Edit8, Edit9, UpDown8, UpDown9})
        w->hide();
    clearform();

    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(spinedit2, &QSpinBox::valueChanged, this, [this] { spinedit2Change(); });
    connect(sform, &ShapePanelView::mouseMoved, this,
            [this](int x, int y) { sformMouseMove(x, y); });
    connect(sform, &ShapePanelView::mouseReleased, this,
            [this](Qt::MouseButton b, int x, int y) { sformMouseUp(b, x, y); });
    connect(Edit6, &QLineEdit::textChanged, this, [this] { Edit6Change(); });
    connect(Edit7, &QLineEdit::textChanged, this, [this] { Edit7Change(); });
    connect(Edit8, &QLineEdit::textChanged, this, [this] { Edit8Change(); });
    connect(Edit9, &QLineEdit::textChanged, this, [this] { Edit9Change(); });
    connect(UpDown6, &UpDown::clicked, this, [this](bool up) { incr(Edit6, up); });
    connect(UpDown7, &UpDown::clicked, this, [this](bool up) { incr(Edit7, up); });
    connect(UpDown8, &UpDown::clicked, this, [this](bool up) { incr(Edit8, up); });
    connect(UpDown9, &UpDown::clicked, this, [this](bool up) { incr(Edit9, up); });
}

void ShapePanelBox::startup(StartupStep step) {
    SealDocument& doc = ctx_.doc;
    switch (step) {
    case StartupStep::ShapeSizeAndFrameCount:
        doc.ShapeSize = SpinEdit1->value();
        break;
    case StartupStep::FrameLinesAndRadius:
        doc.ContourRadius = 19.0;
        Edit6->setText(floatToText(doc.ContourRadius));
        Edit7->setText(floatToText(doc.ContourRadius));
        break;
    case StartupStep::ContourShape:
        doc.ShapeSet = true;
        doc.PolygonCorners = spinedit2->value();
        doc.ShapeKind = kShapeCircle;
        doc.ContourRadiusPx = mmtop(doc, kShapePanelSize, doc.ContourRadius);
        break;
    case StartupStep::FirstDrawing:
        clearform();
        showform();
        break;
    case StartupStep::StatusAndSheetSample:
        sform->setCursor(Qt::ArrowCursor);
        break;
    default:
        break;
    }
}

void ShapePanelBox::parametersRead() {
    clearform();
    showform();
    checkinst();
    if (ctx_.doc.ShapeKind != kShapePolyline)
        for (QWidget* w : std::initializer_list<QWidget*>{Edit6, Edit7, UpDown6, UpDown7})
            w->setEnabled(true);
    sform->setCursor(ctx_.doc.ShapeSet ? Qt::ArrowCursor : Qt::CrossCursor);
}

// ---- panel ---------------------------------------------------------------------------

void ShapePanelBox::clearform() {
    if (!ctx_.doc.ShapeSet)
        sform->setCursor(Qt::CrossCursor);
    kelvane::clearform(sform->canvas());
    sform->update();
}

void ShapePanelBox::showform() {
    kelvane::showform(ctx_.doc, sform->canvas());
    sform->update();
}

void ShapePanelBox::setVisibleNamed(const char* name, bool visible) {
    QWidget* top = ctx_.window ? ctx_.window : window();
    if (auto* w = top->findChild<QWidget*>(QString::fromLatin1(name)))
        w->setVisible(visible);
}

void ShapePanelBox::checkinst() {
    SealDocument& doc = ctx_.doc;
    doc.PolylineDrawing = false;
    setVisibleNamed("CheckBox2", true);
    setVisibleNamed("CheckBox7", true);
    QWidget* top = ctx_.window ? ctx_.window : window();
    auto* rowOptions = top->findChild<QCheckBox*>(QStringLiteral("CheckBox6"));
    const bool rowPictured = rowOptions && rowOptions->isChecked();
    if (rowPictured) {
        setVisibleNamed("CheckBox8", true);
        setVisibleNamed("CheckBox9", true);
    }
    Label10->setText(QStringLiteral("Radius") + QStringLiteral(" X"));
    Label11->setText(QStringLiteral("Radius") + QStringLiteral(" Y"));
    for (QWidget* w : std::initializer_list<QWidget*>{Label11, Edit7, UpDown7})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Label12, Label13, label3, spinedit2, Edit8,
                                                      Edit9, UpDown8, UpDown9})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Edit6, Edit7, UpDown6, UpDown7})
        w->setEnabled(false);

    auto hideSegmentOptions = [this] {
        for (const char* name : {"CheckBox2", "CheckBox7", "CheckBox8", "CheckBox9"})
            setVisibleNamed(name, false);
    };
    switch (doc.ShapeKind) {
    case kShapePolyline:
        for (QWidget* w : std::initializer_list<QWidget*>{Label12, Label13, label3, spinedit2})
            w->show();
        if (!ctx_.loadingParameters) {
            for (QLineEdit* e : {Edit6, Edit7, Edit8, Edit9})
                e->setText(QStringLiteral("0"));
            label3->setText(QStringLiteral("Lines"));
            spinedit2->setMinimum(0);
            spinedit2->setValue(0);
        }
        spinedit2->setMinimum(0);
        Label10->setText(QStringLiteral("X1"));
        Label11->setText(QStringLiteral("Y1"));
        for (QWidget* w : std::initializer_list<QWidget*>{Edit6, Edit7, UpDown6, UpDown7})
            w->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Edit8, Edit9, UpDown8, UpDown9})
            w->show();
        break;
    case kShapePolygon:
        Label10->setText(QStringLiteral("Radius"));
        for (QWidget* w : std::initializer_list<QWidget*>{Label11, Edit7, UpDown7})
            w->hide();
        label3->setText(QStringLiteral("Corners"));
        label3->show();
        spinedit2->show();
        spinedit2->setMinimum(3);
        // After a file is read the selector holds the file's corner count; resetting it
        // to 3 would run spinedit2Change and lose that count.
        if (!ctx_.loadingParameters)
            spinedit2->setValue(3);
        break;
    case kShapeEllipse:
        hideSegmentOptions();
        break;
    case kShapeCircle:
        Label10->setText(QStringLiteral("Radius"));
        for (QWidget* w : std::initializer_list<QWidget*>{Label11, Edit7, UpDown7})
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
        if (kind == kShapePolygon)
            spinedit2->setRange(3, 100);
        checkinst();
        if (kind == kShapePolyline) {
            doc.ContourSegmentCount = 0;
            doc.PolylineTrailingSegment = doc.PolylineDrawing = false;
        }
        if (kind == kShapePolygon)
            spinedit2->setValue(3);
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
    ctx_.doc.ShapeSize = SpinEdit1->value();
    clearform();
    showform();
    ctx_.showr();
}

void ShapePanelBox::spinedit2Change() {
    ctx_.guard([&] {
        SealDocument& doc = ctx_.doc;
        if (doc.ShapeKind == kShapeNone)
            return;
        doc.PolygonCorners = spinedit2->value();
        if (doc.ShapeKind != kShapePolyline)
            return;
        const int k = std::clamp(spinedit2->value(), 0, kMaxContourSegments);
        const ContourSegment s = doc.ContourSegments[k];
        showValue(Edit6, s.X1);
        showValue(Edit7, s.Y1);
        showValue(Edit8, s.X2);
        showValue(Edit9, s.Y2);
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

void ShapePanelBox::setShapeFromClick() {
    SealDocument& doc = ctx_.doc;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit6, Edit7, UpDown6, UpDown7})
        w->setEnabled(true);
    // The fields show the sketch's sizes first; their handlers recompute the pixel sizes
    // from the shown texts, so the sketch is kept aside and applied last.
    const int r = doc.ContourRadiusPx, rx = doc.ContourRadiusXPx, ry = doc.ContourRadiusYPx;
    switch (doc.ShapeKind) {
    case kShapePolygon:
    case kShapeCircle:
        showValue(Edit6, ptomm(doc, r));
        showValue(Edit7, ptomm(doc, r));
        break;
    case kShapeEllipse:
    case kShapeRectangle:
        showValue(Edit6, ptomm(doc, rx));
        showValue(Edit7, ptomm(doc, ry));
        break;
    default:
        break;
    }
    doc.ContourRadiusPx = r;
    doc.ContourRadiusXPx = rx;
    doc.ContourRadiusYPx = ry;
    setShapeFromSketch(doc);
    sform->setCursor(Qt::ArrowCursor);
}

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
    spinedit2->setRange(std::min(0, click.selected), std::max(n, click.selected));
    spinedit2->setValue(click.selected);
    if (click.selected > 0) {
        const ContourSegment s = doc.ContourSegments[click.selected];
        showValue(Edit6, s.X1);
        showValue(Edit7, s.Y1);
        showValue(Edit8, s.X2);
        showValue(Edit9, s.Y2);
    }
    spinedit2->setRange(std::min(click.lowerBound, click.selected), std::max(n, click.selected));
    return true;
}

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
        if (doc.ShapeKind == kShapeRectangle)
            BuildRectangle(doc);
        if (doc.ShapeKind == kShapePolygon)
            BuildPolygon(doc, 0);
        if (doc.ShapeKind == kShapePolyline)
            setPolylineStart(doc, spinedit2->value(), x, v);
        clearform();
        showform();
        if (doc.ShapeSet)
            ctx_.showr();
    });
}

void ShapePanelBox::endChanged(QLineEdit* own, bool x) {
    ctx_.guard([&] {
        SealDocument& doc = ctx_.doc;
        if (doc.ShapeKind == kShapeNone)
            return;
        const double v = textToFloat(own->text());
        setPolylineEnd(doc, spinedit2->value(), x, v);
        clearform();
        showform();
        if (doc.ShapeSet)
            ctx_.showr();
    });
}

void ShapePanelBox::Edit6Change() {
    radiusChanged(Edit6, Edit7, true);
}
void ShapePanelBox::Edit7Change() {
    radiusChanged(Edit7, Edit6, false);
}
void ShapePanelBox::Edit8Change() {
    endChanged(Edit8, true);
}
void ShapePanelBox::Edit9Change() {
    endChanged(Edit9, false);
}

void ShapePanelBox::incr(QLineEdit* edit, bool up) {
    ctx_.guard([&] {
        edit->setText(steppedCoordinateText(edit->text(), up ? 1 : -1));
        edit->setCursorPosition(0); // the arrows leave the focus in a field just typed in
    });
}

} // namespace kelvane
