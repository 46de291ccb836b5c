/*
 * Puts a document's contour into the state the shape page leaves it in. Each setter sets the kind
 * and the radii and settles the segment chain. Circle and ellipse clear it, while the rectangle
 * builds it. Each then marks the shape as set and refreshes the panel's pixel sizes from the
 * millimetres last, once every radius is final.
 */
#include "design_shapes.h"

#include "contour/contour_path.h"
#include "contour/shape_panel.h"

namespace kelvane::test {

void setCircle(SealDocument& doc, double radius) {
    doc.ShapeKind = kShapeCircle;
    doc.ContourRadius = doc.ContourRadiusX = doc.ContourRadiusY = radius;
    // Zero segments: a circle needs no segment chain, unlike the rectangle below.
    doc.ContourSegmentCount = 0;
    doc.ShapeSet = true;
    updatePanelPixelSizes(doc);
}

void setEllipse(SealDocument& doc, double rx, double ry) {
    doc.ShapeKind = kShapeEllipse;
    doc.ContourRadiusX = rx;
    doc.ContourRadius = doc.ContourRadiusY = ry;
    doc.ContourSegmentCount = 0;
    doc.ShapeSet = true;
    updatePanelPixelSizes(doc);
}

void setRectangle(SealDocument& doc, double rx, double ry) {
    doc.ShapeKind = kShapeRectangle;
    doc.ContourRadiusX = rx;
    doc.ContourRadius = doc.ContourRadiusY = ry;
    BuildRectangle(doc);
    doc.ShapeSet = true;
    updatePanelPixelSizes(doc);
}

} // namespace kelvane::test
