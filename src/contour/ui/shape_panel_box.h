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
    void SpinEdit1Change();
    void spinedit2Change();
    void sformMouseMove(int x, int y);
    void sformMouseUp(Qt::MouseButton button, int x, int y);
    void Edit6Change();
    void Edit7Change();
    void Edit8Change();
    void Edit9Change();
    void incr(QLineEdit* edit, bool up);

    void clearform();
    void showform();
    void checkinst();

    ShapePanelView* panel() const { return sform; }

private:
    void chooseKind(std::uint8_t kind);
    void radiusChanged(QLineEdit* own, QLineEdit* other, bool x);
    void endChanged(QLineEdit* own, bool x);
    void showValue(QLineEdit* edit, double value);
    void setShapeFromClick();
    bool polylineClick(Qt::MouseButton button, int x, int y);
    void setVisibleNamed(const char* name, bool visible);

    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    ShapePanelView* sform = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel* label3 = nullptr;
    QSpinBox* spinedit2 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit9 = nullptr;
    UpDown* UpDown6 = nullptr;
    UpDown* UpDown7 = nullptr;
    UpDown* UpDown8 = nullptr;
    UpDown* UpDown9 = nullptr;
};

} // namespace kelvane
