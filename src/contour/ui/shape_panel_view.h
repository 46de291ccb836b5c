#pragma once
// sform: the 150 x 150 shape panel on screen. It shows a canvas and reports the mouse;
// what a move or a click does is up to its owner.
#include "platform/canvas.h"

#include <QWidget>

namespace kelvane {

class ShapePanelView : public QWidget {
    Q_OBJECT
public:
    explicit ShapePanelView(QWidget* parent = nullptr);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

signals:
    void mouseMoved(int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Canvas canvas_;
};

} // namespace kelvane
