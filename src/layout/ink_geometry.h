#pragma once
// The geometry the findings test letters with: a glyph's outline flattened to points
// with its convex hull, a quick test whether two hulls meet, and the exact test of ink on
// ink, counted in pixels of the recorded drawing.
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <vector>

namespace kelvane {

struct InkShape {
    const QPainterPath* ink = nullptr;
    QRectF bounds;
    std::vector<QPointF> points; // the outline flattened
    std::vector<QPointF> hull;   // convex, counter-clockwise in y-up terms
};

InkShape inkShapeOf(const QPainterPath& ink, const QRectF& bounds);

// False when the convex hulls are apart (a separating axis exists).
bool hullsMeet(const InkShape& a, const InkShape& b);

// The distance between two convex hulls (0 when they meet), in their units.
double hullDistance(const InkShape& a, const InkShape& b);

// Pixels both outlines fill, aliased as the drawing fills them.
int commonInkPixels(const QPainterPath& a, const QPainterPath& b, const QRectF& where);

// Pixels of ink that also lie on the picture's ink: picture (black on white) stretched
// into box, sampled at the nearest source pixel.
int inkOnPicture(const QPainterPath& ink, const QRectF& inkBounds, const QImage& picture,
                 const QRect& box);

} // namespace kelvane
