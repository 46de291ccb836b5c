/*
 * Shows the panel's canvas and reports mouse moves and releases as signals with whole pixel
 * positions. Its owner draws into canvas() and then calls update().
 */
#include "contour/ui/shape_panel_view.h"

#include "contour/shape_panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace kelvane {

ShapePanelView::ShapePanelView(QWidget* parent)
    : QWidget(parent), canvas_(kShapePanelSize, kShapePanelSize, false) {
    setObjectName(QStringLiteral("sform"));
    setFixedSize(kShapePanelSize, kShapePanelSize);
    setMouseTracking(true); // moves are reported without a pressed button
}

void ShapePanelView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_.image());
}

void ShapePanelView::mouseMoveEvent(QMouseEvent* event) {
    // toPoint rounds the fractional position to the nearest pixel.
    const QPoint p = event->position().toPoint();
    emit mouseMoved(p.x(), p.y());
}

void ShapePanelView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseReleased(event->button(), p.x(), p.y());
}

} // namespace kelvane
