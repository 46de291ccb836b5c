/*
 * Draws one page scaled to fit the widget inside a margin, with the seal over it at its size in
 * millimetres, and turns mouse drags into a place in centimetres from the page's top-left corner.
 * pixelsPerMm and pageOrigin give the one mapping that pointOf and placeAt use in both directions,
 * so painting and hit-testing share it. A press records a grip, moves follow it while it is held,
 * and a release drops it; each new place is clamped onto the page and sent out through
 * placeDragged. Setters store their value and repaint, and a resize emits scaleChanged.
 */
#include "app/ui/stamp_page_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kelvane {

namespace {
constexpr double kMmPerCm = 10.0;
// Pixels kept free on each side of the page, so the page is never drawn against the widget's edge.
constexpr int kMargin = 6;
const QColor kDesk(128, 128, 128);
} // namespace

StampPageView::StampPageView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(300, 400);
    setCursor(Qt::OpenHandCursor);
}

void StampPageView::setPage(const QImage& picture, QSizeF pageMm) {
    page_ = picture;
    pageMm_ = pageMm;
    update();
}

void StampPageView::setSeal(const QImage& picture, double sideMm) {
    seal_ = picture;
    sealMm_ = sideMm;
    update();
}

// The clamp uses the page size already set, so for a page of another size setPage has to come
// before setPlace.
void StampPageView::setPlace(QPointF placeCm) {
    placeCm_ = clampedToPage(placeCm);
    update();
}

void StampPageView::setSlice(std::optional<Slice> slice) {
    slice_ = slice;
    update();
}

void StampPageView::setAngle(double degrees) {
    angle_ = degrees;
    update();
}

double StampPageView::pixelsPerMm() const {
    if (pageMm_.isEmpty())
        return 1;
    return std::min((width() - 2 * kMargin) / pageMm_.width(),
                    (height() - 2 * kMargin) / pageMm_.height());
}

// Centres the scaled page: in that example the page is about 345 x 488 px, so its corner is at
// about (27.5, 6).
QPointF StampPageView::pageOrigin() const {
    const double s = pixelsPerMm();
    return {(width() - pageMm_.width() * s) / 2, (height() - pageMm_.height() * s) / 2};
}

QPointF StampPageView::pointOf(QPointF placeCm) const {
    return pageOrigin() + placeCm * kMmPerCm * pixelsPerMm();
}

// The exact inverse of pointOf, so a dragged point read back gives the place it was drawn at.
QPointF StampPageView::placeAt(QPointF point) const {
    return (point - pageOrigin()) / pixelsPerMm() / kMmPerCm;
}

QPointF StampPageView::clampedToPage(QPointF placeCm) const {
    return {std::clamp(placeCm.x(), 0.0, pageMm_.width() / kMmPerCm),
            std::clamp(placeCm.y(), 0.0, pageMm_.height() / kMmPerCm)};
}

void StampPageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kDesk);
    const double s = pixelsPerMm();
    const QRectF pageRect(pageOrigin(), pageMm_ * s);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (page_.isNull())
        p.fillRect(pageRect, Qt::white);
    else
        p.drawImage(pageRect, page_);
    if (slice_) {
        const QPointF a = pointOf(slice_->clipCm.topLeft());
        const QPointF b = pointOf(slice_->clipCm.bottomRight());
        // The clip is set before the transform, so it stays in plain widget pixels and only this
        // page's part of the seal is drawn.
        p.setClipRect(QRectF(a, b).normalized());
    }
    // The seal turns about its centre, clockwise for a positive angle, as on paper.
    p.translate(pointOf(slice_ ? slice_->centreCm : placeCm_));
    p.rotate(angle_);
    // The seal is a square of sealMm_ at the page's scale, centred on the translated and turned
    // origin.
    const double side = sealMm_ * s;
    // Multiplied with the page, as the stamped file draws it: the text under the ink
    // stays legible.
    p.setCompositionMode(QPainter::CompositionMode_Multiply);
    p.drawImage(QRectF(-side / 2, -side / 2, side, side), seal_);
}

void StampPageView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF centre = pointOf(placeCm_);
    const double half = sealMm_ * pixelsPerMm() / 2;
    // A press on the seal takes hold of it; a press elsewhere brings it there.
    const QPointF offset = event->position() - centre;
    // The grip is the press's offset from the seal's centre when the press falls inside its
    // unturned square; otherwise it is zero, so the centre jumps to the mouse.
    grip_ = (std::abs(offset.x()) <= half && std::abs(offset.y()) <= half) ? offset : QPointF();
    setCursor(Qt::ClosedHandCursor);
    // The press is applied as the first move, so the seal moves at once without waiting for
    // motion.
    mouseMoveEvent(event);
}

void StampPageView::mouseMoveEvent(QMouseEvent* event) {
    if (!grip_)
        return;
    // Subtracting the grip keeps the same point of the seal under the mouse.
    const QPointF place = clampedToPage(placeAt(event->position() - *grip_));
    // Pushing past the page's edge clamps to the same place, and nothing is emitted for it.
    if (place == placeCm_)
        return;
    placeCm_ = place;
    update();
    emit placeDragged(placeCm_);
}

void StampPageView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    // Without a grip, later moves are ignored until the next left press.
    grip_.reset();
    setCursor(Qt::OpenHandCursor);
}

} // namespace kelvane

namespace kelvane {

void StampPageView::resizeEvent(QResizeEvent*) {
    emit scaleChanged();
}

} // namespace kelvane
