#pragma once
// One page of the PDF being stamped, with the seal on it at its true size relative to the
// page. Dragging the seal moves its place; the place is kept on the page.
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <optional>

namespace kelvane {

class StampPageView : public QWidget {
    Q_OBJECT
public:
    explicit StampPageView(QWidget* parent = nullptr);

    // The page's picture and its size in millimetres as the user sees it.
    void setPage(const QImage& picture, QSizeF pageMm);
    // The seal's picture (paper transparent) and its side in millimetres.
    void setSeal(const QImage& picture, double sideMm);
    void setPlace(QPointF placeCm);
    void setAngle(double degrees);
    // The seal shown somewhere else than the place and only within clipCm (cm from the
    // page's top-left corner): one slice of a seal across the pages' edge, whose centre
    // may lie beyond the page. None: the whole seal at the place.
    struct Slice {
        QPointF centreCm;
        QRectF clipCm;
    };
    void setSlice(std::optional<Slice> slice);

    QPointF place() const { return placeCm_; }
    // Pixels of this widget per millimetre of the page, and where the page's corner is.
    double pixelsPerMm() const;
    QPointF pageOrigin() const;
    // The widget point of a place on the page, and back.
    QPointF pointOf(QPointF placeCm) const;
    QPointF placeAt(QPointF point) const;

signals:
    // The user dragged the seal to a new place.
    void placeDragged(QPointF placeCm);
    // The page is now shown at another scale: its picture should be drawn anew.
    void scaleChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF clampedToPage(QPointF placeCm) const;

    QImage page_, seal_;
    QSizeF pageMm_{210, 297};
    double sealMm_ = 40;
    QPointF placeCm_;
    double angle_ = 0;
    std::optional<Slice> slice_;
    // Where in the seal the mouse took hold of it, so that it does not jump to the mouse.
    std::optional<QPointF> grip_;
};

} // namespace kelvane
