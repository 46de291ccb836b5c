#include "app/render_pipeline.h"
#include "contour/contour_path.h"
#include "contour/shape_panel.h"
#include "contour/ui/shape_page.h"
#include "contour/ui/shape_panel_box.h"
#include "contour/ui/shape_panel_view.h"
#include "page_test_rig.h"
#include "test_helpers.h"
#include "ui/up_down.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <memory>

namespace kelvane {
namespace {

// The page on its own, with the window's services recorded, after the start-up steps.
struct ShapePageFixture : ::testing::Test, test::PageRig {
    std::unique_ptr<ShapePage> page;
    ShapePanelBox* box = nullptr;

    void SetUp() override {
        ctx.window = nullptr; // the page stands alone, outside any window
        page = std::make_unique<ShapePage>(
            ctx, nullptr, ShapePageGroups{createFrameSettingsBox, createSubPictureBox});
        box = page->shapePanel();
        QList<DesignPage*> pages = page->findChildren<DesignPage*>();
        pages.prepend(page.get());
        startup(pages);
    }

    template <class W> W* get(const char* name) const {
        W* w = page->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) const { return get<QLineEdit>(name)->text(); }
    // Shown when its own group is (CheckBox7 sits in the picture panel, hidden while the
    // frame is made of lines).
    bool shown(const char* name) const { return !get<QWidget>(name)->isHidden(); }
    void kind(const char* button) { get<QToolButton>(button)->click(); }

