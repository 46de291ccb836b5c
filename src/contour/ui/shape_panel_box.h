#pragma once
// "Model of the shape": the five kind buttons, the shape panel sform, the shape size, the
// corner / segment selector and the radius or coordinate fields with their arrows.
//
//   +- Model of the shape ----------+
//   | [/][<>][()][O][[]]             |
//   | +---------------+  Shape size  |
//   | |     sform     |  in mm  [40] |
//   | |   150 x 150   |  Corners     |
//   | |               |         [ 3] |
//   | +---------------+              |
//   | Radius X [19 ]^v  X2 [   ]^v   |
//   | Radius Y [19 ]^v  Y2 [   ]^v   |
//   +--------------------------------+
#include "ui/design_page.h"

class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace kelvane {

class ShapePanelView;
class UpDown;

// Status text when a click would add a 997th polyline segment.
QString polylineFullText();

class ShapePanelBox : public DesignPage {
    Q_OBJECT
public:
    ShapePanelBox(DesignContext& ctx, QWidget* parent);

    void startup(StartupStep step) override;
    void parametersRead() override;

    void SpeedButton4Click(); // Polyline
    void SpeedButton5Click(); // Polygon
    void SpeedButton6Click(); // Ellipse
    void SpeedButton7Click(); // Circle
    void SpeedButton8Click(); // Rectangle
    void SpinEdit1Change();   // "Shape size in mm"
    void spinedit2Change();   // "Amount of corners", or the selected polyline segment
    void sformMouseMove(int x, int y);
    void sformMouseUp(Qt::MouseButton button, int x, int y);
    void Edit6Change();                  // "Radius" / "Radius X" / polyline "X1"
    void Edit7Change();                  // "Radius Y" / polyline "Y1"
    void Edit8Change();                  // polyline "X2"
    void Edit9Change();                  // polyline "Y2"
    void incr(QLineEdit* edit, bool up); // the arrows beside a coordinate field

    void clearform();
    void showform();
    void checkinst();

    ShapePanelView* panel() const { return panel_; }

private:
    void chooseKind(std::uint8_t kind);
    void radiusChanged(QLineEdit* own, QLineEdit* other, bool x);
    void endChanged(QLineEdit* own, bool x);
    void showValue(QLineEdit* edit, double value);
    void setShapeFromClick();
    bool polylineClick(Qt::MouseButton button, int x, int y);
    void setVisibleNamed(const char* name, bool visible);

    QToolButton* polylineButton_ = nullptr;
    QToolButton* polygonButton_ = nullptr;
    QToolButton* ellipseButton_ = nullptr;
    QToolButton* circleButton_ = nullptr;
    QToolButton* rectangleButton_ = nullptr;
    ShapePanelView* panel_ = nullptr;
    QLabel* shapeSizeCaption_ = nullptr;
    QSpinBox* shapeSize_ = nullptr;
    QLabel* cornersCaption_ = nullptr;
    QSpinBox* cornersOrSegment_ = nullptr; // a polygon's corners, a polyline's segment
    QLabel* radiusXCaption_ = nullptr;
    QLabel* radiusYCaption_ = nullptr;
    QLabel* x2Caption_ = nullptr;
    QLabel* y2Caption_ = nullptr;
    // The radii (one for a circle or polygon), or for a polyline the selected segment's
    // start (X1, Y1); x2_ and y2_ hold its end.
    QLineEdit* radiusX_ = nullptr;
    QLineEdit* radiusY_ = nullptr;
    QLineEdit* x2_ = nullptr;
    QLineEdit* y2_ = nullptr;
    UpDown* radiusXArrows_ = nullptr;
    UpDown* radiusYArrows_ = nullptr;
    UpDown* x2Arrows_ = nullptr;
    UpDown* y2Arrows_ = nullptr;
};

} // namespace kelvane
