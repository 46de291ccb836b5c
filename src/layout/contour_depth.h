#pragma once
// How deep inside the contour a point lies, in millimetres (negative outside): the depth
// at which the drawing would lay a band or a row through it. Circles and ellipses move in
// by shrinking both half-axes, convex polygons and rectangles by moving every side in.
#include "document/seal_document.h"

#include <QPointF>
#include <vector>

namespace kelvane {

class ContourDepth {
public:
    explicit ContourDepth(const SealDocument& doc);

    // False for shapes whose depth is not measured (a polyline, which has no inside).
    bool measurable() const { return kind_ != Kind::None; }
    // p in mm from the seal's centre, y down.
    double depthOf(QPointF p) const;

    // The contour's extent in mm from the centre: left, top, right, bottom.
    QRectF extent() const { return extent_; }

private:
    enum class Kind { None, Ellipse, Polygon };
    struct Side {
        double nx = 0, ny = 0, c = 0; // inward unit normal; depth = nx x + ny y + c
    };
    Kind kind_ = Kind::None;
    double rx_ = 0, ry_ = 0;
    std::vector<Side> sides_;
    QRectF extent_;
};

} // namespace kelvane