    // Real mouse events on sform, as the user makes them.
    void move(int x, int y) {
        QMouseEvent e(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(box->panel(), &e);
    }
    void click(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(x, y), QPointF(x, y), b, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(box->panel(), &e);
    }
};

TEST_F(ShapePageFixture, StartupShowsTheCircleOf19mm) {
    EXPECT_EQ(doc.ShapeKind, kShapeCircle);
    EXPECT_TRUE(doc.ShapeSet);
    EXPECT_EQ(text("Edit6"), QStringLiteral("19"));
    EXPECT_EQ(text("Edit7"), QStringLiteral("19"));
    EXPECT_DOUBLE_EQ(doc.ContourRadiusX, 19.0); // derived by the fields' handlers
    EXPECT_DOUBLE_EQ(doc.ContourRadiusY, 19.0);
    EXPECT_EQ(doc.ContourRadiusPx, 71);
    EXPECT_EQ(doc.ShapeSize, 40);
    EXPECT_EQ(box->panel()->canvas().pixel(4, 75), kBlack);
    EXPECT_TRUE(get<QToolButton>("SpeedButton7")->isChecked());
    EXPECT_FALSE(shown("CheckBox2"));
}

TEST_F(ShapePageFixture, KindButtonsSetUpTheFields) {
    kind("SpeedButton5"); // polygon
    EXPECT_EQ(doc.ShapeKind, kShapePolygon);
    EXPECT_FALSE(doc.ShapeSet);
    EXPECT_TRUE(shown("spinedit2"));
    EXPECT_EQ(get<QLabel>("label3")->text(), QStringLiteral("Corners"));
    EXPECT_EQ(get<QSpinBox>("spinedit2")->minimum(), 3);
    EXPECT_FALSE(shown("Edit7"));
    EXPECT_TRUE(shown("CheckBox2"));
    EXPECT_TRUE(shown("CheckBox7"));
    EXPECT_FALSE(get<QLineEdit>("Edit6")->isEnabled());

    kind("SpeedButton6"); // ellipse
    EXPECT_EQ(get<QLabel>("Label10")->text(), QStringLiteral("Radius X"));
    EXPECT_TRUE(shown("Edit7"));
    EXPECT_FALSE(shown("CheckBox2"));
    EXPECT_FALSE(shown("spinedit2"));

    kind("SpeedButton8"); // rectangle
    EXPECT_TRUE(shown("CheckBox7"));
    EXPECT_EQ(doc.ShapeKind, kShapeRectangle);

    kind("SpeedButton4"); // polyline
    EXPECT_EQ(doc.ShapeKind, kShapePolyline);
    EXPECT_EQ(doc.ContourSegmentCount, 0);
    EXPECT_EQ(get<QLabel>("Label10")->text(), QStringLiteral("X1"));
    EXPECT_EQ(get<QLabel>("label3")->text(), QStringLiteral("Lines"));
    EXPECT_TRUE(shown("Edit8"));
    EXPECT_TRUE(shown("UpDown9"));
    EXPECT_TRUE(get<QLineEdit>("Edit6")->isEnabled());

    kind("SpeedButton7"); // circle
    EXPECT_EQ(get<QLabel>("Label10")->text(), QStringLiteral("Radius"));
    EXPECT_FALSE(shown("Edit8"));
    EXPECT_EQ(box->panel()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(ShapePageFixture, ClickingTheSketchSetsTheShape) {
    kind("SpeedButton7");
    move(75, 0);
    EXPECT_EQ(doc.ContourRadiusPx, 75);
    const int before = redraws;
    click(20, 20); // the radius comes from the last move, not from the click
    EXPECT_TRUE(doc.ShapeSet);
    EXPECT_DOUBLE_EQ(doc.ContourRadius, 20.0);
    EXPECT_DOUBLE_EQ(doc.ContourRadiusY, 20.0);
    EXPECT_EQ(text("Edit6"), QStringLiteral("20"));
    EXPECT_GT(redraws, before);
    EXPECT_EQ(box->panel()->cursor().shape(), Qt::ArrowCursor);

    kind("SpeedButton8");
    move(105, 95);
    click(105, 95);
    EXPECT_DOUBLE_EQ(doc.ContourRadiusX, 8.0);
    EXPECT_DOUBLE_EQ(doc.ContourRadiusY, ptomm(doc, 20));
    EXPECT_EQ(doc.ContourSegmentCount, 4);
    EXPECT_DOUBLE_EQ(doc.ContourSegments[2].X1, 8.0);
    // 20 px is 5.333... mm: the narrow field shows the value's leading digits.
    EXPECT_TRUE(text("Edit7").startsWith(QStringLiteral("5.333")));
    EXPECT_EQ(get<QLineEdit>("Edit7")->cursorPosition(), 0);
}

TEST_F(ShapePageFixture, PolygonFixedByAClickStartsAtTheBottomUntilARadiusIsTyped) {
    kind("SpeedButton5");
    get<QSpinBox>("spinedit2")->setValue(6);
    EXPECT_EQ(doc.PolygonCorners, 6);
    move(75, 0);
    click(75, 0);
    EXPECT_EQ(doc.ContourSegmentCount, 6);
    EXPECT_NEAR_POINT(doc.ContourSegments[1].X1, doc.ContourSegments[1].Y1, 0.0, 20.0, 1e-9);
    get<QLineEdit>("Edit6")->setText(QStringLiteral("15"));
    EXPECT_NEAR_POINT(doc.ContourSegments[1].X1, doc.ContourSegments[1].Y1, 0.0, -15.0, 1e-9);
    EXPECT_EQ(text("Edit7"), QStringLiteral("15"));
}

TEST_F(ShapePageFixture, PolylineDrawnWithClicks) {
    kind("SpeedButton4");
    move(75, 0);
    click(75, 0);
    move(150, 75);
    click(150, 75);
    EXPECT_EQ(get<QSpinBox>("spinedit2")->value(), 1);
    EXPECT_EQ(text("Edit6"), QStringLiteral("0"));
    EXPECT_EQ(text("Edit7"), QStringLiteral("-20"));
    EXPECT_EQ(text("Edit8"), QStringLiteral("20"));
    move(75, 150);
    click(75, 150);
    move(75, 0);
    click(75, 0, Qt::RightButton); // ends drawing: the moving segment is dropped
    EXPECT_EQ(doc.ContourSegmentCount, 2);
    EXPECT_FALSE(doc.PolylineDrawing);
    EXPECT_EQ(get<QSpinBox>("spinedit2")->maximum(), 2);
    EXPECT_GT(redraws, 0);
    // moving the shared vertex through the fields
    get<QSpinBox>("spinedit2")->setValue(2);
    get<QLineEdit>("Edit6")->setText(QStringLiteral("18"));
    EXPECT_DOUBLE_EQ(doc.ContourSegments[1].X2, 18.0);
    EXPECT_DOUBLE_EQ(doc.ContourSegments[2].X1, 18.0);
}

TEST_F(ShapePageFixture, A997thSegmentIsRefused) {
    kind("SpeedButton4");
    for (int i = 1; i <= kMaxPolylineSegments; ++i)
        doc.ContourSegments[i] = {double(i % 7), 1, double(i % 7), 2};
    doc.ContourSegmentCount = kMaxPolylineSegments;
    doc.PolylineDrawing = true;
    click(10, 10);
    EXPECT_EQ(doc.ContourSegmentCount, kMaxPolylineSegments);
    EXPECT_EQ(status, polylineFullText());
    click(10, 10, Qt::RightButton);
    EXPECT_EQ(doc.ContourSegmentCount, kMaxPolylineSegments - 1);
}

TEST_F(ShapePageFixture, StatusTextFollowsTheMouse) {
    move(75, 75);
    EXPECT_EQ(status, QStringLiteral("X coordinate = 0 mm,      Y = 0 mm"));
    move(0, 0);
    EXPECT_EQ(status, QStringLiteral("X coordinate = -20 mm,    Y = -20 mm"));
    EXPECT_TRUE(doc.ShapeSet); // a set shape does not follow the mouse
    EXPECT_DOUBLE_EQ(doc.ContourRadius, 19.0);
}

// A long value put in by the program (a file, the copy into the other radius, the arrows)
// shows its leading digits, and a typical one fits the field whole.
TEST_F(ShapePageFixture, LongValuesShowTheirLeadingDigits) {
    kind("SpeedButton5"); // polygon: Edit6 is copied into Edit7
    auto* radius = get<QLineEdit>("Edit6");
    radius->setText(QStringLiteral("17.3333333333333"));
    EXPECT_EQ(radius->cursorPosition(), 0);
    EXPECT_EQ(get<QLineEdit>("Edit7")->text(), QStringLiteral("17.3333333333333"));
    EXPECT_EQ(get<QLineEdit>("Edit7")->cursorPosition(), 0);
    get<UpDown>("UpDown6")->click(true);
    EXPECT_TRUE(text("Edit6").startsWith(QStringLiteral("17.433")));
    EXPECT_EQ(radius->cursorPosition(), 0);

    // The text area is the field less its frame and the 2-pixel margins on both sides.
    const int frame = radius->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, radius);
    for (const char* name : {"Edit6", "Edit7", "Edit8", "Edit9"}) {
        const QLineEdit* e = get<QLineEdit>(name);
        EXPECT_GE(e->width() - 2 * frame - 4,
                  e->fontMetrics().horizontalAdvance(QStringLiteral("17.333")))
            << name;
    }
}

TEST_F(ShapePageFixture, FieldsRejectTextsThatAreNoNumbers) {
    get<QLineEdit>("Edit6")->setText(QStringLiteral("abc"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_DOUBLE_EQ(doc.ContourRadius, 19.0);
    get<QLineEdit>("Edit6")->setText(QStringLiteral("-12"));
    EXPECT_DOUBLE_EQ(doc.ContourRadius, 12.0); // radii are taken as absolute values
    EXPECT_DOUBLE_EQ(doc.ContourRadiusY, 12.0);
}

TEST_F(ShapePageFixture, ArrowsStepTheFieldsAndSizeRescales) {
    get<UpDown>("UpDown6")->click(true);
    EXPECT_EQ(text("Edit6"), QStringLiteral("19.1"));
    EXPECT_DOUBLE_EQ(doc.ContourRadiusY, 19.1);
    const int before = redraws;
    get<QSpinBox>("SpinEdit1")->setValue(80);
    EXPECT_EQ(doc.ShapeSize, 80);
    EXPECT_GT(redraws, before);
    EXPECT_DOUBLE_EQ(doc.ContourRadius, 19.1);                    // millimetres stay
    EXPECT_EQ(box->panel()->canvas().pixel(75 - 36, 75), kBlack); // radius mmtop(150, 19.1) = 36
}

TEST_F(ShapePageFixture, ReadingAPolygonFromAFileKeepsItsCornerCount) {
    // As the window applies a file: contour handlers stand still while the kind is 0.
    ctx.loadingParameters = true;
    doc.ShapeKind = kShapeNone;
    get<QSpinBox>("spinedit2")->setValue(6);
    doc.ShapeKind = kShapePolygon;
    doc.PolygonCorners = 6;
    doc.ContourRadius = 15;
    BuildPolygon(doc, 0);
    box->parametersRead();
    ctx.loadingParameters = false;
    EXPECT_EQ(doc.PolygonCorners, 6);
    EXPECT_EQ(get<QSpinBox>("spinedit2")->value(), 6);
    EXPECT_TRUE(shown("spinedit2"));
    EXPECT_TRUE(get<QLineEdit>("Edit6")->isEnabled());
    get<QLineEdit>("Edit6")->setText(QStringLiteral("16"));
    EXPECT_EQ(doc.ContourSegmentCount, 6);
}

// What the preview shows once a shape is set: its frame, and nothing outside it.
int framePixels(SealDocument& doc, RenderState& state) {
    Canvas target(300, 300);
    EXPECT_TRUE(preview(doc, state, target, PreviewOptions{}));
    return test::countPixels(target, kBlack);
}

TEST_F(ShapePageFixture, EverySketchedKindIsFramedByThePreview) {
    for (const char* button : {"SpeedButton5", "SpeedButton6", "SpeedButton7", "SpeedButton8"}) {
        kind(button);
        EXPECT_FALSE(ShapeIsDefined(doc)) << button;
        move(120, 40);
        click(120, 40);
        ASSERT_TRUE(ShapeIsDefined(doc)) << button;
        EXPECT_GT(framePixels(doc, state), 200) << button;
    }
    // A polyline closed on its first point is framed like any contour.
    kind("SpeedButton4");
    const QPoint corners[] = {{30, 30}, {120, 30}, {120, 120}, {30, 120}, {30, 30}};
    for (const QPoint& p : corners) {
        move(p.x(), p.y());
        click(p.x(), p.y());
    }
    click(30, 30, Qt::RightButton);
    EXPECT_EQ(doc.ContourSegmentCount, 4);
    EXPECT_DOUBLE_EQ(doc.ContourSegments[4].X2, doc.ContourSegments[1].X1);
    EXPECT_GT(framePixels(doc, state), 400);
}

} // namespace
} // namespace kelvane
